// Select and Deselect from the grid's context menu.

#include <memory>
#include <utility>
#include <vector>

#include "model/owner_lists.h"
#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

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
    // The rows the command changed, as they were before and after, for Undo. The
    // selected rows come ascending, each once: a row is read as it comes and kept once
    // its boxes are written, unless its boxes and flags came out as they were.
    BoxRows changed;
    changed.reserve(rows.size());
    RowBoxes state;
    for (ROWCOL row : rows) {
        if (row < PropertyFlowGrid::kFirstDataRow) continue;
        bool rowTouched = false;
        for (ROWCOL col : cols) {
            if (col < PropertyFlowGrid::kDraftonColumn || col > colCount) continue;
            if (!rowTouched) state = rowBoxesOf(row);
            rowTouched = true;
            if (ticking && col == PropertyFlowGrid::kTransferColumn) {
                // Only a property defined in both tools can transfer.
                if (!grid.ValueIs(row, PropertyFlowGrid::kDraftonColumn, "1") ||
                    !grid.ValueIs(row, PropertyFlowGrid::kVantrelColumn, "1")) {
                    continue;
                }
                grid.setTransferEnabled(row, true);
            }
            grid.WriteStyle(CGXRange(row, col), box);
            if (PropFlowEntry* entry = state.entry) grid.applyBoxToEntry(row, col, *entry);
        }
        if (!rowTouched) continue;
        state.cellsAfter = grid.readBoxCells(row);
        if (state.entry != nullptr) state.flagsAfter = flagsOf(*state.entry);
        if (state.cellsAfter != state.cellsBefore || state.flagsAfter != state.flagsBefore) {
            changed.add(std::move(state));
        }
    }
    grid.SetPainting(painting);
    grid.Redraw();
    if (changed.empty()) return;
    recordChange(std::make_unique<BoxChange>(ticking ? "select" : "deselect", std::move(changed)));
}

RowBoxes PropertyFlowSetupDialog::rowBoxesOf(ROWCOL row) const {
    RowCells cells = grid.readRowCells(row);
    RowBoxes boxes;
    boxes.name = std::move(cells.name);
    boxes.owner = cellNumber(cells.owner);
    boxes.row = row;
    boxes.cellsBefore = std::move(cells.boxes);
    boxes.entry = findListedEntry(model, boxes.name, boxes.owner);
    if (boxes.entry != nullptr) boxes.flagsBefore = flagsOf(*boxes.entry);
    return boxes;
}
