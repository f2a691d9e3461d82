#include <ranges>
#include <utility>

#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

namespace {

// Sets the flags and the boxes of each row to one side of the change. Many
// rows change at once, as Select changed them: the grid redraws once at the end.
template <class Rows, class Side>
void showSide(PropertyFlowGrid& grid, const Rows& rows, Side side) {
    RowLocator locator(grid);
    const bool painting = grid.IsPainting();
    grid.SetPainting(false);
    for (const RowBoxes& row : rows) {
        const auto [flags, cells] = side(row);
        if (row.entry != nullptr) setFlags(*row.entry, flags);
        if (const ROWCOL shown = locator.find(row.name, row.owner, row.row)) {
            grid.writeBoxCells(shown, cells);
        }
    }
    grid.SetPainting(painting);
    grid.Redraw();
}

}  // namespace

BoxChange::BoxChange(std::string name, std::vector<RowBoxes> rows)
    : name_(std::move(name)), rows_(std::move(rows)) {}

void BoxChange::undo(PropertyFlowSetupDialog& dialog) {
    showSide(dialog.grid, std::views::reverse(rows_), [](const RowBoxes& row) {
        return std::pair{row.flagsBefore, row.cellsBefore};
    });
}

void BoxChange::redo(PropertyFlowSetupDialog& dialog) {
    showSide(dialog.grid, rows_, [](const RowBoxes& row) {
        return std::pair{row.flagsAfter, row.cellsAfter};
    });
}
