/*
 * Runs several changes as one step. Undo goes from last to first, since a later part may build on
 * an earlier one; rows are renumbered once, after all parts.
 */
#include <ranges>

#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

CompoundChange::CompoundChange(std::string name, std::vector<std::unique_ptr<TableChange>> parts)
    : name_(std::move(name)), parts_(std::move(parts)) {}

void CompoundChange::undo(PropertyFlowSetupDialog& dialog) {
    for (const auto& part : std::views::reverse(parts_)) part->undo(dialog);
    dialog.grid.numberRowsAndRedraw();
}

void CompoundChange::redo(PropertyFlowSetupDialog& dialog) {
    for (const auto& part : parts_) part->redo(dialog);
    dialog.grid.numberRowsAndRedraw();
}
