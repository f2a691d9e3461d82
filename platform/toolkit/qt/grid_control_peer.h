#pragma once

#include "platform/toolkit/qt/control_peer.h"

class CGXGridWnd;
class GridView;

// The peer of the custom control of class "GXWND" once a CGXGridWnd has subclassed it:
// a GridView, registered with the grid as its GridPeer.
class GridControlPeer : public ControlPeer {
  public:
    GridControlPeer(CGXGridWnd& grid, DialogWindow& dialog);

    GridView& view() const { return *view_; }

  protected:
    WindowPeer* peerInterface() override;
    void syncScrollBars() override;

  private:
    GridView* view_;
};
