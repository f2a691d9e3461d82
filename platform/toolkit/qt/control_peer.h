#pragma once

#include <QObject>

#include <functional>

#include "platform/framework/wnd.h"

class DialogWindow;
class QWidget;

// The on-screen presence of one child window of a dialog: a widget inside the dialog's
// window that shows the window's state and turns the user's actions into the window's
// user entry points. Changes that dialog code makes arrive through WindowChanged and
// are applied to the widget without being sent back as user input.
//
// The peer is registered with its window by attach() and unregistered when it is
// destroyed; the widget belongs to the dialog's window (its Qt parent).
class ControlPeer : public QObject {
  public:
    ControlPeer(CWnd& window, QWidget* widget, DialogWindow& dialog);
    ~ControlPeer() override;
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    // Registers the peer with its window and shows the window's whole state.
    void attach();
    // Shows the window's whole state again (after a user action whose effects on other
    // windows are not told one by one).
    void syncAll();
    // Applies one change that dialog code made.
    void windowChanged(WindowChange change);
    // Places the widget again (the dialog's window was resized).
    void relayout() { syncGeometry(); }

    CWnd& window() const { return window_; }
    QWidget* widget() const { return widget_; }

  protected:
    // The interface registered with the window; the grid registers its own.
    virtual WindowPeer* peerInterface() { return &forwarder_; }
    virtual void syncText() {}
    virtual void syncCheck() {}
    virtual void syncItems() {}
    virtual void syncGeometry();
    virtual void syncScrollBars() {}
    void syncVisibility();

    // Runs a user entry point of the window, then lets the dialog show what changed.
    void runUserAction(const std::function<void()>& action);

    CWnd& window_;
    QWidget* widget_;
    DialogWindow& dialog_;

  private:
    struct Forwarder : WindowPeer {
        ControlPeer* owner = nullptr;
        void WindowChanged(CWnd&, WindowChange change) override { owner->windowChanged(change); }
    };
    Forwarder forwarder_;
    WindowPeer* registered_ = nullptr;
};
