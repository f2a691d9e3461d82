// The Add and Delete buttons: they change the owner lists and the grid's rows together.

#include <memory>

#include "model/owner_lists.h"
#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

void PropertyFlowSetupDialog::OnAddButton() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    const bool hadCurrent = grid.GetCurrentCell(row, col);
    const AddChange::CurrentCell previous{hadCurrent, row, col};
    if (!hadCurrent) row = 0;
    // One unnamed Pin entry at a time: the user names it before adding another.
    if (model.findEntry("", PropertyOwner::Pin) != nullptr) return;
    const ROWCOL rowCount = grid.GetRowCount();

    PropFlowEntry* entry = model.newEntry();
    entry->name.clear();
    entry->owner = PropertyOwner::Pin;
    entry->definedInDrafton = 1;
    entry->definedInVantrel = 1;
    entry->transfer = 0;
    model.listEntry(entry);

    const ROWCOL newRow = row >= PropertyFlowGrid::kFirstDataRow ? row + 1 : rowCount + 1;
    writeRow(*entry, newRow);
    // The new row's Name cell takes the keyboard, so that the user can type its name.
    grid.SetCurrentCell(newRow, PropertyFlowGrid::kNameColumn);
    grid.numberRowsAndRedraw();
    grid.SetFocus();
    recordChange(
        std::make_unique<AddChange>(entry, newRow, PropertyFlowGrid::kNameColumn, previous, true));
}

void PropertyFlowSetupDialog::OnDeleteButton() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!grid.GetCurrentCell(row, col) || row < PropertyFlowGrid::kFirstDataRow ||
        grid.GetRowCount() < PropertyFlowGrid::kFirstDataRow) {
        return;
    }
    RowCells cells = grid.readRowCells(row);
    const std::int32_t owner = cellNumber(cells.owner);
    const std::string name = cells.name;

    grid.RemoveRows(row, row);
    grid.SetCurrentCell(row - 1, col);
    grid.numberRowsAndRedraw();

    PropFlowEntry* entry = findListedEntry(model, name, owner);
    const std::size_t position = entry == nullptr ? 0 : ownerListPosition(model, *entry);
    recordChange(std::make_unique<DeleteChange>(entry, std::move(cells), row, col, position,
                                                applyGeneration));
    if (entry == nullptr) return;
    // Undo puts it back at `position`.
    unlistEntry(model, *entry);
    unsavedChanges = true;
}
