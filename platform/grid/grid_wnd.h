#pragma once

#include <string>
#include <vector>

#include "platform/framework/afx_types.h"
#include "platform/framework/wnd.h"
#include "platform/grid/grid_cell_store.h"
#include "platform/grid/grid_peer.h"
#include "platform/grid/grid_range.h"
#include "platform/grid/grid_selection.h"
#include "platform/grid/grid_style.h"

// The grid control: a window that owns a table of cells and tells its GridPeer (the
// window's peer, when it is one) what changed.
//
// Cells are addressed by row and column from 0. Row 0 and column 0 are header cells;
// SetFrozenRows can make further rows headers. Every cell holds a value, always read back
// as text, and a style (see CGXStyle). Operations that name cells outside the grid do
// nothing and answer false (or an empty value / style).
//
// The On... notifications are virtual; a derived grid overrides them, and calls the base
// version where it wants the grid's own handling. The user... entry points are called
// only by toolkits (a scripted user or a real view): they update the grid's state and
// call the notifications.
class CGXGridWnd : public CWnd {
  public:
    CGXGridWnd();
    ~CGXGridWnd() override;

    // Sets the grid up after the window was attached (SubclassDlgItem): one header row and
    // one header column (row count 0, column count 0), no current cell, no selection,
    // painting on. Tells the peer once.
    void Initialize();

    // ---- settings ----------------------------------------------------------------------
    // Whether the user may select ranges of cells (userSelectRange). On at start.
    void EnableRangeSelection(bool enable);
    bool IsRangeSelectionEnabled() const { return rangeSelection_; }
    // Whether a double click on a header cell sorts the data rows by its column
    // (the default OnCellDoubleClick). Off at start.
    void EnableHeaderSort(bool enable);
    bool IsHeaderSortEnabled() const { return headerSort_; }

    // ---- rows and columns --------------------------------------------------------------
    // Rows 0..n exist afterwards; rows past n go, new rows are empty.
    bool SetRowCount(ROWCOL n);
    // The number of the last row.
    ROWCOL GetRowCount() const { return cells_.RowCount(); }
    // Columns 0..n exist afterwards; the cells of columns past n go.
    bool SetColCount(ROWCOL n);
    ROWCOL GetColCount() const { return cells_.ColCount(); }
    // Inserts `count` empty rows so that the first of them is `row` (1 to row count + 1);
    // the rows from `row` on move down, with their values and styles.
    bool InsertRows(ROWCOL row, ROWCOL count);
    // Removes rows `first` to `last` (1 <= first <= last <= row count); the rows below
    // move up. Row 0 cannot be removed.
    bool RemoveRows(ROWCOL first, ROWCOL last);

    // Rows 1..frozenRows stay in view below row 0 while the grid scrolls; rows
    // 1..headerRows show and act as column headers, as row 0 does; false when headerRows
    // exceeds frozenRows. The numbers stay as set when rows are inserted or removed.
    // SetFrozenRows(1, 1): rows 0 and 1 are both headers and stay in view.
    bool SetFrozenRows(ROWCOL frozenRows, ROWCOL headerRows);
    ROWCOL GetFrozenRows() const { return frozenRows_; }
    ROWCOL GetHeaderRows() const { return headerRows_; }
    // Rows 0..GetHeaderRows() are header rows; data rows begin after them.
    bool IsHeaderRow(ROWCOL row) const { return row <= headerRows_; }
    ROWCOL GetFirstDataRow() const { return headerRows_ + 1; }

    // Covers the rectangle with one cell, which shows (and holds) the value and style of
    // its top-left cell; reads and writes of any cell of it reach the top-left cell. False
    // for a single cell, a range outside the grid or one that overlaps another cover.
    bool CoverCells(const CGXRange& range);
    // The cover that holds (row, col), if any.
    bool GetCoverAt(ROWCOL row, ROWCOL col, CGXRange& cover) const;
    const std::vector<CGXRange>& GetCoveredRanges() const { return cells_.Covers(); }

    // Widths in pixels of columns first..last. Columns start 64 pixels wide.
    bool SetColWidth(ROWCOL first, ROWCOL last, int pixels);
    int GetColWidth(ROWCOL col) const;
    // The middle of cell (row, col) in client coordinates: where the view draws it, or,
    // when the view cannot tell, unscrolled with rows 20 pixels high.
    CPoint GetCellPoint(ROWCOL row, ROWCOL col) const;

    // ---- cells -------------------------------------------------------------------------
    // Sets the attributes that `style` gives (its value included) on every cell of the
    // range and keeps the others.
    bool WriteStyle(const CGXRange& range, const CGXStyle& style);
    // The value of every cell of the range becomes `number` in decimal.
    bool WriteInteger(const CGXRange& range, long number);
    // The formats of `styles` (their values ignored), for writing whole rows with
    // WriteRow.
    GridRowFormat MakeRowFormat(const std::vector<CGXStyle>& styles);
    // Cells firstCol, firstCol + 1, ... of `row` take the formats of `format` and
    // `values` in turn, replacing their attributes: on a row just inserted, the same as
    // writing each style with its value, at the cost of copying the values only.
    bool WriteRow(ROWCOL row, ROWCOL firstCol, const GridRowFormat& format,
                  std::initializer_list<std::string_view> values);
    // From now on column 0 shows the number of each row from `firstRow` on (1 at
    // `firstRow`) with the attributes of `style`, following the rows as they are
    // inserted, removed or sorted; nothing is written per row. Tells the peer like a write
    // of the column.
    void NumberRows(ROWCOL firstRow, const CGXStyle& style);
    // The cell's value as text; empty outside the grid.
    std::string ReadValue(ROWCOL row, ROWCOL col) const;
    // Whether ReadValue(row, col) is `text`, without the copy: for reads of a box's
    // value over many rows.
    bool ValueIs(ROWCOL row, ROWCOL col, std::string_view text) const {
        return cells_.ValueIs(row, col, text);
    }
    // Every attribute written to the cell, its value included; empty outside the grid.
    CGXStyle ReadStyle(ROWCOL row, ROWCOL col) const;
    // The cell's attributes without its value, shared with every cell of the same
    // format: ReadStyle without the copy, for reads of one attribute over many cells.
    const CGXStyle& ReadFormat(ROWCOL row, ROWCOL col) const;
    // Sorts the data rows by the values of `col`, ascending and stable; the rows move
    // whole, with their styles. Two values that are both numbers compare as numbers; any
    // number sorts before any text; texts compare byte by byte.
    bool SortRows(ROWCOL col);
    // The column the data rows were last sorted by, while they still are in its order:
    // inserting rows, changing the row count or writing a value into that column of a
    // data row forgets it. False when the rows are in no column's order.
    bool GetSortColumn(ROWCOL& col) const;

    // ---- current cell and editor -------------------------------------------------------
    // False when no cell is current.
    bool GetCurrentCell(ROWCOL& row, ROWCOL& col) const;
    // Makes (row, col) current and has the view bring it into view. An editor open on
    // another cell is closed without storing its text.
    bool SetCurrentCell(ROWCOL row, ROWCOL col);
    bool IsEditing() const { return editor_.open; }
    // The cell whose editor is open; false when none is.
    bool GetEditCell(ROWCOL& row, ROWCOL& col) const;
    // The text in the current cell's editor while one is open; otherwise the current
    // cell's value (empty when no cell is current).
    std::string GetEditorText() const;

    // ---- selection ---------------------------------------------------------------------
    const std::vector<CGXRange>& GetSelectedRanges() const { return selection_.Ranges(); }
    // Every row (column) that a selected range touches, ascending, each once; when
    // nothing is selected, the current cell's row (column); empty when there is no current
    // cell either. Answers the number of entries.
    ROWCOL GetSelectedRows(std::vector<ROWCOL>& rows) const;
    ROWCOL GetSelectedCols(std::vector<ROWCOL>& cols) const;

    // ---- painting ----------------------------------------------------------------------
    // While painting is off the peer hears nothing; changes are gathered until Redraw.
    void SetPainting(bool on);
    bool IsPainting() const { return painting_; }
    // With painting on, has the view show the whole grid again (one GridReset).
    void Redraw();

    // ---- notifications -----------------------------------------------------------------
    // The user pressed the mouse on a cell, or moved the current cell with a key, which
    // starts a selection there. Answer true to let it start (see userMouseDown), false to
    // leave the selection and the current cell as they are. Default: true.
    virtual bool OnSelectionStart(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    // The user ended the edit of the current cell; GetEditorText() has the edited text.
    // true: the grid stores that text and closes the editor; false: the editor stays
    // open. A write to the edited cell made while this runs becomes the editor's text.
    // Default: true.
    virtual bool OnCellEditEnded(ROWCOL row, ROWCOL col);
    // Asked before an editor opens on a cell; false keeps it closed. Default: true.
    virtual bool OnStartEditing(ROWCOL row, ROWCOL col);
    // Left click. Default: a data cell (not a header row, not column 0) becomes current;
    // answers true.
    virtual bool OnCellClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    // Right click. Default: nothing; answers true.
    virtual bool OnCellRightClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    // Double click. Default: on a header-row cell of a column >= 1, with header sort
    // enabled, sorts the data rows by that column (SortRows); answers true.
    virtual bool OnCellDoubleClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    // A cell's value was changed through its control (a check box the user toggled).
    // Default: nothing.
    virtual void OnCellChanged(ROWCOL row, ROWCOL col);
    // The grid wants one of its scroll bars (SB_HORZ, SB_VERT) shown or hidden; it asks
    // whenever the need changes as rows, columns or widths change. Default:
    // ShowScrollBar(bar, show) on the grid's own window.
    virtual void OnShowScrollBar(int bar, bool show);
    // A key pressed while the grid has the focus and no editor is open; `keyFlags` holds
    // MK_SHIFT and MK_CONTROL. Answers whether the grid used the key (a key it leaves
    // belongs to the dialog). Default:
    //   arrows, Home/End (first/last column), Ctrl+Home/End (first/last data row),
    //   Page Up/Down (a view's height of rows), Enter (one row down): move the current
    //   cell as a press on the new cell does; with Shift they select from the anchor
    //   (the last cell pressed or reached without Shift) to the new cell;
    //   Ctrl+A selects every data cell; Space toggles the current cell's check box;
    //   the Menu key and Shift+F10 are a right click on the current cell.
    virtual bool OnGridKeyDown(unsigned key, unsigned keyFlags);

    // ---- user entry points (toolkits only) ---------------------------------------------
    // A press: OnSelectionStart, and when it answers true, without Ctrl or Shift the
    // previous selection is cleared; on a data cell, Shift selects from the anchor to the
    // cell, otherwise the cell becomes the anchor; then the data cell becomes current.
    void userMouseDown(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    void userClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    void userDoubleClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    // A right click on a data cell outside the selection (with nothing selected: other
    // than the current cell) first acts as a plain press on it; then OnCellRightClick.
    void userRightClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    // A key while the grid has the focus: OnGridKeyDown, unless an editor is open (the
    // editor has the keys then). Answers whether the grid used it.
    bool userKeyDown(unsigned key, unsigned keyFlags);
    // The keyboard focus entered the grid: without a current data cell, the first data
    // cell becomes current, as a key move makes it.
    void userFocusEnter();
    // The user dragged a column's border: the column is `pixels` wide (the view shows it
    // already, so no reset follows).
    bool userSetColWidth(ROWCOL col, int pixels);
    // Makes the cell current and opens its editor holding the cell's value. False (and
    // nothing opened) for a header cell, a check box, a disabled cell, or when
    // OnStartEditing answers false. An editor open on another cell is ended first
    // (userEndEdit); when that edit is refused, nothing else happens.
    bool userStartEdit(ROWCOL row, ROWCOL col);
    // The user typed: the open editor now holds `text`. Ignored when no editor is open.
    void userSetEditorText(std::string text);
    // Enter, Tab or a click elsewhere: OnCellEditEnded. Answers whether the editor
    // closed (true when none was open).
    bool userEndEdit();
    // Esc in the editor: closes it without storing.
    void userCancelEdit();
    // The user picks item `position` (from 1) of a drop-down cell's choice list: the
    // editor opens with the text that the choice stands for (the position in decimal for
    // a number cell, the item's text otherwise) and the edit ends. Answers whether the
    // choice was stored; false for a cell that is no drop-down list, a position outside
    // the list, or a refused edit (then the editor stays open).
    bool userChooseListItem(ROWCOL row, ROWCOL col, int position);
    // A click or Space on a check box: an enabled box's value flips ("1" becomes "0",
    // anything else "1"), then OnCellChanged. A disabled box, or a cell that is no check
    // box, ignores the user.
    void userToggleCheck(ROWCOL row, ROWCOL col);
    // Drag or Shift selects the range instead of the previous selection; Ctrl adds it.
    // Ignored while range selection is disabled; clipped to the grid.
    void userSelectRange(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right, bool addToSelection);
    void userClearSelection();

  private:
    struct Editor {
        bool open = false;
        ROWCOL row = 0;
        ROWCOL col = 0;
        std::string text;
    };
    struct CurrentCell {
        bool exists = false;
        ROWCOL row = 0;
        ROWCOL col = 0;
    };

    bool ContainsCell(ROWCOL row, ROWCOL col) const { return cells_.Contains(row, col); }
    bool IsDataCell(ROWCOL row, ROWCOL col) const { return !IsHeaderRow(row) && col >= 1; }
    bool IsSelected(ROWCOL row, ROWCOL col) const;
    // The press of userMouseDown, shared by key moves.
    void PressCell(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point);
    // Where a move key goes from the current cell (not yet clamped); false for a key
    // that moves nothing.
    bool KeyMoveTarget(unsigned key, bool ctrl, long& row, long& col) const;
    // Moves the current cell by a key to (row, col), clamped to the data cells.
    void MoveByKey(long row, long col, unsigned keyFlags);
    int PageRows() const;
    void ForgetSortIfValuesChanged(const CGXRange& range);
    bool ContainsRange(const CGXRange& range) const;
    // Asks for the scroll bars that the new size needs (only while painting is on; Redraw
    // asks after a batch).
    void AfterStructureChanged();
    void CloseEditor();
    void UpdateScrollBars();

    GridPeer* Peer() const;
    // Each tells the peer at once with painting on; with painting off the peer is only
    // marked stale and hears one GridReset at the next Redraw (or the next change made
    // with painting on).
    void TellCellsChanged(const CGXRange& range);
    void TellRowsInserted(ROWCOL row, ROWCOL count);
    void TellRowsRemoved(ROWCOL first, ROWCOL last);
    void TellCurrentCellChanged();
    void TellEditorTextChanged();
    void TellReset();
    // Whether the peer hears a change now. Painting off is answered here: a table's rows
    // are written by the hundred thousand so.
    bool PeerHearsNow() {
        if (painting_) return PeerHearsWhilePainting();
        peerStale_ = true;
        return false;
    }
    bool PeerHearsWhilePainting();

    GridCellStore cells_;
    GridSelection selection_;
    CurrentCell current_;
    Editor editor_;
    bool editEnding_ = false;
    ROWCOL frozenRows_ = 0;
    ROWCOL headerRows_ = 0;
    CurrentCell anchor_;
    bool sorted_ = false;
    ROWCOL sortColumn_ = 0;
    bool rangeSelection_ = true;
    bool headerSort_ = false;
    bool painting_ = true;
    bool peerStale_ = false;
    bool horzBarShown_ = false;
    bool vertBarShown_ = false;
};
