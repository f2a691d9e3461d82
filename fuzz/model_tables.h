#pragma once

// The owner lists of a model as text, to compare two models entry by entry: one line per
// listed entry, "owner name flags", owner lists in the order Pin, Function, Comp, Net.

#include <array>
#include <string>

#include "model/prop_flow_model.h"

namespace fuzz_model {

inline std::array<const kclList*, 4> ownerLists(const PropFlowModel& model) {
    return {&model.pinEntries, &model.functionEntries, &model.compEntries, &model.netEntries};
}

inline std::string entryText(const PropFlowEntry& e) {
    return std::to_string(e.owner) + " " + e.name.str() + " " + std::to_string(e.definedInDrafton) +
           std::to_string(e.definedInVantrel) + std::to_string(e.transfer) + "\n";
}

// Every entry of the owner lists for which `keep` answers true.
template <typename Keep>
std::string ownerListsText(const PropFlowModel& model, Keep keep) {
    std::string text;
    for (const kclList* list : ownerLists(model)) {
        for (kclObject* object : *list) {
            const PropFlowEntry& e = *asEntry(object);
            if (keep(e)) text += entryText(e);
        }
    }
    return text;
}

inline std::string ownerListsText(const PropFlowModel& model) {
    return ownerListsText(model, [](const PropFlowEntry&) { return true; });
}

}  // namespace fuzz_model
