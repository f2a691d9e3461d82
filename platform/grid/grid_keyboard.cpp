// The grid's keyboard: key moves of the current cell, Shift selections, Ctrl+A, Space,
// and the Menu key; the press rules they share live with the mouse entry points.

#include <algorithm>

#include "platform/grid/grid_wnd.h"

bool CGXGridWnd::OnGridKeyDown(unsigned key, unsigned keyFlags) {
    const bool ctrl = (keyFlags & MK_CONTROL) != 0;
    const bool shift = (keyFlags & MK_SHIFT) != 0;
    ROWCOL row = GetFirstDataRow();
    ROWCOL col = 1;
    const bool hasCurrent = GetCurrentCell(row, col) && IsDataCell(row, col);
    if (!hasCurrent) {
        row = GetFirstDataRow();
        col = 1;
    }
    const long r = row;
    const long c = col;
    const unsigned moveFlags = shift ? MK_SHIFT : 0;
    switch (key) {
        case VK_UP:
            MoveByKey(hasCurrent ? r - 1 : r, c, moveFlags);
            return true;
        case VK_DOWN:
        case VK_RETURN:
            MoveByKey(hasCurrent ? r + 1 : r, c, key == VK_RETURN ? 0 : moveFlags);
            return true;
        case VK_LEFT:
            MoveByKey(r, hasCurrent ? c - 1 : c, moveFlags);
            return true;
        case VK_RIGHT:
            MoveByKey(r, hasCurrent ? c + 1 : c, moveFlags);
            return true;
        case VK_HOME:
            MoveByKey(ctrl ? GetFirstDataRow() : r, ctrl ? c : 1, moveFlags);
            return true;
        case VK_END:
            MoveByKey(ctrl ? GetRowCount() : r, ctrl ? c : GetColCount(), moveFlags);
            return true;
        case VK_PRIOR:
            MoveByKey(r - PageRows(), c, moveFlags);
            return true;
        case VK_NEXT:
            MoveByKey(r + PageRows(), c, moveFlags);
            return true;
        case 'A':
            if (!ctrl || GetRowCount() < GetFirstDataRow() || GetColCount() < 1) return false;
            userSelectRange(GetFirstDataRow(), 1, GetRowCount(), GetColCount(), false);
            return true;
        case VK_SPACE:
            if (!hasCurrent || cells_.Format(row, col).GetControl() != GridControl::CheckBox)
                return false;
            userToggleCheck(row, col);
            return true;
        case VK_F10:
            if (!shift) return false;
            [[fallthrough]];
        case VK_APPS: {
            ROWCOL menuRow = 0;
            ROWCOL menuCol = 0;
            if (!GetCurrentCell(menuRow, menuCol)) return false;
            OnCellRightClick(menuRow, menuCol, 0, GetCellPoint(menuRow, menuCol));
            return true;
        }
        default:
            return false;
    }
}

void CGXGridWnd::MoveByKey(long row, long col, unsigned keyFlags) {
    const ROWCOL firstRow = GetFirstDataRow();
    const ROWCOL lastRow = GetRowCount();
    const ROWCOL lastCol = GetColCount();
    if (lastRow < firstRow || lastCol < 1) return;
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
    const int rows = client.Height() / kGridRowHeightPixels - static_cast<int>(GetFirstDataRow());
    return std::max(1, rows);
}

bool CGXGridWnd::userKeyDown(unsigned key, unsigned keyFlags) {
    if (editor_.open) return false;
    return OnGridKeyDown(key, keyFlags);
}

void CGXGridWnd::userFocusEnter() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (GetCurrentCell(row, col) && IsDataCell(row, col)) return;
    MoveByKey(GetFirstDataRow(), 1, 0);
}
