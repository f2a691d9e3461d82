/*
 * Keeps one text browser in a window of its own; each page replaces the one before, so a single
 * instance can serve repeated requests.
 */
#include "platform/toolkit/qt/help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(false);
    resize(480, 360);
}

void HelpWindow::showPage(const QString& title, const QString& html) {
    setWindowTitle(title);
    browser_->setHtml(html);
    show();
    // A window already open behind others needs this, since show() alone changes nothing.
    raise();
    activateWindow();
}

QString HelpWindow::pageText() const { return browser_->toPlainText(); }
