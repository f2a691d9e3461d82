#pragma once

#include <cstdint>
#include <string_view>

#include "model/prop_flow_model.h"

// The owner lists as the table's editors (the dialog and the command line) see them.

// The owner list of `owner` in `model`: 1 compEntries, 2 functionEntries, 3 netEntries,
// 4 pinEntries; null for any other code, so that callers change no list for it.
kclList* ownerList(PropFlowModel& model, std::int32_t owner);

// The entry of a name and owner: `findEntry(name, owner)` for the four owner codes; null
// for any other code, which only a damaged table brings in. Such an entry is in no owner
// list, so a row showing it must not reach the Net entry that findEntry would search.
PropFlowEntry* findListedEntry(const PropFlowModel& model, std::string_view name,
                               std::int32_t owner);

// Moves `entry` from its owner's list to the end of the list of `newOwner` (1 to 4) and
// sets its owner. The caller has checked the move with checkOwnerMove.
void moveEntryToOwner(PropFlowModel& model, PropFlowEntry& entry, std::int32_t newOwner);

// Takes `entry` out of its owner's list, as Delete does. The entry itself lives on in the
// model; without its owner list it is neither saved nor shown again.
void unlistEntry(PropFlowModel& model, PropFlowEntry& entry);
