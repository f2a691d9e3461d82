/*
 * Holds the state of a grid window and keeps its parts in step: the cell store, the selection, the
 * current cell, the open editor and the remembered sort column. A structural change goes first to
 * cells_, which may refuse it; only afterwards are the row and column numbers held elsewhere
 * shifted or dropped, the peer told and the scroll bars measured again. User entry points check
 * the position, ask a virtual notification where one applies and then change the same state. News
 * for the peer passes one gate, so changes made with painting off leave only a stale mark, which a
 * later full reset settles.
 */
#include "platform/grid/grid_wnd.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/grid/grid_sort_order.h"

CGXGridWnd::CGXGridWnd() = default;

CGXGridWnd::~CGXGridWnd() = default;

void CGXGridWnd::Initialize() {
    cells_.Clear();
    selection_.Clear();
    current_ = {};
    anchor_ = {};
    editor_ = {};
    sorted_ = false;
    frozenRows_ = 0;
    headerRows_ = 0;
    // Painting goes on before TellReset, since with painting off the reset would only mark the
    // peer stale.
    painting_ = true;
    // The flags start from what the window really shows, because UpdateScrollBars calls
    // OnShowScrollBar only where the need differs from them.
    horzBarShown_ = IsScrollBarVisible(SB_HORZ);
    vertBarShown_ = IsScrollBarVisible(SB_VERT);
    TellReset();
    UpdateScrollBars();
}

void CGXGridWnd::EnableRangeSelection(bool enable) {
    rangeSelection_ = enable;
    if (!enable) selection_.Clear();
}

void CGXGridWnd::EnableHeaderSort(bool enable) { headerSort_ = enable; }

// ---- rows and columns ----------------------------------------------------------------

bool CGXGridWnd::SetRowCount(ROWCOL n) {
    // The old count must be read before the store changes: shrinking from 10 to 6 has to report
    // rows 7 to 10 as removed.
    const ROWCOL old = cells_.RowCount();
    if (!cells_.SetRowCount(n)) return false;
    if (n < old) {
        selection_.RowsRemoved(n + 1, old);
        if (current_.exists && current_.row > n) current_ = {};
        if (anchor_.exists && anchor_.row > n) anchor_ = {};
        if (editor_.open && editor_.row > n) CloseEditor();
    }
    sorted_ = false;
    TellReset();
    AfterStructureChanged();
    return true;
}

bool CGXGridWnd::SetColCount(ROWCOL n) {
    if (!cells_.SetColCount(n)) return false;
    selection_.ColsTruncated(n);
    if (current_.exists && current_.col > n) current_ = {};
    if (editor_.open && editor_.col > n) CloseEditor();
    TellReset();
    AfterStructureChanged();
    return true;
}

bool CGXGridWnd::InsertRows(ROWCOL row, ROWCOL count) {
    if (!cells_.InsertRows(row, count)) return false;
    selection_.RowsInserted(row, count);
    // The row at the insertion point itself moves down, hence >=: with two rows inserted at 5, a
    // current cell in row 5 goes to 7 and one in row 4 stays.
    if (current_.exists && current_.row >= row) current_.row += count;
    if (anchor_.exists && anchor_.row >= row) anchor_.row += count;
    if (editor_.open && editor_.row >= row) editor_.row += count;
    // A new row stands wherever it was put, not in the sorted column's order.
    sorted_ = false;
    TellRowsInserted(row, count);
    AfterStructureChanged();
    return true;
}

// Positions inside the removed rows are dropped and those below move up: removing 3 to 5 turns row
// 8 into row 5, while an editor on row 4 closes without storing its text. The sort column is kept,
// because taking rows out leaves the others in order.
bool CGXGridWnd::RemoveRows(ROWCOL first, ROWCOL last) {
    if (!cells_.RemoveRows(first, last)) return false;
    const ROWCOL removed = last - first + 1;
    selection_.RowsRemoved(first, last);
    bool currentLost = false;
    if (current_.exists && current_.row >= first) {
        if (current_.row <= last) {
            current_ = {};
            currentLost = true;
        } else {
            current_.row -= removed;
        }
    }
    if (anchor_.exists && anchor_.row >= first) {
        if (anchor_.row <= last) {
            anchor_ = {};
        } else {
            anchor_.row -= removed;
        }
    }
    if (editor_.open && editor_.row >= first) {
        if (editor_.row <= last) {
            CloseEditor();
        } else {
            editor_.row -= removed;
        }
    }
    TellRowsRemoved(first, last);
    // Sent after the removal, so the peer already knows the new rows when it hears that no cell is
    // current. A current cell that merely moved up gets no message of its own.
    if (currentLost) TellCurrentCellChanged();
    AfterStructureChanged();
    return true;
}

// The numbers are not checked against the row count, so they can be set before the rows exist.
bool CGXGridWnd::SetFrozenRows(ROWCOL frozenRows, ROWCOL headerRows) {
    if (headerRows > frozenRows) return false;
    frozenRows_ = frozenRows;
    headerRows_ = headerRows;
    TellReset();
    return true;
}

bool CGXGridWnd::CoverCells(const CGXRange& range) {
    if (!cells_.Cover(range)) return false;
    TellReset();
    return true;
}

bool CGXGridWnd::GetCoverAt(ROWCOL row, ROWCOL col, CGXRange& cover) const {
    const CGXRange* found = cells_.CoverOf(row, col);
    if (!found) return false;
    cover = *found;
    return true;
}

bool CGXGridWnd::SetColWidth(ROWCOL first, ROWCOL last, int pixels) {
    if (!cells_.SetWidth(first, last, pixels)) return false;
    TellReset();
    AfterStructureChanged();
    return true;
}

int CGXGridWnd::GetColWidth(ROWCOL col) const { return cells_.Width(col); }

CPoint CGXGridWnd::GetCellPoint(ROWCOL row, ROWCOL col) const {
    CRect drawn;
    if (GridPeer* peer = Peer(); peer != nullptr && peer->GridCellRect(row, col, drawn)) {
        return CPoint{drawn.left + drawn.Width() / 2, drawn.top + drawn.Height() / 2};
    }
    // Without a drawn position the point is computed: with columns 64 wide and rows 20 high, cell
    // (2, 1) gives x = 64 + 32 = 96 and y = 40 + 10 = 50.
    int x = 0;
    for (ROWCOL c = 0; c < col; ++c) x += cells_.Width(c);
    return CPoint{x + cells_.Width(col) / 2,
                  static_cast<int>(row) * kGridRowHeightPixels + kGridRowHeightPixels / 2};
}

bool CGXGridWnd::userSetColWidth(ROWCOL col, int pixels) {
    if (!cells_.SetWidth(col, col, pixels)) return false;
    AfterStructureChanged();
    return true;
}

// ---- cells -----------------------------------------------------------------------------

bool CGXGridWnd::ContainsRange(const CGXRange& range) const {
    // Cells start at 0, so once the range is normalized its bottom right corner decides for the
    // whole of it.
    const CGXRange cells = range.Normalized();
    return cells_.Contains(cells.bottom, cells.right);
}

bool CGXGridWnd::WriteStyle(const CGXRange& given, const CGXStyle& style) {
    // A range that lies partly outside is refused whole, not clipped as userSelectRange does.
    if (!ContainsRange(given)) return false;
    const CGXRange range = given.Normalized();
    cells_.Write(range, style);
    if (style.HasValue()) ForgetSortIfValuesChanged(range);
    // While OnCellEditEnded runs, userEndEdit is still going to store the editor's text. A value
    // written to the edited cell must therefore replace that text too, or the store that follows
    // would overwrite it.
    if (style.HasValue() && editEnding_ && editor_.open) {
        // The edited cell may be reached through any cell of its cover.
        const CGXRange* cover = cells_.CoverOf(editor_.row, editor_.col);
        const CGXRange edited = cover ? *cover : CGXRange(editor_.row, editor_.col);
        if (range.Intersects(edited)) {
            editor_.text = style.GetValue();
            TellEditorTextChanged();
        }
    }
    TellCellsChanged(range);
    return true;
}

bool CGXGridWnd::WriteInteger(const CGXRange& range, long number) {
    return WriteStyle(range, CGXStyle().SetValue(std::to_string(number)));
}

GridRowFormat CGXGridWnd::MakeRowFormat(const std::vector<CGXStyle>& styles) {
    GridRowFormat made;
    // Values are stripped first, so styles that differ only in their value ask for the same
    // format. The formats are interned in this grid's store, to which WriteRow later hands them.
    for (const CGXStyle& style : styles)
        made.formats.push_back(cells_.InternFormat(style.WithoutValue()));
    return made;
}

bool CGXGridWnd::WriteRow(ROWCOL row, ROWCOL firstCol, const GridRowFormat& format,
                          std::initializer_list<std::string_view> values) {
    // An empty format has to stop here: lastCol below would come out as firstCol - 1, a range that
    // ends before it starts.
    if (format.formats.empty() || !ContainsCell(row, firstCol)) return false;
    // Clipped to the grid for the messages below: four formats from column 3 reach column 6, but
    // in a grid whose last column is 5 the range ends at 5.
    const ROWCOL lastCol = std::min<ROWCOL>(
        cells_.ColCount(), firstCol + static_cast<ROWCOL>(format.formats.size()) - 1);
    // There may be fewer values than formats, so the editor takes new text only if its column has
    // an entry in `values`. The test for col >= firstCol comes first and keeps the subtraction
    // from going below zero.
    const bool editedHere = editEnding_ && editor_.open && editor_.row == row &&
                            editor_.col >= firstCol && editor_.col <= lastCol &&
                            editor_.col - firstCol < values.size();
    cells_.WriteRow(row, firstCol, format.formats, values);
    ForgetSortIfValuesChanged(CGXRange(row, firstCol, row, lastCol));
    if (editedHere) {
        // As with WriteStyle: a write to the cell being ended becomes the editor's text.
        editor_.text = values.begin()[editor_.col - firstCol];
        TellEditorTextChanged();
    }
    TellCellsChanged(CGXRange(row, firstCol, row, lastCol));
    return true;
}

void CGXGridWnd::NumberRows(ROWCOL firstRow, const CGXStyle& style) {
    cells_.NumberRows(firstRow, style);
    // When numbering starts past the last row there is nothing to repaint yet, and the range would
    // be upside down.
    if (firstRow <= cells_.RowCount())
        TellCellsChanged(CGXRange(firstRow, 0, cells_.RowCount(), 0));
}

std::string CGXGridWnd::ReadValue(ROWCOL row, ROWCOL col) const { return cells_.Value(row, col); }

CGXStyle CGXGridWnd::ReadStyle(ROWCOL row, ROWCOL col) const { return cells_.Style(row, col); }

const CGXStyle& CGXGridWnd::ReadFormat(ROWCOL row, ROWCOL col) const {
    return cells_.Format(row, col);
}

// Copies the column's texts, has them ordered, lets the store move the rows and then corrects the
// row numbers kept here. Header rows take no part.
bool CGXGridWnd::SortRows(ROWCOL col) {
    if (col > cells_.ColCount()) return false;
    const ROWCOL first = GetFirstDataRow();
    const ROWCOL last = cells_.RowCount();
    if (first >= last) return true;  // fewer than two data rows: nothing moves
    std::vector<std::string> texts;
    texts.reserve(last - first + 1);
    for (ROWCOL row = first; row <= last; ++row) texts.push_back(cells_.Value(row, col));
    // The views point into `texts`, so that vector must be complete before they are made and stay
    // unchanged until the order is known.
    const std::vector<std::string_view> values(texts.begin(), texts.end());
    const std::vector<std::size_t> order = AscendingGridOrder(values);
    cells_.ReorderRows(first, order);
    // The current cell and an open editor stay with their rows.
    std::vector<ROWCOL> newPlace(order.size());
    // `order` names the old index for each new place, and this turns it round. Texts c, a, b in
    // rows 1 to 3 give the order 1, 2, 0 and the new places 2, 0, 1, so a current cell in row 1
    // follows its c to row 3.
    for (std::size_t place = 0; place < order.size(); ++place) {
        newPlace[order[place]] = static_cast<ROWCOL>(place);
    }
    // Rows above `first` are headers and did not move; for them the subtraction would run below
    // zero.
    if (current_.exists && current_.row >= first)
        current_.row = first + newPlace[current_.row - first];
    if (editor_.open && editor_.row >= first) editor_.row = first + newPlace[editor_.row - first];
    // Selected ranges describe places, not rows; after a sort they would select other
    // cells than the user chose.
    selection_.Clear();
    anchor_ = {};
    sorted_ = true;
    sortColumn_ = col;
    TellReset();
    return true;
}

bool CGXGridWnd::GetSortColumn(ROWCOL& col) const {
    if (!sorted_) return false;
    col = sortColumn_;
    return true;
}

// Expects a normalized range, as it compares the edges directly. With the rows sorted by column 2,
// a write to columns 1 to 3 of a data row forgets the order, while one to header rows alone does
// not.
void CGXGridWnd::ForgetSortIfValuesChanged(const CGXRange& range) {
    if (sorted_ && range.left <= sortColumn_ && sortColumn_ <= range.right &&
        range.bottom >= GetFirstDataRow()) {
        sorted_ = false;
    }
}

// ---- current cell and editor -----------------------------------------------------------

bool CGXGridWnd::GetCurrentCell(ROWCOL& row, ROWCOL& col) const {
    if (!current_.exists) return false;
    row = current_.row;
    col = current_.col;
    return true;
}

bool CGXGridWnd::SetCurrentCell(ROWCOL row, ROWCOL col) {
    if (!ContainsCell(row, col)) return false;
    // While OnCellEditEnded runs the edit in progress decides its own end.
    if (editor_.open && !editEnding_ && (editor_.row != row || editor_.col != col)) {
        CloseEditor();
    }
    current_ = {true, row, col};
    // Told even when the cell was current already, so that the view can bring it back into view.
    TellCurrentCellChanged();
    return true;
}

bool CGXGridWnd::GetEditCell(ROWCOL& row, ROWCOL& col) const {
    if (!editor_.open) return false;
    row = editor_.row;
    col = editor_.col;
    return true;
}

std::string CGXGridWnd::GetEditorText() const {
    // The editor is still open while OnCellEditEnded runs, so an override reads the typed text
    // here and not the stored value.
    if (editor_.open) return editor_.text;
    return current_.exists ? ReadValue(current_.row, current_.col) : std::string();
}

// Drops the text and the position without storing or telling the peer; whoever wants the text must
// take it first, as userEndEdit does.
void CGXGridWnd::CloseEditor() { editor_ = {}; }

// ---- selection -------------------------------------------------------------------------

ROWCOL CGXGridWnd::GetSelectedRows(std::vector<ROWCOL>& rows) const {
    if (!selection_.Empty()) {
        // Each branch replaces what the caller's vector held, so a reused vector keeps no old
        // rows.
        rows = selection_.Rows();
    } else if (current_.exists) {
        rows.assign(1, current_.row);
    } else {
        rows.clear();
    }
    return static_cast<ROWCOL>(rows.size());
}

ROWCOL CGXGridWnd::GetSelectedCols(std::vector<ROWCOL>& cols) const {
    if (!selection_.Empty()) {
        cols = selection_.Cols();
    } else if (current_.exists) {
        cols.assign(1, current_.col);
    } else {
        cols.clear();
    }
    return static_cast<ROWCOL>(cols.size());
}

// ---- painting and the peer ---------------------------------------------------------------

void CGXGridWnd::SetPainting(bool on) { painting_ = on; }

// The stale mark is cleared because this reset covers the missed changes; left set, it would turn
// the next small change into a second reset. The scroll bars are measured here because structural
// changes skip that while painting is off.
void CGXGridWnd::Redraw() {
    if (!painting_) return;
    peerStale_ = false;
    if (GridPeer* peer = Peer()) peer->GridReset();
    UpdateScrollBars();
}

// Looked up anew on each call. The answer is null without a window, without a peer, or with a peer
// that is no GridPeer.
GridPeer* CGXGridWnd::Peer() const {
    return IsWindow() ? dynamic_cast<GridPeer*>(GetPeer()) : nullptr;
}

// True promises that a peer exists, which is why the Tell functions use Peer() without a check.
// They must be called after the grid's state has changed, since the reset sent here stands in for
// their own message and has to show that change.
bool CGXGridWnd::PeerHearsWhilePainting() {
    GridPeer* peer = Peer();
    if (!peer) return false;
    if (peerStale_) {
        // Painting came back on without a redraw: the peer missed changes, so it gets
        // the whole grid instead of this one change.
        peerStale_ = false;
        peer->GridReset();
        return false;
    }
    return true;
}

void CGXGridWnd::TellCellsChanged(const CGXRange& range) {
    if (PeerHearsNow()) Peer()->GridCellsChanged(range.top, range.left, range.bottom, range.right);
}

void CGXGridWnd::TellRowsInserted(ROWCOL row, ROWCOL count) {
    if (PeerHearsNow()) Peer()->GridRowsInserted(row, count);
}

void CGXGridWnd::TellRowsRemoved(ROWCOL first, ROWCOL last) {
    if (PeerHearsNow()) Peer()->GridRowsRemoved(first, last);
}

void CGXGridWnd::TellCurrentCellChanged() {
    if (PeerHearsNow()) Peer()->GridCurrentCellChanged();
}

void CGXGridWnd::TellEditorTextChanged() {
    if (PeerHearsNow()) Peer()->GridEditorTextChanged();
}

void CGXGridWnd::TellReset() {
    if (PeerHearsNow()) Peer()->GridReset();
}

void CGXGridWnd::AfterStructureChanged() {
    if (painting_) UpdateScrollBars();
}

void CGXGridWnd::UpdateScrollBars() {
    CRect client;
    GetClientRect(&client);
    // A window without an area yet cannot tell what it needs.
    if (client.Width() <= 0 || client.Height() <= 0) return;
    // The counts are the numbers of the last column and row, so header column 0 and row 0 are
    // added: a row count of 9 means 10 rows, 200 pixels at 20 each, too high for a client area of
    // 180. The sums are long long because rows times pixels can pass the range of int.
    long long width = 0;
    for (ROWCOL col = 0; col <= cells_.ColCount(); ++col) width += cells_.Width(col);
    const long long height = (static_cast<long long>(cells_.RowCount()) + 1) * kGridRowHeightPixels;
    const bool needHorz = width > client.Width();
    const bool needVert = height > client.Height();
    if (needHorz != horzBarShown_) {
        // The flag is set before the call, so a handler that leads back here finds the new state
        // and does not ask again.
        horzBarShown_ = needHorz;
        OnShowScrollBar(SB_HORZ, needHorz);
    }
    if (needVert != vertBarShown_) {
        vertBarShown_ = needVert;
        OnShowScrollBar(SB_VERT, needVert);
    }
}

// ---- notifications: the grid's own handling ---------------------------------------------

bool CGXGridWnd::OnSelectionStart(ROWCOL, ROWCOL, unsigned, CPoint) { return true; }

bool CGXGridWnd::OnCellEditEnded(ROWCOL, ROWCOL) { return true; }

bool CGXGridWnd::OnStartEditing(ROWCOL, ROWCOL) { return true; }

bool CGXGridWnd::OnCellClick(ROWCOL row, ROWCOL col, unsigned, CPoint) {
    if (!IsHeaderRow(row) && col >= 1) SetCurrentCell(row, col);
    return true;
}

bool CGXGridWnd::OnCellRightClick(ROWCOL, ROWCOL, unsigned, CPoint) { return true; }

bool CGXGridWnd::OnCellDoubleClick(ROWCOL row, ROWCOL col, unsigned, CPoint) {
    if (headerSort_ && IsHeaderRow(row) && col >= 1) SortRows(col);
    return true;
}

void CGXGridWnd::OnCellChanged(ROWCOL, ROWCOL) {}

void CGXGridWnd::OnShowScrollBar(int bar, bool show) { ShowScrollBar(bar, show); }

// ---- user entry points -------------------------------------------------------------------

bool CGXGridWnd::IsSelected(ROWCOL row, ROWCOL col) const {
    if (selection_.Empty()) return current_.exists && current_.row == row && current_.col == col;
    for (const CGXRange& range : selection_.Ranges()) {
        if (range.Contains(row, col)) return true;
    }
    return false;
}

void CGXGridWnd::PressCell(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) {
    if (!OnSelectionStart(row, col, keyFlags, point)) return;
    const bool shift = (keyFlags & MK_SHIFT) != 0;
    // This comes before the test for a data cell, so a plain press on a header also clears the
    // selection, though it moves neither the anchor nor the current cell.
    if (!shift && !(keyFlags & MK_CONTROL)) selection_.Clear();
    if (!IsDataCell(row, col)) return;
    // A sort or a removed row can leave no anchor; Shift then selects from the current cell
    // instead.
    if (shift && !anchor_.exists && current_.exists && IsDataCell(current_.row, current_.col)) {
        anchor_ = current_;
    }
    if (shift && anchor_.exists) {
        // The anchor stays where it is, so repeated Shift presses stretch or shrink one range:
        // from anchor (2, 1), a press on (5, 3) and then on (4, 2) ends with rows 2 to 4 of
        // columns 1 and 2.
        userSelectRange(anchor_.row, anchor_.col, row, col, false);
    } else {
        anchor_ = {true, row, col};
    }
    SetCurrentCell(row, col);
}

void CGXGridWnd::userMouseDown(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) {
    if (ContainsCell(row, col)) PressCell(row, col, keyFlags, point);
}

void CGXGridWnd::userClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) {
    if (ContainsCell(row, col)) OnCellClick(row, col, keyFlags, point);
}

void CGXGridWnd::userDoubleClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) {
    if (ContainsCell(row, col)) OnCellDoubleClick(row, col, keyFlags, point);
}

void CGXGridWnd::userRightClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) {
    if (!ContainsCell(row, col)) return;
    // The press is passed no keys, so it acts as a plain one even with Ctrl or Shift held. Inside
    // the selection it is skipped, which lets a right click act on everything selected.
    if (IsDataCell(row, col) && !IsSelected(row, col)) PressCell(row, col, 0, point);
    OnCellRightClick(row, col, keyFlags, point);
}

bool CGXGridWnd::userStartEdit(ROWCOL row, ROWCOL col) {
    if (!ContainsCell(row, col)) return false;
    // A cover holds its value in the top left cell, so the edit moves there before the header and
    // format tests.
    if (const CGXRange* cover = cells_.CoverOf(row, col)) {
        row = cover->top;
        col = cover->left;
    }
    if (IsHeaderRow(row) || col == 0) return false;
    const CGXStyle& format = cells_.Format(row, col);
    if (format.GetControl() == GridControl::CheckBox || !format.GetEnabled()) return false;
    if (editor_.open) {
        // The editor stays as it is here; loading the value again would lose what was typed.
        if (editor_.row == row && editor_.col == col) return true;
        if (!userEndEdit()) return false;
    }
    // The cell becomes current before the question is asked, so it stays current even if
    // OnStartEditing refuses.
    SetCurrentCell(row, col);
    if (!OnStartEditing(row, col)) return false;
    // The value is read only now, so a write made in OnStartEditing appears in the editor.
    editor_ = {true, row, col, cells_.Value(row, col)};
    return true;
}

void CGXGridWnd::userSetEditorText(std::string text) {
    if (editor_.open) editor_.text = std::move(text);
}

bool CGXGridWnd::userEndEdit() {
    if (!editor_.open) return true;
    if (editEnding_) return false;  // already ending: the running callback decides
    // Marks the callback as running: until it returns, a nested end is refused, a cancel is
    // ignored and moving the current cell leaves the editor open.
    editEnding_ = true;
    const bool accepted = OnCellEditEnded(editor_.row, editor_.col);
    editEnding_ = false;
    if (!editor_.open) return true;  // the callback removed the edited row
    if (!accepted) return false;
    // The position is taken after the callback, which may have inserted or removed rows and so
    // moved the editor. Moving the struct leaves `open` set, so the editor still has to be closed,
    // and that happens before the peer hears of the new value.
    const Editor ended = std::move(editor_);
    CloseEditor();
    cells_.WriteValue(ended.row, ended.col, ended.text);
    ForgetSortIfValuesChanged(CGXRange(ended.row, ended.col));
    TellCellsChanged(CGXRange(ended.row, ended.col));
    return true;
}

void CGXGridWnd::userCancelEdit() {
    if (!editEnding_) CloseEditor();
}

bool CGXGridWnd::userChooseListItem(ROWCOL row, ROWCOL col, int position) {
    if (!ContainsCell(row, col)) return false;
    const CGXStyle& format = cells_.Format(row, col);
    if (format.GetControl() != GridControl::DropDownList) return false;
    const std::vector<std::string> items = format.GetChoiceItems();
    // The lower bound is tested first, because a negative position would turn into a huge number
    // in the cast.
    if (position < 1 || static_cast<std::size_t>(position) > items.size()) return false;
    // For the items Red and Green, position 2 stands for "2" in a number cell and "Green" in any
    // other. The text is built before userStartEdit, whose callbacks may change the cell's format.
    std::string chosen = format.GetValueType() == GridValueType::Number
                             ? std::to_string(position)
                             : items[static_cast<std::size_t>(position) - 1];
    if (!userStartEdit(row, col)) return false;
    editor_.text = std::move(chosen);
    return userEndEdit();
}

void CGXGridWnd::userToggleCheck(ROWCOL row, ROWCOL col) {
    if (!ContainsCell(row, col)) return;
    // The toggle acts on the cover's top left cell, and OnCellChanged names that cell wherever in
    // the cover the click fell.
    if (const CGXRange* cover = cells_.CoverOf(row, col)) {
        row = cover->top;
        col = cover->left;
    }
    const CGXStyle& format = cells_.Format(row, col);
    if (format.GetControl() != GridControl::CheckBox || !format.GetEnabled()) return;
    cells_.WriteValue(row, col, cells_.Value(row, col) == "1" ? "0" : "1");
    TellCellsChanged(CGXRange(row, col));
    OnCellChanged(row, col);
}

void CGXGridWnd::userSelectRange(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right,
                                 bool addToSelection) {
    if (!rangeSelection_) return;
    // A drag may run up or to the left: from (8, 3) to (2, 1) becomes rows 2 to 8 of columns 1 to
    // 3, and with a row count of 6 it is cut to rows 2 to 6. A range that starts past the last row
    // or column is ignored, as cutting it would turn it upside down.
    CGXRange range = CGXRange(top, left, bottom, right).Normalized();
    if (range.top > cells_.RowCount() || range.left > cells_.ColCount()) return;
    range.bottom = std::min(range.bottom, cells_.RowCount());
    range.right = std::min(range.right, cells_.ColCount());
    if (addToSelection) {
        selection_.Add(range);
    } else {
        selection_.Replace(range);
    }
}

void CGXGridWnd::userClearSelection() { selection_.Clear(); }
