#pragma once

#include "platform/framework/wnd.h"

// Numbers of grid rows and columns, from 0. Rows 0 and 1 of the property grid are
// header rows; column 0 is the row-header column.
using ROWCOL = unsigned;

// Every row is drawn this high: the grid works out its scroll bars, its pages and its
// unscrolled cell positions with it, and a view draws its rows so.
inline constexpr int kGridRowHeightPixels = 20;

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

    // Where the view draws cell (row, col), in the grid's client coordinates; false when
    // it cannot tell (the grid then assumes an unscrolled layout).
    virtual bool GridCellRect(ROWCOL /*row*/, ROWCOL /*col*/, CRect& /*rect*/) const {
        return false;
    }
    // How many data rows the view shows at once (Page Up and Page Down move by that);
    // 0 when it cannot tell (the grid then uses its window's height).
    virtual int GridVisibleDataRows() const { return 0; }
};
