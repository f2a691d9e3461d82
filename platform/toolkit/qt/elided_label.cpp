/*
 * Draws a label's text cut in the middle when it is wider than the label. The painting and the
 * tooltip both ask isElided, which compares the cut text with the full one, so they follow the
 * present width and font without any stored state.
 */
#include "platform/toolkit/qt/elided_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

QString ElidedLabel::shownText() const {
    // The label's mnemonic marker is not drawn, so it does not count.
    QString plain = text();
    plain.remove(QLatin1Char('&'));
    return fontMetrics().elidedText(plain, Qt::ElideMiddle, contentsRect().width());
}

bool ElidedLabel::isElided() const {
    QString plain = text();
    plain.remove(QLatin1Char('&'));
    return shownText() != plain;
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel would draw the full text, so the cut one is painted here with the label's own
    // alignment and colour.
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), shownText());
}

bool ElidedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isElided()) {
            QToolTip::showText(help->globalPos(), text(), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QLabel::event(event);
}
