#pragma once

#include "platform/grid/grid_peer.h"

class HeadlessToolkit;

// Peers of the headless toolkit: they record each change the framework tells them.
class HeadlessWindowPeer : public WindowPeer {
  public:
    explicit HeadlessWindowPeer(HeadlessToolkit& toolkit) : toolkit_(toolkit) {}
    void WindowChanged(CWnd& window, WindowChange change) override;

  private:
    HeadlessToolkit& toolkit_;
};

// A grid's peer: window changes are recorded; the grid's own notifications are not
// needed by the scripted user, who reads the grid's cells directly.
class HeadlessGridPeer : public GridPeer {
  public:
    explicit HeadlessGridPeer(HeadlessToolkit& toolkit) : toolkit_(toolkit) {}
    void WindowChanged(CWnd& window, WindowChange change) override;
    void GridCellsChanged(ROWCOL, ROWCOL, ROWCOL, ROWCOL) override {}
    void GridRowsInserted(ROWCOL, ROWCOL) override {}
    void GridRowsRemoved(ROWCOL, ROWCOL) override {}
    void GridCurrentCellChanged() override {}
    void GridEditorTextChanged() override {}
    void GridReset() override {}

  private:
    HeadlessToolkit& toolkit_;
};
