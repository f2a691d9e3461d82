// Paste: rows from the clipboard added to the table or updated in it, with the rules of
// typing a name into a new row and clicking its boxes; one step for Undo.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/owner_lists.h"
#include "model/pasted_rows.h"
#include "model/property_name_rules.h"
#include "model/transfer_rule.h"
#include "platform/framework/clipboard.h"
#include "platform/framework/message_box.h"
#include "setup_dialog/property_flow_setup_dialog.h"
#include "setup_dialog/table_changes.h"

namespace {

// A pasted row that passed the checks: its entry's key and the boxes it sets.
struct CheckedRow {
    std::string name;
    std::int32_t owner = PropertyOwner::Pin;
    std::optional<bool> drafton;
    std::optional<bool> vantrel;
    std::optional<bool> transfer;
    std::string truncationWarning;
};

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The owner of a pasted Owner field: its word or its code; a missing or empty field is
// Pin, the owner of a new row. 0 for anything else.
std::int32_t pastedOwner(const std::optional<std::string>& field) {
    if (!field || field->empty()) return PropertyOwner::Pin;
    if (field->size() == 1 && (*field)[0] >= '1' && (*field)[0] <= '4') return (*field)[0] - '0';
    return ownerOfWord(*field);
}

// A pasted box: "1" ticked, "0" not, nothing when the field is missing or empty; false
// for any other text.
bool pastedBox(const std::optional<std::string>& field, std::optional<bool>& box) {
    if (!field || field->empty()) return true;
    if (*field != "1" && *field != "0") return false;
    box = *field == "1";
    return true;
}

// Why `pasted` cannot be pasted; empty when it can, with `row` filled.
std::string checkRow(const PropFlowModel& model, const PastedRow& pasted, CheckedRow& row) {
    const PropertyNameForm form = checkPropertyNameForm(pasted.name);
    if (form.refusal != NameRefusal::None) {
        return firstLine(nameRefusalMessage(form.refusal, form.name));
    }
    row.name = form.name;
    row.truncationWarning = form.truncationWarning;
    row.owner = pastedOwner(pasted.owner);
    if (row.owner == 0) return "unknown owner \"" + *pasted.owner + "\"";
    // A name the owner has already is no duplicate here: the paste updates that entry.
    const NameRefusal refusal = checkNameInTable(model, row.name, row.owner, false);
    if (refusal != NameRefusal::None) return firstLine(nameRefusalMessage(refusal, row.name));
    if (!pastedBox(pasted.drafton, row.drafton)) return "Drafton is neither 1 nor 0";
    if (!pastedBox(pasted.vantrel, row.vantrel)) return "Vantrel is neither 1 nor 0";
    if (!pastedBox(pasted.transfer, row.transfer)) return "Transfer is neither 1 nor 0";
    return {};
}

// Clicks, on `entry`, each box of the row that differs from it: Drafton, Vantrel, then
// Transfer. False when the Transfer box would have to change while it cannot be clicked
// (the entry is not defined in both tools). `toolClicked` tells whether a Defined In box
// was clicked, which decides the Transfer box's enabled state.
bool clickBoxes(PropFlowEntry& entry, const CheckedRow& row, bool& toolClicked) {
    toolClicked = false;
    if (row.drafton && *row.drafton != (entry.definedInDrafton != 0)) {
        setDefinedIn(entry, DefiningTool::Drafton, *row.drafton);
        toolClicked = true;
    }
    if (row.vantrel && *row.vantrel != (entry.definedInVantrel != 0)) {
        setDefinedIn(entry, DefiningTool::Vantrel, *row.vantrel);
        toolClicked = true;
    }
    if (row.transfer && *row.transfer != (entry.transfer != 0)) {
        if (!transferAllowed(entry)) return false;
        entry.transfer = *row.transfer ? 1 : 0;
    }
    return true;
}

// The boxes that a row written for an entry with `flags` shows.
BoxCells boxesOf(const EntryFlags& flags) {
    return {std::to_string(flags.drafton), std::to_string(flags.vantrel),
            std::to_string(flags.transfer), flags.drafton != 0 && flags.vantrel != 0};
}

constexpr const char* kTransferRefusal = "Transfer needs both Drafton and Vantrel";

// One paste: its new rows go below the current data row, as Add puts one, or after the
// last row; its updates change no row's place, so they are one change after the new
// rows. What it refused and cut is gathered for one message at the end.
class PasteRun {
  public:
    explicit PasteRun(PropertyFlowSetupDialog& dialog) : dialog_(dialog), shownRows_(dialog.grid) {
        ROWCOL current = 0;
        ROWCOL col = 0;
        PropertyFlowGrid& grid = dialog.grid;
        const bool onDataRow = grid.GetCurrentCell(current, col) &&
                               current >= PropertyFlowGrid::kFirstDataRow &&
                               current <= grid.GetRowCount();
        firstNewRow_ = onDataRow ? current + 1 : grid.GetRowCount() + 1;
        nextNewRow_ = firstNewRow_;
        // The rows as they stand before the new ones push some of them down.
        shownRows_.buildIndex();
    }

    void paste(const PastedRow& pasted) {
        const std::string where =
            "line " + std::to_string(pasted.line) + " \"" + pasted.name + "\"";
        CheckedRow row;
        if (const std::string reason = checkRow(dialog_.model, pasted, row); !reason.empty()) {
            refused_.push_back(where + ": " + reason);
            return;
        }
        PropFlowEntry* entry = findListedEntry(dialog_.model, row.name, row.owner);
        // The boxes are clicked on a trial entry first, so that a refused row changes
        // nothing. A new row starts as Add makes one.
        PropFlowEntry trial;
        setFlags(trial, entry != nullptr ? flagsOf(*entry) : EntryFlags{1, 1, 0});
        bool toolClicked = false;
        if (!clickBoxes(trial, row, toolClicked)) {
            refused_.push_back(where + ": " + kTransferRefusal);
            return;
        }
        if (!row.truncationWarning.empty()) {
            truncated_.push_back(where + " as \"" + row.name + "\"");
        }
        if (entry == nullptr) {
            add(row, flagsOf(trial));
        } else if (flagsOf(trial) != flagsOf(*entry)) {
            update(*entry, flagsOf(trial), toolClicked);
        }
    }

    // Keeps the paste as one step for Undo; false when it changed nothing.
    bool record() {
        if (!updates_.empty()) {
            parts_.push_back(std::make_unique<BoxChange>("paste", std::move(updates_)));
        }
        if (nextNewRow_ != firstNewRow_) dialog_.grid.numberRowsAndRedraw();
        if (parts_.empty()) return false;
        dialog_.recordChange(std::make_unique<CompoundChange>("paste", std::move(parts_)));
        return true;
    }

    // The message about refused and cut rows; empty when there were none.
    std::string report() const {
        std::string text;
        if (!refused_.empty()) {
            text += "These rows were not pasted:";
            for (const std::string& line : refused_) text += "\n" + line;
        }
        if (!truncated_.empty()) {
            if (!text.empty()) text += "\n\n";
            text += "Property names should not exceed 32 characters. These were cut:";
            for (const std::string& line : truncated_) text += "\n" + line;
        }
        return text;
    }

  private:
    void add(const CheckedRow& row, const EntryFlags& flags) {
        PropFlowEntry* entry = dialog_.model.newEntry();
        entry->name = row.name;
        entry->owner = row.owner;
        setFlags(*entry, flags);
        listEntryAt(dialog_.model, *entry, kclList::npos);
        dialog_.writeRow(*entry, nextNewRow_);
        parts_.push_back(std::make_unique<AddChange>(
            entry, nextNewRow_, PropertyFlowGrid::kNameColumn, AddChange::CurrentCell{}, false));
        newRows_[entry] = nextNewRow_++;
    }

    void update(PropFlowEntry& entry, const EntryFlags& flags, bool toolClicked) {
        RowBoxes boxes{entry.name.str(), entry.owner, rowOf(entry), &entry, {}, {},
                       flagsOf(entry),   flags};
        setFlags(entry, flags);
        if (boxes.row != 0) {
            boxes.cellsBefore = dialog_.grid.readBoxCells(boxes.row);
            boxes.cellsAfter = boxesOf(flags);
            // Only a click on a Defined In box changes whether Transfer can be clicked.
            if (!toolClicked) boxes.cellsAfter.transferEnabled = boxes.cellsBefore.transferEnabled;
            dialog_.grid.writeBoxCells(boxes.row, boxes.cellsAfter);
        } else {
            // Hidden by the filter: should a later Apply show it, the row is written
            // from the entry, as these cells say.
            boxes.cellsBefore = boxesOf(boxes.flagsBefore);
            boxes.cellsAfter = boxesOf(flags);
        }
        updates_.add(boxes);
    }

    // The row that shows `entry` now: one of the new rows, or one found before them,
    // moved down when it stood below them.
    ROWCOL rowOf(const PropFlowEntry& entry) {
        if (const auto added = newRows_.find(&entry); added != newRows_.end()) {
            return added->second;
        }
        const ROWCOL row = shownRows_.find(entry.name, entry.owner, 0);
        return row >= firstNewRow_ ? row + (nextNewRow_ - firstNewRow_) : row;
    }

    PropertyFlowSetupDialog& dialog_;
    RowLocator shownRows_;
    ROWCOL firstNewRow_ = 0;
    ROWCOL nextNewRow_ = 0;
    // The row of each entry this paste added; later rows go below, so none moves.
    std::unordered_map<const PropFlowEntry*, ROWCOL> newRows_;
    std::vector<std::unique_ptr<TableChange>> parts_;
    BoxRows updates_;
    std::vector<std::string> refused_;
    std::vector<std::string> truncated_;
};

}  // namespace

void PropertyFlowSetupDialog::OnPasteCommand() {
    if (grid.IsEditing()) return;
    std::string text;
    if (!GetClipboardText(text)) return;
    const std::vector<PastedRow> pastedRows = parsePastedRows(text);
    if (pastedRows.empty()) return;
    PasteRun run(*this);
    for (const PastedRow& pasted : pastedRows) run.paste(pasted);
    if (run.record()) historyUsed_ = true;
    const std::string report = run.report();
    if (!report.empty()) AfxMessageBox(report, MB_OK | MB_ICONEXCLAMATION);
}
