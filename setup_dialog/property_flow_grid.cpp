/*
 * Handles the grid's mouse and keyboard events and keeps its row numbers right. Events that
 * concern the whole table reach the dialog through the parent window: a press on a data row
 * enables its Delete button, and the Delete key sends that button's command. A click on a sorting
 * header takes the same path as a double click, which sorts and then renumbers.
 */
#include "setup_dialog/property_flow_grid.h"

#include <string>

#include "resources/resource_ids.h"
#include "setup_dialog/property_flow_setup_dialog.h"

namespace {

// Both header rows count, so a click in row 0 above Name or Owner sorts too.
bool isSortingHeader(ROWCOL row, ROWCOL col) {
    return row < PropertyFlowGrid::kFirstDataRow &&
           (col == PropertyFlowGrid::kNameColumn || col == PropertyFlowGrid::kOwnerColumn);
}

}  // namespace

PropertyFlowSetupDialog* PropertyFlowGrid::dialog() const {
    // Null for a missing parent or one of another class, so callers test the result before using
    // it.
    return dynamic_cast<PropertyFlowSetupDialog*>(GetParent());
}

void PropertyFlowGrid::numberRowsAndRedraw() {
    SetPainting(false);
    // Column 0 follows the row index from the first data row on, so rows inserted,
    // removed or sorted anywhere are numbered without a write per row below them.
    NumberRows(kFirstDataRow, CGXStyle()
                                  .SetHorizontalAlignment(GridHorizontalAlignment::Left)
                                  .SetVerticalAlignment(GridVerticalAlignment::Center)
                                  .SetValueType(GridValueType::Number));
    SetPainting(true);
    Redraw();
}

bool PropertyFlowGrid::OnSelectionStart(ROWCOL row, ROWCOL, unsigned, CPoint) {
    if (row >= kFirstDataRow) {
        if (PropertyFlowSetupDialog* owner = dialog()) {
            if (CWnd* deleteButton = owner->GetDlgItem(IDC_DELETE))
                deleteButton->EnableWindow(true);
        }
    }
    return true;
}

bool PropertyFlowGrid::OnCellClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) {
    if (isSortingHeader(row, col)) return OnCellDoubleClick(row, col, keyFlags, point);
    return CGXGridWnd::OnCellClick(row, col, keyFlags, point);
}

bool PropertyFlowGrid::OnCellDoubleClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) {
    if (isSortingHeader(row, col)) {
        // The base class handles the double click first; the numbers are set on the rows in their
        // new order.
        CGXGridWnd::OnCellDoubleClick(row, col, keyFlags, point);
        numberRowsAndRedraw();
    }
    return true;
}

bool PropertyFlowGrid::OnGridKeyDown(unsigned key, unsigned keyFlags) {
    if (key != VK_DELETE || keyFlags != 0) return CGXGridWnd::OnGridKeyDown(key, keyFlags);
    PropertyFlowSetupDialog* owner = dialog();
    CWnd* deleteButton = owner != nullptr ? owner->GetDlgItem(IDC_DELETE) : nullptr;
    // The key obeys the button's state: while Delete is greyed, no command is sent.
    if (deleteButton == nullptr || !deleteButton->IsWindowEnabled()) return false;
    SendCommandToDialog(IDC_DELETE);
    return true;
}

void PropertyFlowGrid::OnShowScrollBar(int bar, bool show) { ShowScrollBar(bar, show); }
