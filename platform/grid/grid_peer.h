#pragma once

#include "platform/framework/wnd.h"

// Numbers of grid rows and columns, from 0. Rows 0 and 1 of the property grid are
// header rows; column 0 is the row-header column.
using ROWCOL = unsigned;

// The on-screen presence of a CGXGridWnd. The grid owns every cell; the peer only shows
// them and hears what changed. While the grid's painting is switched off it hears
// nothing; switching painting on with a redraw sends one GridReset.
class GridPeer : public WindowPeer {
  public:
    // Values or styles of the cells in the rectangle changed.
    virtual void GridCellsChanged(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) = 0;
    // `count` rows were inserted so that the first new row is `row`.
    virtual void GridRowsInserted(ROWCOL row, ROWCOL count) = 0;
    // Rows `first` to `last` were removed.
    virtual void GridRowsRemoved(ROWCOL first, ROWCOL last) = 0;
    // The current cell moved (or there is none any more); bring it into view.
    virtual void GridCurrentCellChanged() = 0;
    // The text of the open editor was set by the program (during OnCellEditEnded).
    virtual void GridEditorTextChanged() = 0;
    // Anything else (counts, widths, covered cells, header rows, a sort, a redraw after
    // painting was off): show the whole grid again.
    virtual void GridReset() = 0;
};
