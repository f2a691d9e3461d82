// The Filter group's Apply: the grid's rows rebuilt from the model through the filters.

#include <string>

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
    // The rows are rebuilt with painting off; renumberRows switches it on and has the grid
    // redraw once.
    grid.SetPainting(false);
    const ROWCOL rowCount = grid.GetRowCount();
    if (rowCount >= PropertyFlowGrid::kFirstDataRow) {
        grid.RemoveRows(PropertyFlowGrid::kFirstDataRow, rowCount);
    }
    // One pattern for the whole walk: it is the same for every entry.
    appliedFilter.namePattern = nameFilterWildcard(controlText(*this, IDC_NAME_FILTER));
    GlobPattern namePattern(appliedFilter.namePattern);
    const int ownerCode = ownerFilterCode(controlText(*this, IDC_OWNER_FILTER));
    const int transferCode = transferFilterCode(controlText(*this, IDC_TRANSFER_FILTER));
    appliedFilter.ownerCode = ownerCode;
    appliedFilter.transferCode = transferCode;
    ++applyGeneration;

    ROWCOL next = PropertyFlowGrid::kFirstDataRow;
    for (const kclList* list :
         {&model.pinEntries, &model.compEntries, &model.functionEntries, &model.netEntries}) {
        for (kclObject* object : *list) {
            const PropFlowEntry& entry = *asEntry(object);
            if (entryPassesFilter(entry, namePattern, ownerCode, transferCode)) {
                writeRow(entry, next++);
            }
        }
    }
    grid.renumberRows(PropertyFlowGrid::kFirstDataRow);
}
