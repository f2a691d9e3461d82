/*
 * Undo and redo share one path, rename, with the two names swapped: it renames the entry in the
 * model, then rewrites the Name cell of the row that still shows the name being replaced.
 */
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

RenameChange::RenameChange(PropFlowEntry* entry, std::int32_t owner, std::string oldName,
                           std::string newName)
    : entry_(entry), owner_(owner), oldName_(std::move(oldName)), newName_(std::move(newName)) {}

void RenameChange::undo(PropertyFlowSetupDialog& dialog) { rename(dialog, newName_, oldName_); }

void RenameChange::redo(PropertyFlowSetupDialog& dialog) { rename(dialog, oldName_, newName_); }

void RenameChange::rename(PropertyFlowSetupDialog& dialog, const std::string& from,
                          const std::string& to) {
    if (entry_ != nullptr) dialog.model.renameEntry(entry_, to);
    const ROWCOL row = dialog.grid.findRow(from, owner_);
    // Row 0 means no row shows it, as after a filtering Apply.
    if (row != 0) {
        dialog.grid.WriteStyle(CGXRange(row, PropertyFlowGrid::kNameColumn),
                               CGXStyle().SetValue(to));
    }
}
