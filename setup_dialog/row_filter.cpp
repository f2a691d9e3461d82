// The Filter group's Apply: the grid's rows rebuilt from the model through the filters.

#include <string>

#include "platform/framework/text.h"
#include "resources/resource_ids.h"
#include "setup_dialog/property_flow_setup_dialog.h"

namespace {

int ownerFilterCode(const std::string& text) {
    if (text == "All") return PropertyFlowSetupDialog::filterAny;
    if (text == "Comp") return PropertyOwner::Comp;
    if (text == "Function") return PropertyOwner::Function;
    if (text == "Net") return PropertyOwner::Net;
    if (text == "Pin") return PropertyOwner::Pin;
    return PropertyFlowSetupDialog::filterNone;
}

int transferFilterCode(const std::string& text) {
    if (text == "All") return PropertyFlowSetupDialog::filterAny;
    if (text == "Transfer") return 1;
    if (text == "Non-Transfer") return 0;
    return PropertyFlowSetupDialog::filterNone;
}

std::string controlText(const CWnd& dialog, int id) {
    const CWnd* control = dialog.GetDlgItem(id);
    return control == nullptr ? std::string() : control->GetWindowText();
}

}  // namespace

bool PropertyFlowSetupDialog::entryPassesFilter(const PropFlowEntry& entry,
                                                GlobPattern& namePattern, int ownerCode,
                                                int transferCode) {
    if (ownerCode == filterNone || transferCode == filterNone) return false;
    if (namePattern.matches(entry.name.c_str()) == 0) return false;
    if (ownerCode != filterAny && ownerCode != entry.owner) return false;
    if (transferCode != filterAny && transferCode != entry.transfer) return false;
    return true;
}

void PropertyFlowSetupDialog::OnApplyButton() {
    const ROWCOL rowCount = grid.GetRowCount();
    if (rowCount >= PropertyFlowGrid::kFirstDataRow) {
        grid.RemoveRows(PropertyFlowGrid::kFirstDataRow, rowCount);
    }
    // One pattern for the whole walk: it is the same for every entry.
    appliedFilter.namePattern = ToUpperAscii(controlText(*this, IDC_NAME_FILTER)) + "*";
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
