#include "model/owner_lists.h"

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
    if (owner < PropertyOwner::Comp || owner > PropertyOwner::Pin) return nullptr;
    return model.findEntry(name, owner);
}

void moveEntryToOwner(PropFlowModel& model, PropFlowEntry& entry, std::int32_t newOwner) {
    if (ownerList(model, newOwner) == nullptr) return;
    model.moveEntry(&entry, newOwner);
}

void unlistEntry(PropFlowModel& model, PropFlowEntry& entry) { model.unlistEntry(&entry); }
