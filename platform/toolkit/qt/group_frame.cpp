#include "platform/toolkit/qt/group_frame.h"

#include <qdrawutil.h>
#include <QPainter>

namespace {

// The title starts this far from the frame's left edge, with this much room around it.
constexpr int kTitleIndent = 6;
constexpr int kTitlePadding = 2;

}  // namespace

GroupFrame::GroupFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupFrame::setTitle(const QString& title) {
    // The dialog sets every title again after each user action: only a new one repaints
    // the frame, and with it every control drawn over it.
    if (title == title_) return;
    title_ = title;
    update();
}

int GroupFrame::frameTop() const { return fontMetrics().height() / 2; }

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An etched line, drawn here rather than by the style: styles place a group box's
    // frame below its title (some far below), where the templates put controls.
    qDrawShadeRect(&painter, rect().adjusted(0, frameTop(), 0, 0), palette(), true, 1, 0);
    if (title_.isEmpty()) return;
    const QFontMetrics metrics = fontMetrics();
    const QRect titleRect(kTitleIndent, 0, metrics.horizontalAdvance(title_) + 2 * kTitlePadding,
                          metrics.height());
    // The title interrupts the frame's top line.
    painter.fillRect(titleRect, palette().window());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title_);
}
