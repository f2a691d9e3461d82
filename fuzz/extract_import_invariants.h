#pragma once

#include <cstddef>
#include <string>

#include "model/prop_flow_model.h"
#include "model/storable_name.h"

// What any model must satisfy after extract control text of `textSize` bytes was read
// into an empty one, whatever the bytes were. Answers the first broken rule, or "" when
// all hold.
inline const kclList& ownerListOf(const PropFlowModel& model, std::int32_t owner) {
    switch (owner) {
        case PropertyOwner::Pin:
            return model.pinEntries;
        case PropertyOwner::Function:
            return model.functionEntries;
        case PropertyOwner::Comp:
            return model.compEntries;
        default:
            return model.netEntries;
    }
}

inline std::string extractImportProblem(const PropFlowModel& model, std::size_t textSize) {
    if (model.transferEntries.count() + model.nonTransferEntries.count() != 0) {
        return "an imported entry in a load-order list";
    }
    std::size_t entries = 0;
    for (const kclList* list :
         {&model.pinEntries, &model.functionEntries, &model.compEntries, &model.netEntries}) {
        for (kclObject* object : *list) {
            const PropFlowEntry& e = *asEntry(object);
            ++entries;
            if (e.owner < 1 || e.owner > 4 || &ownerListOf(model, e.owner) != list) {
                return "an entry in another owner's list";
            }
            if (e.definedInDrafton != 1 || e.definedInVantrel != 1 || e.transfer != 1) {
                return "an imported entry without all three flags";
            }
            if (e.name.empty() || e.name.size() > 49) return "a name that fits no token";
            if (e.name.view().find_first_of(" \n") != std::string_view::npos) {
                return "a name holding a blank or line break";
            }
            if (!isStorableName(e.name)) return "a name the table cannot hold";
            if (model.findEntry(e.name, e.owner) != &e) return "a name imported twice";
        }
    }
    // Each entry needs a line of its own: at least one character and a line break.
    if (entries * 2 > textSize + 1) return "more entries than the text can hold";
    return "";
}
