/*
 * Sets one tool's flag at a time and clears the transfer flag whenever a flag goes off or the pair
 * is complete.
 */
#include "model/transfer_rule.h"

bool transferAllowed(const PropFlowEntry& entry) {
    return entry.definedInDrafton != 0 && entry.definedInVantrel != 0;
}

TransferBoxChange setDefinedIn(PropFlowEntry& entry, DefiningTool tool, bool defined) {
    std::int32_t& definedHere =
        tool == DefiningTool::Drafton ? entry.definedInDrafton : entry.definedInVantrel;
    const std::int32_t definedThere =
        tool == DefiningTool::Drafton ? entry.definedInVantrel : entry.definedInDrafton;
    if (!defined) {
        definedHere = 0;
        entry.transfer = 0;
        return TransferBoxChange::Disable;
    }
    definedHere = 1;
    // With the other flag at 0, transfer keeps its value and the box needs no change.
    if (definedThere == 0) return TransferBoxChange::None;
    entry.transfer = 0;
    return TransferBoxChange::Enable;
}
