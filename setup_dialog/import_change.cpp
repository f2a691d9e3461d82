/*
 * Turns one finished import into a single step that can be undone and redone. Start notes the
 * length of each owner list and the flags of their entries before the import, then the grid's rows
 * and current cell once names have come in. finish compares the model with those notes after the
 * filter has been applied again and keeps the difference. undo and redo replay that difference on
 * the model, then bring the grid in step with it.
 */
#include <ranges>

#include "model/owner_lists.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

namespace {

std::vector<RowCells> readRows(const PropertyFlowGrid& grid) {
    std::vector<RowCells> rows;
    for (ROWCOL row = PropertyFlowGrid::kFirstDataRow; row <= grid.GetRowCount(); ++row) {
        rows.push_back(grid.readRowCells(row));
    }
    return rows;
}

AddChange::CurrentCell currentCellOf(const PropertyFlowGrid& grid) {
    AddChange::CurrentCell current;
    current.exists = grid.GetCurrentCell(current.row, current.col);
    return current;
}

// The owner lists in the order of their codes 1 to 4.
std::vector<kclList*> ownerLists(PropFlowModel& model) {
    std::vector<kclList*> lists;
    for (std::int32_t owner = PropertyOwner::Comp; owner <= PropertyOwner::Pin; ++owner) {
        lists.push_back(ownerList(model, owner));
    }
    return lists;
}

}  // namespace

// Must run before the import touches the model: finish can tell new entries from old ones by these
// counts alone.
ImportChange::Start::Start(PropertyFlowSetupDialog& dialog) {
    for (const kclList* list : ownerLists(dialog.model)) {
        listCounts_.push_back(list->count());
        for (kclObject* object : *list) {
            PropFlowEntry* entry = asEntry(object);
            flags_.emplace_back(entry, flagsOf(*entry));
        }
    }
}

// Called between the import and the new Apply, while the grid still shows the rows that undo has
// to bring back.
void ImportChange::Start::keepRows(const PropertyFlowSetupDialog& dialog) {
    rows_ = readRows(dialog.grid);
    current_ = currentCellOf(dialog.grid);
}

std::unique_ptr<ImportChange> ImportChange::Start::finish(PropertyFlowSetupDialog& dialog) {
    if (!rows_) return nullptr;
    std::unique_ptr<ImportChange> change(new ImportChange);
    // An import only appends entries and sets flags: what stands past the old end of a
    // list is new.
    const std::vector<kclList*> lists = ownerLists(dialog.model);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        std::size_t position = 0;
        for (kclObject* object : *lists[i]) {
            // With an old count of 3, positions 0 to 2 are passed over and position 3 is the first
            // entry taken as added.
            if (position++ >= listCounts_[i]) change->added_.push_back(asEntry(object));
        }
    }
    for (const auto& [entry, before] : flags_) {
        if (flagsOf(*entry) != before) change->changed_.push_back({entry, before, flagsOf(*entry)});
    }
    if (change->added_.empty() && change->changed_.empty()) return nullptr;
    change->rowsBefore_ = std::move(*rows_);
    change->currentBefore_ = current_;
    change->generationAfter_ = dialog.applyGeneration;
    return change;
}

void ImportChange::undo(PropertyFlowSetupDialog& dialog) {
    for (const FlagChange& flags : changed_) setFlags(*flags.entry, flags.before);
    // Last in, first out; redo appends in forward order, so the entries come back in the order the
    // import gave them.
    for (PropFlowEntry* entry : std::views::reverse(added_)) {
        unlistEntry(dialog.model, *entry);
    }
    if (dialog.applyGeneration != generationAfter_) {
        // The rows have been applied again since: the import never made, they would show
        // the table through that filter.
        dialog.showAppliedRows();
        return;
    }
    PropertyFlowGrid& grid = dialog.grid;
    // As Apply rebuilds: painting off first, one redraw at the end.
    grid.SetPainting(false);
    const ROWCOL rowCount = grid.GetRowCount();
    if (rowCount >= PropertyFlowGrid::kFirstDataRow) {
        grid.RemoveRows(PropertyFlowGrid::kFirstDataRow, rowCount);
    }
    ROWCOL row = PropertyFlowGrid::kFirstDataRow;
    if (!rowsBefore_.empty()) grid.InsertRows(row, static_cast<ROWCOL>(rowsBefore_.size()));
    for (const RowCells& cells : rowsBefore_) dialog.showRowCells(cells, row++);
    // A current cell kept below the rows now present is not set again.
    if (currentBefore_.exists && currentBefore_.row <= grid.GetRowCount()) {
        grid.SetCurrentCell(currentBefore_.row, currentBefore_.col);
    }
    grid.numberRowsAndRedraw();
}

void ImportChange::redo(PropertyFlowSetupDialog& dialog) {
    // The grid may show other rows than before the first import, so the next undo needs a fresh
    // picture of it.
    rowsBefore_ = readRows(dialog.grid);
    currentBefore_ = currentCellOf(dialog.grid);
    for (PropFlowEntry* entry : added_) {
        listEntryAt(dialog.model, *entry, kclList::npos);
    }
    for (const FlagChange& flags : changed_) setFlags(*flags.entry, flags.after);
    dialog.showAppliedRows();
    // Read after showAppliedRows, so that an undo straight after this redo finds the generations
    // equal and restores the kept rows.
    generationAfter_ = dialog.applyGeneration;
}
