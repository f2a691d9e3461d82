/*
 * Undoes and redoes an owner edit, in the model and in the grid. The row is searched for each time
 * by its name and the owner it shows at that moment, because its number may have changed since the
 * edit.
 */
#include "model/owner_lists.h"
#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

OwnerChange::OwnerChange(PropFlowEntry* entry, std::string rowName, std::string oldText,
                         std::string newText, std::size_t oldPosition)
    : entry_(entry),
      rowName_(std::move(rowName)),
      oldText_(std::move(oldText)),
      newText_(std::move(newText)),
      oldPosition_(oldPosition) {}

void OwnerChange::undo(PropertyFlowSetupDialog& dialog) {
    const std::int32_t oldOwner = cellNumber(oldText_);
    const std::int32_t newOwner = cellNumber(newText_);
    if (entry_ != nullptr) {
        // The entry leaves its list under the new owner and is listed again under the old one, so
        // owner and list agree.
        unlistEntry(dialog.model, *entry_);
        entry_->owner = oldOwner;
        // Back where it stood, not at the end: the table is as before the edit.
        listEntryAt(dialog.model, *entry_, oldPosition_);
    }
    const ROWCOL row = dialog.grid.findRow(rowName_, newOwner);
    // 0 means that no row shows the pair, for example behind a filter; the model has changed all
    // the same.
    if (row != 0) {
        dialog.grid.WriteStyle(CGXRange(row, PropertyFlowGrid::kOwnerColumn),
                               CGXStyle().SetValue(oldText_));
    }
}

void OwnerChange::redo(PropertyFlowSetupDialog& dialog) {
    const std::int32_t oldOwner = cellNumber(oldText_);
    const std::int32_t newOwner = cellNumber(newText_);
    if (entry_ != nullptr) {
        moveEntryToOwner(dialog.model, *entry_, newOwner);
    }
    const ROWCOL row = dialog.grid.findRow(rowName_, oldOwner);
    if (row != 0) {
        dialog.grid.WriteStyle(CGXRange(row, PropertyFlowGrid::kOwnerColumn),
                               CGXStyle().SetValue(newText_));
    }
}
