/*
 * Reads a help page as UTF-8 and hands it to the toolkit's window. A page that cannot be opened is
 * replaced by a notice, its path escaped for HTML.
 */
#include "host/qt_help_viewer.h"

#include <QFile>
#include <QString>

#include "platform/toolkit/qt/qt_toolkit.h"

void QtHelpViewer::showHelpPage(const std::string& title, const std::filesystem::path& page) {
    QFile file(QString::fromStdString(page.string()));
    QString html;
    if (file.open(QIODevice::ReadOnly)) {
        html = QString::fromUtf8(file.readAll());
    } else {
        html = QStringLiteral("<p>The help page %1 is not installed.</p>")
                   .arg(QString::fromStdString(page.string()).toHtmlEscaped());
    }
    toolkit_.showHelpPage(title, html.toStdString());
}
