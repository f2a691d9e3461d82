#include "platform/toolkit/qt/group_frame.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// The title starts this far from the frame's left edge, with this much room around it.
constexpr int kTitleIndent = 6;
constexpr int kTitlePadding = 2;

}  // namespace

GroupFrame::GroupFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupFrame::setTitle(const QString& title) {
    title_ = title;
    update();
}

int GroupFrame::frameTop() const { return fontMetrics().height() / 2; }

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, frameTop(), 0, 0);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.features = QStyleOptionFrame::None;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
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
