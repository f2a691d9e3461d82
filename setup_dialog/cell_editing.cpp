// How edits of the Name and Owner cells and toggles of the check boxes reach the model.

#include <memory>
#include <string>
#include <vector>

#include "model/owner_lists.h"
#include "model/property_name_rules.h"
#include "model/transfer_rule.h"
#include "platform/framework/message_box.h"
#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_grid.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

namespace {

constexpr unsigned kWarning = MB_OK | MB_ICONEXCLAMATION;

void warn(const std::string& text) { AfxMessageBox(text, kWarning); }

}  // namespace

void PropertyFlowGrid::setTransferEnabled(ROWCOL row, bool enabled) {
    // A box that is so already is left alone: ticking Drafton, Vantrel and Transfer in
    // turn, as Select does, enables the same box three times.
    const CGXStyle& format = ReadFormat(row, kTransferColumn);
    if (format.HasEnabled() && format.GetEnabled() == enabled &&
        ValueIs(row, kTransferColumn, "0")) {
        return;
    }
    // Made once: Select writes one of them for most rows it ticks.
    static const CGXStyle unticked[] = {CGXStyle().SetEnabled(false).SetValue("0"),
                                        CGXStyle().SetEnabled(true).SetValue("0")};
    WriteStyle(CGXRange(row, kTransferColumn), unticked[enabled ? 1 : 0]);
}

bool PropertyFlowGrid::OnStartEditing(ROWCOL, ROWCOL) { return true; }

bool PropertyFlowGrid::OnCellEditEnded(ROWCOL row, ROWCOL col) {
    const std::string old = ReadValue(row, col);
    const std::string typed = GetEditorText();
    if (typed == old) return true;
    if (col == kNameColumn) return endNameEdit(row, old, typed);
    if (col == kOwnerColumn) return endOwnerEdit(row, old, typed);
    return true;
}

bool PropertyFlowGrid::endNameEdit(ROWCOL row, const std::string& old, const std::string& typed) {
    const CGXRange cell(row, kNameColumn);
    const auto writeName = [&](const std::string& name) {
        WriteStyle(cell, CGXStyle().SetValue(name));
    };
    const PropertyNameForm form = checkPropertyNameForm(typed);
    if (form.name == old) {
        // Writing it keeps the typed spacing out of the cell; blanks typed into the
        // unnamed row leave it empty, so the row still finds its entry.
        writeName(form.name);
        return true;
    }
    if (form.refusal != NameRefusal::None) {
        warn(nameRefusalMessage(form.refusal, form.name));
        writeName(old);
        if (form.refusal == NameRefusal::Blank) SetCurrentCell(row, kNameColumn);
        return true;
    }
    if (!form.truncationWarning.empty()) warn(form.truncationWarning);
    writeName(form.name);
    PropertyFlowSetupDialog* owner = dialog();
    if (owner == nullptr) return true;
    const std::int32_t ownerCode = cellNumber(ReadValue(row, kOwnerColumn));
    PropFlowEntry* entry = findListedEntry(owner->model, old, ownerCode);
    const NameRefusal refusal =
        checkNameInTable(owner->model, form.name, ownerCode, entry != nullptr);
    if (refusal != NameRefusal::None) {
        warn(nameRefusalMessage(refusal, form.name));
        writeName(old);
        // The grid refuses a duplicate's edit; the other refusals end it.
        return refusal != NameRefusal::Duplicate;
    }
    if (entry != nullptr) owner->model.renameEntry(entry, form.name);
    owner->recordChange(std::make_unique<RenameChange>(entry, ownerCode, old, form.name));
    return true;
}

bool PropertyFlowGrid::endOwnerEdit(ROWCOL row, const std::string& old, const std::string& typed) {
    const CGXRange cell(row, kOwnerColumn);
    const std::int32_t oldOwner = cellNumber(old);
    const std::int32_t newOwner = cellNumber(typed);
    PropertyFlowSetupDialog* owner = dialog();
    kclList* newList = owner == nullptr ? nullptr : ownerList(owner->model, newOwner);
    if (newList == nullptr) {
        // Only the four owner codes name a list; anything else would drop the entry from
        // the table, so the cell keeps its owner.
        WriteStyle(cell, CGXStyle().SetValue(old));
        return true;
    }
    const std::string rowName = ReadValue(row, kNameColumn);
    const NameRefusal refusal = checkOwnerMove(owner->model, rowName, newOwner);
    if (refusal != NameRefusal::None) {
        warn(nameRefusalMessage(refusal, rowName));
        WriteStyle(cell, CGXStyle().SetValue(old));
        // The grid refuses a duplicate's edit; a reserved name ends it, as in the Name cell.
        return refusal != NameRefusal::Duplicate;
    }
    PropFlowEntry* entry = findListedEntry(owner->model, rowName, oldOwner);
    if (entry == nullptr) {
        // A row without an entry: only the cell changes.
        owner->recordChange(std::make_unique<OwnerChange>(nullptr, rowName, old, typed, 0));
        return true;
    }
    owner->recordChange(std::make_unique<OwnerChange>(entry, rowName, old, typed,
                                                      ownerListPosition(owner->model, *entry)));
    moveEntryToOwner(owner->model, *entry, newOwner);
    return true;
}

void PropertyFlowGrid::OnCellChanged(ROWCOL row, ROWCOL col) {
    if (col != kDraftonColumn && col != kVantrelColumn && col != kTransferColumn) return;
    PropertyFlowSetupDialog* owner = dialog();
    if (owner == nullptr) return;
    RowBoxes change = owner->rowBoxesOf(row);
    // The box has just been flipped: before the click it held the other value.
    std::string& clicked = col == kDraftonColumn   ? change.cellsBefore.drafton
                           : col == kVantrelColumn ? change.cellsBefore.vantrel
                                                   : change.cellsBefore.transfer;
    clicked = clicked == "1" ? "0" : "1";
    if (change.entry != nullptr) {
        applyBoxToEntry(row, col, *change.entry);
        change.flagsAfter = flagsOf(*change.entry);
    }
    change.cellsAfter = readBoxCells(row);
    static constexpr const char* kBoxNames[] = {"Drafton box", "Vantrel box", "Transfer box"};
    BoxRows rows;
    rows.add(std::move(change));
    owner->recordChange(
        std::make_unique<BoxChange>(kBoxNames[col - kDraftonColumn], std::move(rows)));
}

void PropertyFlowGrid::applyBoxToEntry(ROWCOL row, ROWCOL col, PropFlowEntry& entry) {
    if (col == kTransferColumn) {
        entry.transfer = cellNumber(ReadValue(row, kTransferColumn)) != 0 ? 1 : 0;
        return;
    }
    const DefiningTool tool = col == kDraftonColumn ? DefiningTool::Drafton : DefiningTool::Vantrel;
    switch (setDefinedIn(entry, tool, ValueIs(row, col, "1"))) {
        case TransferBoxChange::Enable:
            setTransferEnabled(row, true);
            break;
        case TransferBoxChange::Disable:
            setTransferEnabled(row, false);
            break;
        case TransferBoxChange::None:
            break;
    }
}
