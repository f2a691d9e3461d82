#include "platform/toolkit/qt/focus_return.h"

#include <QApplication>
#include <QEvent>

namespace {

// The widget to give the focus back to: the one that had it, or, when that one went
// meanwhile (a cell editor that the edit's end closed), the control that held it.
QWidget* targetOf(const QPointer<QWidget>& focus, const QPointer<QWidget>& control) {
    if (focus && focus->isVisible()) return focus;
    if (control && control->isVisible()) return control;
    return nullptr;
}

constexpr const char* kFocusOnActivationName = "focusOnActivation";

// Without a window manager the window system activates the window again only some time
// after the modal window closed, and Qt then focuses whatever the window remembers, or
// its first control when that widget went in between. This waits for the activation
// and gives the focus back then; it goes with the window, and the latest one replaces
// any that is still waiting.
class FocusOnActivation : public QObject {
  public:
    FocusOnActivation(QWidget* window, QPointer<QWidget> focus, QPointer<QWidget> control)
        : QObject(window), focus_(std::move(focus)), control_(std::move(control)) {
        const auto waiting =
            window->findChildren<QObject*>(kFocusOnActivationName, Qt::FindDirectChildrenOnly);
        for (QObject* earlier : waiting) delete earlier;
        setObjectName(kFocusOnActivationName);
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            if (QWidget* target = targetOf(focus_, control_)) {
                target->setFocus(Qt::ActiveWindowFocusReason);
            }
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QPointer<QWidget> focus_;
    QPointer<QWidget> control_;
};

}  // namespace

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
    // The window being activated again: the widget keeps the state it had (a grid its
    // current cell, an editor its text).
    if (QWidget* target = targetOf(focus_, control_)) {
        target->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (!window_->isActiveWindow()) new FocusOnActivation(window_, focus_, control_);
    window_->activateWindow();
}
