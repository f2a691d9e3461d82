#include "platform/toolkit/qt/focus_return.h"

#include <QApplication>

FocusReturn::FocusReturn() : focus_(QApplication::focusWidget()) {
    window_ = focus_ ? focus_->window() : QApplication::activeWindow();
}

FocusReturn::~FocusReturn() {
    if (!window_ || !window_->isVisible()) return;
    window_->activateWindow();
    // The window being activated again: the widget keeps the state it had (a grid its
    // current cell, an editor its text).
    if (focus_ && focus_->isVisible()) focus_->setFocus(Qt::ActiveWindowFocusReason);
}
