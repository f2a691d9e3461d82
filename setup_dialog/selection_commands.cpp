// Select and Deselect from the grid's context menu.

#include <vector>

#include "setup_dialog/property_flow_setup_dialog.h"

namespace {

constexpr GridColor kWhite{255, 255, 255};
// The grid's user attributes that record a box ticked or unticked by these commands.
constexpr unsigned kSelectedAttribute = 51019;
constexpr unsigned kDeselectedAttribute = 51020;

}  // namespace

void PropertyFlowSetupDialog::OnSelectCommand() { setSelectedBoxes("1", kSelectedAttribute); }

void PropertyFlowSetupDialog::OnDeselectCommand() { setSelectedBoxes("0", kDeselectedAttribute); }

void PropertyFlowSetupDialog::setSelectedBoxes(const char* value, unsigned userAttribute) {
    if (!grid.IsWindow()) return;
    const bool ticking = value[0] == '1';
    std::vector<ROWCOL> rows;
    std::vector<ROWCOL> cols;
    grid.GetSelectedRows(rows);
    grid.GetSelectedCols(cols);
    const ROWCOL colCount = grid.GetColCount();
    const CGXStyle box = CGXStyle()
                             .SetControl(GridControl::CheckBox)
                             .SetBackground(kWhite)
                             .SetValue(value)
                             .SetUserAttribute(userAttribute, value);
    // Many boxes change at once: the grid redraws once at the end instead of per box.
    const bool painting = grid.IsPainting();
    grid.SetPainting(false);
    for (ROWCOL row : rows) {
        if (row < PropertyFlowGrid::kFirstDataRow) continue;
        for (ROWCOL col : cols) {
            if (col < PropertyFlowGrid::kDraftonColumn || col > colCount) continue;
            if (ticking && col == PropertyFlowGrid::kTransferColumn) {
                // Only a property defined in both tools can transfer.
                if (grid.ReadValue(row, PropertyFlowGrid::kDraftonColumn) != "1" ||
                    grid.ReadValue(row, PropertyFlowGrid::kVantrelColumn) != "1") {
                    continue;
                }
                grid.setTransferEnabled(row, true);
            }
            grid.WriteStyle(CGXRange(row, col), box);
            grid.OnCellChanged(row, col);
        }
    }
    grid.SetPainting(painting);
    grid.Redraw();
}
