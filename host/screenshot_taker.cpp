#include "host/screenshot_taker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>
#include <utility>

namespace {

constexpr int kPollMilliseconds = 50;
// Ticks to wait after the dialog is visible, so that its layout and painting settle.
constexpr int kSettleTicks = 4;

}  // namespace

ScreenshotTaker::ScreenshotTaker(QString file) : file_(std::move(file)) {
    connect(&timer_, &QTimer::timeout, this, &ScreenshotTaker::poll);
    timer_.start(kPollMilliseconds);
}

void ScreenshotTaker::poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible()) return;
    // A warning as the dialog opens (a table that cannot be read) comes before the
    // dialog itself: it is answered, and the dialog is waited for.
    if (qobject_cast<QMessageBox*>(dialog) != nullptr) {
        shownTicks_ = 0;
        QCoreApplication::postEvent(
            dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return;
    }
    if (++shownTicks_ < kSettleTicks) return;
    timer_.stop();
    saved_ = dialog->grab().save(file_, "PNG");
    QKeyEvent* escape = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::postEvent(dialog, escape);
}
