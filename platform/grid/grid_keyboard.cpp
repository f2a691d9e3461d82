// The grid's keyboard: key moves of the current cell, Shift selections, Ctrl+A, Space,
// and the Menu key; the press rules they share live with the mouse entry points.

#include <algorithm>

#include "platform/grid/grid_wnd.h"

// Works out the raw target of a key and leaves clamping to MoveByKey, so row and col may lie
// outside the table. They are signed for that reason: Page Up from row 5 with a page of 10 gives
// -5. On false the caller must ignore both, as they may already be overwritten.
bool CGXGridWnd::KeyMoveTarget(unsigned key, bool ctrl, long& row, long& col) const {
    ROWCOL currentRow = 0;
    ROWCOL currentCol = 0;
    // Without a current data cell every move starts at the first data cell.
    if (!GetCurrentCell(currentRow, currentCol) || !IsDataCell(currentRow, currentCol)) {
        row = GetFirstDataRow();
        col = 1;
        return key == VK_UP || key == VK_DOWN || key == VK_RETURN || key == VK_LEFT ||
               key == VK_RIGHT || key == VK_HOME || key == VK_END || key == VK_PRIOR ||
               key == VK_NEXT;
    }
    row = currentRow;
    col = currentCol;
    switch (key) {
        case VK_UP:
            --row;
            return true;
        case VK_DOWN:
        case VK_RETURN:
            ++row;
            return true;
        case VK_LEFT:
            --col;
            return true;
        case VK_RIGHT:
            ++col;
            return true;
        case VK_HOME:
            // Ctrl changes the row and keeps the column; without it the column changes and the row
            // stays. End below works the same way.
            if (ctrl) {
                row = GetFirstDataRow();
            } else {
                col = 1;
            }
            return true;
        case VK_END:
            if (ctrl) {
                row = GetRowCount();
            } else {
                col = GetColCount();
            }
            return true;
        case VK_PRIOR:
            row -= PageRows();
            return true;
        case VK_NEXT:
            row += PageRows();
            return true;
        default:
            return false;
    }
}

// Tries the cell moves first, then the keys that act on the current cell. True means the key was
// consumed, even when clamping leaves the current cell where it was.
bool CGXGridWnd::OnGridKeyDown(unsigned key, unsigned keyFlags) {
    const bool ctrl = (keyFlags & MK_CONTROL) != 0;
    const bool shift = (keyFlags & MK_SHIFT) != 0;
    long row = 0;
    long col = 0;
    if (KeyMoveTarget(key, ctrl, row, col)) {
        // Enter only moves; it never extends the selection.
        MoveByKey(row, col, shift && key != VK_RETURN ? MK_SHIFT : 0);
        return true;
    }
    ROWCOL currentRow = 0;
    ROWCOL currentCol = 0;
    const bool hasCurrent = GetCurrentCell(currentRow, currentCol);
    switch (key) {
        case 'A':
            if (!ctrl || GetRowCount() < GetFirstDataRow() || GetColCount() < 1) return false;
            userSelectRange(GetFirstDataRow(), 1, GetRowCount(), GetColCount(), false);
            return true;
        case VK_SPACE:
            // The order of the tests matters: the row and column mean something only when there is
            // a current cell.
            if (!hasCurrent || !IsDataCell(currentRow, currentCol) ||
                cells_.Format(currentRow, currentCol).GetControl() != GridControl::CheckBox) {
                return false;
            }
            userToggleCheck(currentRow, currentCol);
            return true;
        case VK_F10:
            if (!shift) return false;
            [[fallthrough]];
        case VK_APPS:
            // Unlike Space, the menu key also works on a current cell outside the data cells.
            if (!hasCurrent) return false;
            OnCellRightClick(currentRow, currentCol, 0, GetCellPoint(currentRow, currentCol));
            return true;
        default:
            return false;
    }
}

void CGXGridWnd::MoveByKey(long row, long col, unsigned keyFlags) {
    const ROWCOL firstRow = GetFirstDataRow();
    const ROWCOL lastRow = GetRowCount();
    const ROWCOL lastCol = GetColCount();
    // Besides having no cell to go to, an empty table would give std::clamp a lower bound above
    // its upper one, which is undefined.
    if (lastRow < firstRow || lastCol < 1) return;
    // Clamps while still signed: a row of -5 converted first would become a huge ROWCOL and land
    // on the last row instead of the first.
    const auto newRow = static_cast<ROWCOL>(std::clamp<long>(row, firstRow, lastRow));
    const auto newCol = static_cast<ROWCOL>(std::clamp<long>(col, 1, lastCol));
    PressCell(newRow, newCol, keyFlags, GetCellPoint(newRow, newCol));
}

int CGXGridWnd::PageRows() const {
    if (GridPeer* peer = Peer()) {
        if (const int rows = peer->GridVisibleDataRows(); rows > 0) return rows;
    }
    CRect client;
    GetClientRect(&client);
    // Without a count from the peer, the rows that fit less the header rows: a height of 400 with
    // data from row 2 gives 400 / 20 - 2 = 18. The minimum of 1 below keeps the page keys moving
    // in a tiny window.
    const int rows = client.Height() / kGridRowHeightPixels - static_cast<int>(GetFirstDataRow());
    return std::max(1, rows);
}

bool CGXGridWnd::userKeyDown(unsigned key, unsigned keyFlags) {
    if (editor_.open) return false;
    return OnGridKeyDown(key, keyFlags);
}

// Keeps a current data cell as it is; otherwise presses the first data cell, or does nothing when
// the table has none.
void CGXGridWnd::userFocusEnter() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (GetCurrentCell(row, col) && IsDataCell(row, col)) return;
    MoveByKey(GetFirstDataRow(), 1, 0);
}
