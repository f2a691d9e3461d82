// Rows as the history's changes find, read and write them.

#include <string>

#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_grid.h"

namespace {

// The owner comes first because its digits hold no tab: the first tab ends it whatever the name
// contains, so different keys never collide. Owner 2 and name A1 give 2, a tab, A1.
std::string rowKey(std::string_view name, std::int32_t owner) {
    return std::to_string(owner) + '\t' + std::string(name);
}

}  // namespace

// The range is checked before the cells are read, so a hint left past the end by removed rows
// answers false.
bool PropertyFlowGrid::rowShows(ROWCOL row, std::string_view name, std::int32_t owner) const {
    return row >= kFirstDataRow && row <= GetRowCount() && ReadValue(row, kNameColumn) == name &&
           cellNumber(ReadValue(row, kOwnerColumn)) == owner;
}

ROWCOL PropertyFlowGrid::findRow(std::string_view name, std::int32_t owner) const {
    const ROWCOL rowCount = GetRowCount();
    for (ROWCOL row = kFirstDataRow; row <= rowCount; ++row) {
        if (rowShows(row, name, owner)) return row;
    }
    // 0 can stand for no match because data rows start above it.
    return 0;
}

RowCells PropertyFlowGrid::readRowCells(ROWCOL row) const {
    return RowCells{ReadValue(row, kNameColumn), ReadValue(row, kOwnerColumn), readBoxCells(row)};
}

BoxCells PropertyFlowGrid::readBoxCells(ROWCOL row) const {
    return BoxCells{ReadValue(row, kDraftonColumn), ReadValue(row, kVantrelColumn),
                    ReadValue(row, kTransferColumn), ReadFormat(row, kTransferColumn).GetEnabled()};
}

void PropertyFlowGrid::writeBoxCells(ROWCOL row, const BoxCells& boxes) {
    WriteStyle(CGXRange(row, kDraftonColumn), CGXStyle().SetValue(boxes.drafton));
    WriteStyle(CGXRange(row, kVantrelColumn), CGXStyle().SetValue(boxes.vantrel));
    WriteStyle(CGXRange(row, kTransferColumn),
               CGXStyle().SetEnabled(boxes.transferEnabled).SetValue(boxes.transfer));
}

void RowLocator::buildIndex() {
    // An index already made is kept as it is, so rows moved later are not seen: the caller has to
    // correct for them.
    if (index_) return;
    index_.emplace();
    for (ROWCOL row = PropertyFlowGrid::kFirstDataRow; row <= grid_.GetRowCount(); ++row) {
        const std::string name = grid_.ReadValue(row, PropertyFlowGrid::kNameColumn);
        const std::int32_t owner = cellNumber(grid_.ReadValue(row, PropertyFlowGrid::kOwnerColumn));
        // The first row of a key wins, as findRow finds it.
        index_->emplace(rowKey(name, owner), row);
    }
}

ROWCOL RowLocator::find(std::string_view name, std::int32_t owner, ROWCOL hint) {
    // The hint is checked against the cells as they are now, so an outdated one costs only the
    // index lookup.
    if (hint != 0 && grid_.rowShows(hint, name, owner)) return hint;
    buildIndex();
    const auto found = index_->find(rowKey(name, owner));
    return found == index_->end() ? 0 : found->second;
}
