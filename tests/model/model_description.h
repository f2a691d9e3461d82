#pragma once

#include <string>

#include "model/prop_flow_model.h"

// The model's lists as one line of text, so that a test can state a whole expected
// model: each list in brackets; an entry as name/owner/drafton/vantrel/transfer, with
// /winningValue/type added when either is not 0.
inline std::string describeList(const char* label, const kclList& list) {
    std::string text = std::string(label) + "=[";
    bool first = true;
    for (kclObject* object : list) {
        const PropFlowEntry& e = *asEntry(object);
        if (!first) text += ' ';
        first = false;
        text += e.name.str() + "/" + std::to_string(e.owner) + "/" +
                std::to_string(e.definedInDrafton) + "/" + std::to_string(e.definedInVantrel) +
                "/" + std::to_string(e.transfer);
        if (e.winningValue != 0 || e.type != 0) {
            text += "/" + std::to_string(e.winningValue) + "/" + std::to_string(e.type);
        }
    }
    return text + "]";
}

inline std::string describe(const PropFlowModel& model) {
    return describeList("transfer", model.transferEntries) + " " +
           describeList("other", model.nonTransferEntries) + " " +
           describeList("pin", model.pinEntries) + " " +
           describeList("function", model.functionEntries) + " " +
           describeList("comp", model.compEntries) + " " + describeList("net", model.netEntries);
}
