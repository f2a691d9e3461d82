// The Add and Delete buttons: they change the owner lists and the grid's rows together.

#include <memory>

#include "setup_dialog/owner_lists.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

void PropertyFlowSetupDialog::OnAddButton() {
    ROWCOL row = 0;
    ROWCOL col = PropertyFlowGrid::kNameColumn;
    const bool hadCurrent = grid.GetCurrentCell(row, col);
    const AddChange::CurrentCell previous{hadCurrent, row, col};
    if (!hadCurrent) {
        row = 0;
        col = PropertyFlowGrid::kNameColumn;
    }
    // One unnamed Pin entry at a time: the user names it before adding another.
    if (model.findEntry("", PropertyOwner::Pin) != nullptr) return;
    const ROWCOL rowCount = grid.GetRowCount();

    PropFlowEntry* entry = model.newEntry();
    entry->name.clear();
    entry->owner = PropertyOwner::Pin;
    entry->definedInDrafton = 1;
    entry->definedInVantrel = 1;
    entry->transfer = 0;
    model.pinEntries.append(entry);

    const ROWCOL newRow = row >= PropertyFlowGrid::kFirstDataRow ? row + 1 : rowCount + 1;
    writeRow(*entry, newRow);
    grid.SetCurrentCell(newRow, col);
    grid.renumberRows(newRow);
    recordChange(std::make_unique<AddChange>(entry, newRow, col, previous, true));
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
    grid.renumberRows(row - 1);

    PropFlowEntry* entry = findListedEntry(model, name, owner);
    kclList* list = entry == nullptr ? nullptr : ownerList(model, owner);
    const std::size_t position = list == nullptr ? 0 : list->indexOf(entry);
    recordChange(std::make_unique<DeleteChange>(entry, std::move(cells), row, col, position,
                                                applyGeneration));
    if (entry == nullptr) return;
    // The entry itself lives on in the model; without its owner list it is neither saved
    // nor shown again, until Undo puts it back.
    if (list != nullptr) list->remove(entry);
    unsavedChanges = true;
}
