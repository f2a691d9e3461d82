/*
 * Stores check box changes for many rows compactly and replays them in either direction.
 * BoxRows::add replaces each cell text by a number into a shared list of texts, and at turns the
 * numbers back into texts. BoxChange's undo and redo both go through showSide, which sets the
 * entries' flags and the grid's cells.
 */
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <string>
#include <utility>

#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

namespace {

// Sets the flags and the boxes of each row to one side of the change, the rows taken in
// the order of `indexes`. Many rows change at once, as Select changed them: the grid
// redraws once at the end.
template <class Indexes>
void showSide(PropertyFlowGrid& grid, const BoxRows& rows, Indexes indexes, bool after) {
    RowLocator locator(grid);
    // The earlier state is restored afterwards, so a caller that had already turned painting off
    // keeps it off.
    const bool painting = grid.IsPainting();
    grid.SetPainting(false);
    for (const std::size_t index : indexes) {
        const RowBoxes row = rows.at(index);
        // Flags and cells are handled apart: a row may have no entry, and an entry may have no row
        // in the grid now.
        if (row.entry != nullptr) setFlags(*row.entry, after ? row.flagsAfter : row.flagsBefore);
        if (const ROWCOL shown = locator.find(row.name, row.owner, row.row)) {
            grid.writeBoxCells(shown, after ? row.cellsAfter : row.cellsBefore);
        }
    }
    grid.SetPainting(painting);
    grid.Redraw();
}

}  // namespace

void BoxRows::add(RowBoxes row) {
    const BoxCells& before = row.cellsBefore;
    const BoxCells& after = row.cellsAfter;
    rows_.push_back(
        Row{std::move(row.name),
            row.entry,
            row.owner,
            row.row,
            {textNumber(before.drafton), textNumber(before.vantrel), textNumber(before.transfer)},
            {textNumber(after.drafton), textNumber(after.vantrel), textNumber(after.transfer)},
            before.transferEnabled,
            after.transferEnabled,
            row.flagsBefore,
            row.flagsAfter});
}

RowBoxes BoxRows::at(std::size_t index) const {
    const Row& row = rows_[index];
    return RowBoxes{row.name,
                    row.owner,
                    row.row,
                    row.entry,
                    cellsOf(row.before, row.transferEnabledBefore),
                    cellsOf(row.after, row.transferEnabledAfter),
                    row.flagsBefore,
                    row.flagsAfter};
}

std::uint32_t BoxRows::textNumber(const std::string& text) {
    // "0" and "1" are texts_[0] and texts_[1].
    if (text.size() == 1 && (text[0] == '0' || text[0] == '1')) {
        return static_cast<std::uint32_t>(text[0] - '0');
    }
    // A new text gets the current size of texts_ as its number, which is the index where push_back
    // then puts it. A text seen before keeps its number and is not stored again.
    const auto [found, added] =
        otherTexts_.try_emplace(text, static_cast<std::uint32_t>(texts_.size()));
    if (added) texts_.push_back(text);
    return found->second;
}

BoxCells BoxRows::cellsOf(const std::uint32_t (&texts)[3], bool transferEnabled) const {
    return BoxCells{texts_[texts[0]], texts_[texts[1]], texts_[texts[2]], transferEnabled};
}

BoxChange::BoxChange(std::string name, BoxRows rows)
    : name_(std::move(name)), rows_(std::move(rows)) {}

void BoxChange::undo(PropertyFlowSetupDialog& dialog) {
    // Backwards, so that a row recorded twice ends at its oldest state: for 0 to 1 and then 1 to
    // 2, undo writes 1 and then 0.
    showSide(dialog.grid, rows_,
             std::views::iota(std::size_t{0}, rows_.size()) | std::views::reverse, false);
}

void BoxChange::redo(PropertyFlowSetupDialog& dialog) {
    showSide(dialog.grid, rows_, std::views::iota(std::size_t{0}, rows_.size()), true);
}
