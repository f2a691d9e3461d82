// How edits of the Name and Owner cells and toggles of the check boxes reach the model.

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/message_box.h"
#include "platform/framework/text.h"
#include "setup_dialog/owner_lists.h"
#include "setup_dialog/property_flow_grid.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

namespace {

constexpr unsigned kWarning = MB_OK | MB_ICONEXCLAMATION;

void warn(const std::string& text) { AfxMessageBox(text, kWarning); }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

bool PropertyFlowGrid::isValidPropertyName(std::string_view name) {
    if (name.empty()) return false;
    const char first = name.front();
    const bool startsWithLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    return startsWithLetter && name.find_first_not_of(propertyNameCharacters) == name.npos;
}

void PropertyFlowGrid::setTransferEnabled(ROWCOL row, bool enabled) {
    CGXStyle style = ReadStyle(row, kTransferColumn);
    style.SetEnabled(enabled);
    WriteStyle(CGXRange(row, kTransferColumn), style);
    WriteInteger(CGXRange(row, kTransferColumn), 0);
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
    std::string newName = ToUpperAscii(TrimText(typed));
    if (newName == old) {
        // Writing it keeps the typed spacing out of the cell; blanks typed into the
        // unnamed row leave it empty, so the row still finds its entry.
        writeName(newName);
        return true;
    }
    if (newName.empty()) {
        warn("Blank property names not allowed");
        writeName(old);
        SetCurrentCell(row, kNameColumn);
        return true;
    }
    if (!isValidPropertyName(newName)) {
        warn("Illegal characters found in property name " + quoted(newName) +
             "\nProperty names should begin with letter and include\n"
             "only letters,digits and underscore. This property is not added.");
        writeName(old);
        return true;
    }
    if (newName.size() > maxPropertyNameLength) {
        const std::string truncated = newName.substr(0, maxPropertyNameLength);
        warn("Property names should not exceed 32 characters.\nTruncating " + quoted(newName) +
             " to.\n" + quoted(truncated));
        newName = truncated;
    }
    writeName(newName);
    PropertyFlowSetupDialog* owner = dialog();
    if (owner == nullptr) return true;
    const std::int32_t ownerCode = cellNumber(ReadValue(row, kOwnerColumn));
    if (owner->model.isReserved(newName, ownerCode)) {
        warn("Ignoring reserved Property.");
        writeName(old);
        return true;
    }
    PropFlowEntry* entry = findListedEntry(owner->model, old, ownerCode);
    if (entry != nullptr) {
        if (findListedEntry(owner->model, newName, ownerCode) != nullptr) {
            warn("Ignoring duplicate property");
            writeName(old);
            return false;
        }
        entry->name = newName;
    }
    // A name cut back to the old one changed nothing.
    if (newName != old) {
        owner->recordChange(std::make_unique<RenameChange>(entry, ownerCode, old, newName));
    }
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
    if (findListedEntry(owner->model, rowName, newOwner) != nullptr) {
        warn("Ignoring duplicate property");
        WriteStyle(cell, CGXStyle().SetValue(old));
        return false;
    }
    PropFlowEntry* entry = findListedEntry(owner->model, rowName, oldOwner);
    if (entry == nullptr) {
        // A row without an entry: only the cell changes.
        owner->recordChange(std::make_unique<OwnerChange>(nullptr, rowName, old, typed, 0));
        return true;
    }
    kclList* oldList = ownerList(owner->model, oldOwner);
    owner->recordChange(
        std::make_unique<OwnerChange>(entry, rowName, old, typed, oldList->indexOf(entry)));
    oldList->remove(entry);
    entry->owner = newOwner;
    newList->append(entry);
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
    change.cellsAfter = readRowCells(row).boxes;
    static constexpr const char* kBoxNames[] = {"Drafton box", "Vantrel box", "Transfer box"};
    std::vector<RowBoxes> rows;
    rows.push_back(std::move(change));
    owner->recordChange(
        std::make_unique<BoxChange>(kBoxNames[col - kDraftonColumn], std::move(rows)));
}

void PropertyFlowGrid::applyBoxToEntry(ROWCOL row, ROWCOL col, PropFlowEntry& entry) {
    if (col == kTransferColumn) {
        entry.transfer = cellNumber(ReadValue(row, kTransferColumn)) != 0 ? 1 : 0;
        return;
    }
    const ROWCOL otherCol = col == kDraftonColumn ? kVantrelColumn : kDraftonColumn;
    std::int32_t& definedHere =
        col == kDraftonColumn ? entry.definedInDrafton : entry.definedInVantrel;
    if (ReadValue(row, col) == "1") {
        definedHere = 1;
        if (ReadValue(row, otherCol) == "1") {
            setTransferEnabled(row, true);
            // The box has just been unticked; the entry must say the same, also when the
            // box was already ticked (Select on a ticked box).
            entry.transfer = 0;
        }
    } else {
        definedHere = 0;
        entry.transfer = 0;
        setTransferEnabled(row, false);
    }
}
