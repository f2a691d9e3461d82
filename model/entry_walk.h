#pragma once

#include "model/prop_flow_entry.h"
#include "platform/kcl/kcl_list.h"

// Hands every entry of `list` to `visit`, first to last, while asking the memory for the
// entries a few places ahead: a walk over a large table that does little per entry
// would otherwise wait for each entry to come from memory in turn. Stops when `visit`
// answers false, and answers whether it never did.
template <class Visit>
bool visitEntries(const kclList& list, Visit&& visit) {
    constexpr int entriesAhead = 8;
    const kclList::const_iterator end = list.end();
    kclList::const_iterator ahead = list.begin();
    for (int i = 0; i < entriesAhead && ahead != end; ++i) ++ahead;
    for (kclObject* object : list) {
        if (ahead != end) {
            // An entry may straddle two cache lines: both are asked for.
            const auto* bytes = reinterpret_cast<const char*>(*ahead);
            __builtin_prefetch(bytes);
            __builtin_prefetch(bytes + sizeof(PropFlowEntry) - 1);
            ++ahead;
        }
        if (!visit(*asEntry(object))) return false;
    }
    return true;
}
