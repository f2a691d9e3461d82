/*
 * Takes back or repeats the adding of one entry, in the owner lists and the grid together. The
 * same entry object is unlisted and listed again, so other changes that point to it stay valid.
 */
#include <algorithm>

#include "model/owner_lists.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

AddChange::AddChange(PropFlowEntry* entry, ROWCOL row, ROWCOL col, CurrentCell previous,
                     bool movesCurrentCell)
    : entry_(entry),
      row_(row),
      col_(col),
      previous_(previous),
      movesCurrentCell_(movesCurrentCell) {}

void AddChange::undo(PropertyFlowSetupDialog& dialog) {
    PropertyFlowGrid& grid = dialog.grid;
    // The stored row is only a hint for the search; if the entry shows in no row, just the model
    // changes.
    if (const ROWCOL row = RowLocator(grid).find(entry_->name, entry_->owner, row_)) {
        grid.RemoveRows(row, row);
        if (movesCurrentCell_) {
            if (previous_.exists && previous_.row <= grid.GetRowCount()) {
                grid.SetCurrentCell(previous_.row, previous_.col);
            }
            grid.numberRowsAndRedraw();
        }
    }
    // The entry was the last of its list: every later change has been undone.
    unlistEntry(dialog.model, *entry_);
}

void AddChange::redo(PropertyFlowSetupDialog& dialog) {
    listEntryAt(dialog.model, *entry_, kclList::npos);
    PropertyFlowGrid& grid = dialog.grid;
    // The table may have shrunk: row 9 becomes 6 when five rows remain.
    const ROWCOL row = std::min(row_, grid.GetRowCount() + 1);
    dialog.writeRow(*entry_, row);
    if (movesCurrentCell_) {
        grid.SetCurrentCell(row, col_);
        grid.numberRowsAndRedraw();
    }
}
