// The Add and Delete buttons: they change the owner lists and the grid's rows together.

#include "model/owner_lists.h"
#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_setup_dialog.h"

void PropertyFlowSetupDialog::OnAddButton() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!grid.GetCurrentCell(row, col)) row = 0;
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
    grid.renumberRows(newRow);
    grid.SetFocus();
}

void PropertyFlowSetupDialog::OnDeleteButton() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!grid.GetCurrentCell(row, col) || row < PropertyFlowGrid::kFirstDataRow ||
        grid.GetRowCount() < PropertyFlowGrid::kFirstDataRow) {
        return;
    }
    const std::int32_t owner = cellNumber(grid.ReadValue(row, PropertyFlowGrid::kOwnerColumn));
    const std::string name = grid.ReadValue(row, PropertyFlowGrid::kNameColumn);

    grid.RemoveRows(row, row);
    grid.SetCurrentCell(row - 1, col);
    grid.renumberRows(row - 1);

    PropFlowEntry* entry = findListedEntry(model, name, owner);
    if (entry == nullptr) return;
    unlistEntry(model, *entry);
    unsavedChanges = true;
}
