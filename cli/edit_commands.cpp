// propflow set, rename, move, remove: the dialog's Add with a typed name, clicks on the
// boxes, edits of the Name and Owner cells, and Delete, with the model's rules.

#include <functional>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/owner_words.h"
#include "cli/table_files.h"
#include "model/owner_lists.h"
#include "model/property_name_rules.h"
#include "model/transfer_rule.h"

namespace {

// The owner named by option `name`, or none after reporting a usage error.
std::optional<std::int32_t> ownerOption(const CommandLine& line, const char* name) {
    const auto owner = commandLineOwner(line.option(name));
    if (!owner) {
        report(kUsageOrIoError, std::string("--") + name + " takes comp, function, net or pin");
    }
    return owner;
}

// An on|off option: none when not given; `valid` false after a usage error (reported
// once, for the first wrong option).
std::optional<bool> switchOption(const CommandLine& line, const char* name, bool& valid) {
    if (!valid || !line.has(name)) return std::nullopt;
    const std::string value = line.option(name);
    if (value != "on" && value != "off") {
        report(kUsageOrIoError, std::string("--") + name + " takes on or off");
        valid = false;
        return std::nullopt;
    }
    return value == "on";
}

// The change `edit` makes to an entry: answers kDone, or the exit status after reporting
// why it refused.
using EntryEdit = std::function<int(TableFiles& table, PropFlowEntry& entry)>;

// Opens the table for a change (the site default is copied in only when the change is
// going to be written), runs `edit` on the entry NAME of `owner` and finishes the
// command: writes both files, or prints what a dry run would change. Reports why and
// answers the exit status when the table cannot be read, has no such entry, or `edit`
// refused.
int changeEntry(const CommandLine& line, std::int32_t owner, const EntryEdit& edit) {
    TableFiles table(line.operands[0]);
    if (const int status = table.open(!line.dryRun()); status != kDone) return status;
    const std::string& name = line.operands[1];
    PropFlowEntry* entry = findListedEntry(table.model, name, owner);
    if (entry == nullptr) {
        return report(kRefusedOrDifferent,
                      "no property " + name + " of owner " + commandLineOwnerWord(owner));
    }
    if (const int status = edit(table, *entry); status != kDone) return status;
    return table.finish(line.dryRun());
}

// The name the table would take for a typed one, or none after reporting the refusal.
// A cut name is reported as a warning and goes on.
std::optional<std::string> acceptedName(const PropertyNameForm& form) {
    if (form.refusal != NameRefusal::None) {
        report(kRefusedOrDifferent, nameRefusalMessage(form.refusal, form.name));
        return std::nullopt;
    }
    if (!form.truncationWarning.empty()) warn(form.truncationWarning);
    return form.name;
}

}  // namespace

int runSet(const CommandLine& line) {
    const auto owner = ownerOption(line, "owner");
    if (!owner) return kUsageOrIoError;
    bool valid = true;
    const std::optional<bool> drafton = switchOption(line, "drafton", valid);
    const std::optional<bool> vantrel = switchOption(line, "vantrel", valid);
    const std::optional<bool> transfer = switchOption(line, "transfer", valid);
    if (!valid) return kUsageOrIoError;
    const auto name = acceptedName(checkPropertyNameForm(line.operands[1]));
    if (!name) return kRefusedOrDifferent;

    TableFiles table(line.operands[0]);
    // The site default is copied in only when the change is going to be written.
    if (const int status = table.open(!line.dryRun()); status != kDone) return status;
    PropFlowModel& model = table.model;
    PropFlowEntry* entry = findListedEntry(model, *name, *owner);
    if (entry == nullptr) {
        const NameRefusal refusal = checkNameInTable(model, *name, *owner, false);
        if (refusal != NameRefusal::None) {
            return report(kRefusedOrDifferent, nameRefusalMessage(refusal, *name));
        }
        // As Add makes it: defined in both tools, not transferring.
        entry = model.createEntry(*name, *owner);
        entry->definedInDrafton = 1;
        entry->definedInVantrel = 1;
        entry->transfer = 0;
    }
    // A box already as asked is not clicked.
    if (drafton && *drafton != (entry->definedInDrafton != 0)) {
        setDefinedIn(*entry, DefiningTool::Drafton, *drafton);
    }
    if (vantrel && *vantrel != (entry->definedInVantrel != 0)) {
        setDefinedIn(*entry, DefiningTool::Vantrel, *vantrel);
    }
    if (transfer) {
        if (*transfer && !transferAllowed(*entry)) {
            return report(kRefusedOrDifferent,
                          "Transfer needs the property defined in both Drafton and Vantrel");
        }
        entry->transfer = *transfer ? 1 : 0;
    }
    return table.finish(line.dryRun());
}

int runRename(const CommandLine& line) {
    const auto owner = ownerOption(line, "owner");
    if (!owner) return kUsageOrIoError;
    return changeEntry(line, *owner, [&](TableFiles& table, PropFlowEntry& entry) -> int {
        const PropertyNameForm form = checkPropertyNameForm(line.operands[2]);
        if (form.name == entry.name) return kDone;
        const auto name = acceptedName(form);
        if (!name) return kRefusedOrDifferent;
        const NameRefusal refusal = checkNameInTable(table.model, *name, *owner, true);
        if (refusal != NameRefusal::None) {
            return report(kRefusedOrDifferent, nameRefusalMessage(refusal, *name));
        }
        table.model.renameEntry(&entry, *name);
        return kDone;
    });
}

int runMove(const CommandLine& line) {
    const auto owner = ownerOption(line, "owner");
    if (!owner) return kUsageOrIoError;
    const auto newOwner = ownerOption(line, "to");
    if (!newOwner) return kUsageOrIoError;
    return changeEntry(line, *owner, [&](TableFiles& table, PropFlowEntry& entry) -> int {
        if (*newOwner == *owner) return kDone;
        const NameRefusal refusal = checkOwnerMove(table.model, entry.name, *newOwner);
        if (refusal != NameRefusal::None) {
            return report(kRefusedOrDifferent, nameRefusalMessage(refusal, entry.name));
        }
        moveEntryToOwner(table.model, entry, *newOwner);
        return kDone;
    });
}

int runRemove(const CommandLine& line) {
    const auto owner = ownerOption(line, "owner");
    if (!owner) return kUsageOrIoError;
    return changeEntry(line, *owner, [](TableFiles& table, PropFlowEntry& entry) -> int {
        unlistEntry(table.model, entry);
        return kDone;
    });
}

int runWrite(const CommandLine& line) {
    TableFiles table(line.operands[0]);
    // The site default is copied in only when the change is going to be written.
    if (const int status = table.open(!line.dryRun()); status != kDone) return status;
    return table.finish(line.dryRun());
}
