#include "platform/toolkit/qt/focus_return.h"

#include <QApplication>

FocusReturn::FocusReturn() : focus_(QApplication::focusWidget()) {
    window_ = focus_ ? focus_->window() : QApplication::activeWindow();
    QWidget* control = focus_;
    while (control != nullptr && control->parentWidget() != window_) {
        control = control->parentWidget();
    }
    control_ = control;
}

FocusReturn::~FocusReturn() {
    if (!window_ || !window_->isVisible()) return;
    window_->activateWindow();
    // The window being activated again: the widget keeps the state it had (a grid its
    // current cell, an editor its text).
    if (focus_ && focus_->isVisible()) {
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    } else if (control_ && control_->isVisible()) {
        control_->setFocus(Qt::ActiveWindowFocusReason);
    }
}
