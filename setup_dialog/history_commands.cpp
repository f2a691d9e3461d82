// Undo and Redo, and what the history's changes need of the dialog.

#include "model/owner_lists.h"
#include "setup_dialog/property_flow_setup_dialog.h"

void PropertyFlowSetupDialog::recordChange(std::unique_ptr<TableChange> change) {
    history.record(std::move(change));
}

void PropertyFlowSetupDialog::OnUndoCommand() {
    // An open cell editor holds a value the grid has not taken yet; the change it makes
    // comes first.
    if (grid.IsEditing()) return;
    if (history.undo(*this)) historyUsed_ = true;
}

void PropertyFlowSetupDialog::OnRedoCommand() {
    if (grid.IsEditing()) return;
    if (history.redo(*this)) historyUsed_ = true;
}

void PropertyFlowSetupDialog::insertRowCells(const RowCells& cells, ROWCOL row) {
    grid.InsertRows(row, 1);
    showRowCells(cells, row);
}

void PropertyFlowSetupDialog::showRowCells(const RowCells& cells, ROWCOL row) {
    // The texts as they were read, the Owner cell's among them, not as an entry would
    // show them.
    fillRow(
        row, cells.boxes.transferEnabled,
        {cells.name, cells.owner, cells.boxes.drafton, cells.boxes.vantrel, cells.boxes.transfer});
}

ROWCOL PropertyFlowSetupDialog::filteredRowOf(const PropFlowEntry& entry) {
    ROWCOL row = PropertyFlowGrid::kFirstDataRow;
    bool shown = false;
    forEachAppliedEntry([&](const PropFlowEntry& passing) {
        shown = &passing == &entry;
        if (!shown) ++row;
        return !shown;
    });
    return shown ? row : 0;
}
