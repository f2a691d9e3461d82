#include <ranges>

#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

BoxChange::BoxChange(std::string name, std::vector<RowBoxes> rows)
    : name_(std::move(name)), rows_(std::move(rows)) {}

void BoxChange::undo(PropertyFlowSetupDialog& dialog) {
    RowLocator rows(dialog.grid);
    for (const RowBoxes& row : std::views::reverse(rows_)) {
        if (row.entry != nullptr) setFlags(*row.entry, row.flagsBefore);
        if (const ROWCOL shown = rows.find(row.name, row.owner, row.row)) {
            dialog.grid.writeBoxCells(shown, row.cellsBefore);
        }
    }
}

void BoxChange::redo(PropertyFlowSetupDialog& dialog) {
    RowLocator rows(dialog.grid);
    for (const RowBoxes& row : rows_) {
        if (row.entry != nullptr) setFlags(*row.entry, row.flagsAfter);
        if (const ROWCOL shown = rows.find(row.name, row.owner, row.row)) {
            dialog.grid.writeBoxCells(shown, row.cellsAfter);
        }
    }
}
