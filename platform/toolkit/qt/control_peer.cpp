/*
 * Holds what the control peers share: registering with the window, routing its change notices to
 * the matching sync method, and running user actions. A peer shows nothing of its window until
 * attach is called, which must wait for the complete object because it relies on virtual methods.
 */
#include "platform/toolkit/qt/control_peer.h"

#include <QWidget>

#include "platform/framework/dialog.h"
#include "platform/toolkit/qt/dialog_window.h"

ControlPeer::ControlPeer(CWnd& window, QWidget* widget, DialogWindow& dialog)
    : window_(window), widget_(widget), dialog_(dialog) {
    forwarder_.owner = this;
}

ControlPeer::~ControlPeer() {
    // Unregisters only if no other peer has taken the window over. The pointer was saved because
    // the virtual peerInterface no longer reaches a derived class here.
    if (registered_ != nullptr && window_.GetPeer() == registered_) window_.SetPeer(nullptr);
}

void ControlPeer::attach() {
    registered_ = peerInterface();
    window_.SetPeer(registered_);
    syncAll();
}

void ControlPeer::syncAll() {
    syncGeometry();
    syncText();
    syncCheck();
    syncItems();
    syncScrollBars();
    widget_->setEnabled(window_.IsWindowEnabled());
    syncVisibility();
}

void ControlPeer::windowChanged(WindowChange change) {
    switch (change) {
        case WindowChange::Text:
            syncText();
            break;
        case WindowChange::Enabled:
            widget_->setEnabled(window_.IsWindowEnabled());
            break;
        case WindowChange::Check:
            syncCheck();
            break;
        case WindowChange::Items:
            syncItems();
            break;
        case WindowChange::Geometry:
            syncGeometry();
            // A move can carry the control into or out of the client area, which decides whether
            // it shows.
            syncVisibility();
            break;
        case WindowChange::Visibility:
            syncVisibility();
            break;
        case WindowChange::ScrollBars:
            syncScrollBars();
            break;
        case WindowChange::Focus:
            widget_->setFocus(Qt::OtherFocusReason);
            break;
    }
}

void ControlPeer::syncGeometry() { widget_->setGeometry(dialog_.placedRect(window_)); }

void ControlPeer::syncVisibility() {
    // A control moved out of the dialog's client area (as the older file dialog does
    // with the controls it does not want) is hidden, so that it cannot take the focus.
    const CRect& rect = window_.GetPixelRect();
    const QRect placed(rect.left, rect.top, rect.Width(), rect.Height());
    CRect clientRect;
    dialog_.dialog().GetClientRect(&clientRect);
    const QRect client(0, 0, clientRect.Width(), clientRect.Height());
    // A control at x = 400 in a client area 300 wide stays hidden even though its window counts as
    // visible.
    widget_->setVisible(window_.IsWindowVisible() && placed.intersects(client));
}

void ControlPeer::runUserAction(const std::function<void()>& action) {
    action();
    // The sync comes second so that it shows the state the action left behind.
    dialog_.syncAfterUserAction();
}
