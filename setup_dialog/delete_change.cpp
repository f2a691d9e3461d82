#include <algorithm>

#include "model/owner_lists.h"
#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

DeleteChange::DeleteChange(PropFlowEntry* entry, RowCells cells, ROWCOL row, ROWCOL col,
                           std::size_t position, unsigned generation)
    : entry_(entry),
      cells_(std::move(cells)),
      row_(row),
      col_(col),
      position_(position),
      generation_(generation) {}

void DeleteChange::undo(PropertyFlowSetupDialog& dialog) {
    if (entry_ != nullptr) {
        listEntryAt(dialog.model, *entry_, position_);
    }
    PropertyFlowGrid& grid = dialog.grid;
    // Without an Apply since, the row goes back where it was. After one, the entry shows
    // where that Apply would have shown it, had it not been deleted, or not at all.
    ROWCOL row = 0;
    if (dialog.applyGeneration == generation_) {
        if (hadRow_) row = std::min(row_, grid.GetRowCount() + 1);
    } else if (entry_ != nullptr) {
        row = std::min(dialog.filteredRowOf(*entry_), grid.GetRowCount() + 1);
    }
    if (row == 0) return;
    dialog.insertRowCells(cells_, row);
    grid.SetCurrentCell(row, col_);
    grid.numberRowsAndRedraw();
}

void DeleteChange::redo(PropertyFlowSetupDialog& dialog) {
    PropertyFlowGrid& grid = dialog.grid;
    const ROWCOL row = RowLocator(grid).find(cells_.name, cellNumber(cells_.owner), row_);
    if (row != 0) {
        grid.RemoveRows(row, row);
        grid.SetCurrentCell(row - 1, col_);
        grid.numberRowsAndRedraw();
        row_ = row;
    }
    hadRow_ = row != 0;
    generation_ = dialog.applyGeneration;
    if (entry_ == nullptr) return;
    unlistEntry(dialog.model, *entry_);
    dialog.unsavedChanges = true;
}
