// The Filter group's Apply: the grid's rows rebuilt from the model through the filters.

#include <string>
#include <vector>

#include "model/entry_filter.h"
#include "resources/resource_ids.h"
#include "setup_dialog/property_flow_setup_dialog.h"

namespace {

std::string controlText(const CWnd& dialog, int id) {
    const CWnd* control = dialog.GetDlgItem(id);
    return control == nullptr ? std::string() : control->GetWindowText();
}

}  // namespace

void PropertyFlowSetupDialog::OnApplyButton() {
    appliedFilter.namePattern = nameFilterWildcard(controlText(*this, IDC_NAME_FILTER));
    appliedFilter.ownerCode = ownerFilterCode(controlText(*this, IDC_OWNER_FILTER));
    appliedFilter.transferCode = transferFilterCode(controlText(*this, IDC_TRANSFER_FILTER));
    ++applyGeneration;
    showAppliedRows();
}

void PropertyFlowSetupDialog::showAppliedRows() {
    // The rows are rebuilt with painting off; numberRowsAndRedraw switches it on and has the grid
    // redraw once.
    grid.SetPainting(false);
    const ROWCOL rowCount = grid.GetRowCount();
    if (rowCount >= PropertyFlowGrid::kFirstDataRow) {
        grid.RemoveRows(PropertyFlowGrid::kFirstDataRow, rowCount);
    }
    // The rows are inserted at once, then filled.
    std::vector<const PropFlowEntry*> shown;
    forEachAppliedEntry([&](const PropFlowEntry& entry) {
        shown.push_back(&entry);
        return true;
    });
    ROWCOL next = PropertyFlowGrid::kFirstDataRow;
    if (!shown.empty()) grid.InsertRows(next, static_cast<ROWCOL>(shown.size()));
    for (const PropFlowEntry* entry : shown) showEntry(*entry, next++);
    grid.numberRowsAndRedraw();
}

void PropertyFlowSetupDialog::forEachAppliedEntry(
    const std::function<bool(const PropFlowEntry&)>& visit) const {
    // One pattern for the whole walk: it is the same for every entry.
    GlobPattern namePattern(appliedFilter.namePattern);
    for (const kclList* list :
         {&model.pinEntries, &model.compEntries, &model.functionEntries, &model.netEntries}) {
        for (kclObject* object : *list) {
            const PropFlowEntry& entry = *asEntry(object);
            if (entryPassesFilter(entry, namePattern, appliedFilter.ownerCode,
                                  appliedFilter.transferCode) &&
                !visit(entry)) {
                return;
            }
        }
    }
}
