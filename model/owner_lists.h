#pragma once

#include <cstddef>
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

// Where `entry` stands in its owner's list (0 first); kclList::npos when it is not
// listed there.
std::size_t ownerListPosition(const PropFlowModel& model, const PropFlowEntry& entry);

// Puts `entry` into its owner's list at `position` (npos or past the end: last), where an
// undone Delete or owner move brings it back. A code outside 1 to 4 lists it nowhere.
void listEntryAt(PropFlowModel& model, PropFlowEntry& entry, std::size_t position);

// Takes `entry` out of its owner's list, as Delete does. The entry itself lives on in the
// model; without its owner list it is neither saved nor shown again.
void unlistEntry(PropFlowModel& model, PropFlowEntry& entry);

// The owner's word as the Owner cell shows it: "Comp", "Function", "Net" or "Pin"; empty
// for a code outside 1 to 4.
std::string_view ownerWord(std::int32_t owner);

// The owner code of an owner's word ("Comp", "Function", "Net", "Pin", ASCII case
// ignored); 0 for any other text.
std::int32_t ownerOfWord(std::string_view word);
