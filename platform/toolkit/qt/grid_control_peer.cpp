/*
 * Builds the Qt view of a dialog's grid control: the constructor creates the GridView, takes tab
 * stop and border from the control's style, and routes the view's callbacks to the dialog and to
 * the peer's own window handling.
 */
#include "platform/toolkit/qt/grid_control_peer.h"

#include "platform/toolkit/qt/dialog_window.h"
#include "platform/toolkit/qt/grid_view.h"

GridControlPeer::GridControlPeer(CGXGridWnd& grid, DialogWindow& dialog)
    : ControlPeer(grid, new GridView(grid, &dialog), dialog),
      view_(static_cast<GridView*>(widget_)) {
    const bool tabStop = (grid.GetStyle() & WindowStyle::TabStop) != 0;
    // Without a tab stop a click still gives the grid the keyboard.
    view_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    view_->setFrameShape((grid.GetStyle() & WindowStyle::Border) != 0 ? QFrame::StyledPanel
                                                                      : QFrame::NoFrame);
    view_->afterUserAction = [this] { dialog_.syncAfterUserAction(); };
    view_->onWindowChanged = [this](WindowChange change) { windowChanged(change); };
}

WindowPeer* GridControlPeer::peerInterface() { return view_; }

void GridControlPeer::syncScrollBars() { view_->showScrollBars(); }
