/*
 * Gives the table's editors access to a model's owner lists by owner code, and turns codes into
 * words and back. Changes are passed on to the model's own methods, which keep entries and lists
 * in step. Lookups and moves check the code first, so one outside 1 to 4 finds and moves nothing.
 */
#include "model/owner_lists.h"

#include "model/ascii_case.h"

kclList* ownerList(PropFlowModel& model, std::int32_t owner) {
    switch (owner) {
        case PropertyOwner::Comp:
            return &model.compEntries;
        case PropertyOwner::Function:
            return &model.functionEntries;
        case PropertyOwner::Net:
            return &model.netEntries;
        case PropertyOwner::Pin:
            return &model.pinEntries;
        default:
            return nullptr;
    }
}

PropFlowEntry* findListedEntry(const PropFlowModel& model, std::string_view name,
                               std::int32_t owner) {
    if (!isOwnerCode(owner)) return nullptr;
    return model.findEntry(name, owner);
}

void moveEntryToOwner(PropFlowModel& model, PropFlowEntry& entry, std::int32_t newOwner) {
    // An unknown code leaves the entry in its present list with its present owner.
    if (ownerList(model, newOwner) == nullptr) return;
    model.moveEntry(&entry, newOwner);
}

std::size_t ownerListPosition(const PropFlowModel& model, const PropFlowEntry& entry) {
    // The cast is needed because ownerList takes a model that can be changed; the list is only
    // read here.
    const kclList* list = ownerList(const_cast<PropFlowModel&>(model), entry.owner);
    return list == nullptr ? kclList::npos : list->indexOf(&entry);
}

void listEntryAt(PropFlowModel& model, PropFlowEntry& entry, std::size_t position) {
    model.listEntryAt(&entry, position);
}

void unlistEntry(PropFlowModel& model, PropFlowEntry& entry) { model.unlistEntry(&entry); }

std::string_view ownerWord(std::int32_t owner) {
    switch (owner) {
        case PropertyOwner::Comp:
            return "Comp";
        case PropertyOwner::Function:
            return "Function";
        case PropertyOwner::Net:
            return "Net";
        case PropertyOwner::Pin:
            return "Pin";
        default:
            return {};
    }
}

std::int32_t ownerOfWord(std::string_view word) {
    // Relies on the codes running without a gap from Comp to Pin. "NET" fails against codes 1 and
    // 2 and gives 3; an empty word matches none and gives 0.
    for (std::int32_t owner = PropertyOwner::Comp; owner <= PropertyOwner::Pin; ++owner) {
        if (equalsIgnoringAsciiCase(word, ownerWord(owner))) return owner;
    }
    return 0;
}
