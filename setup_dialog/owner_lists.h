#pragma once

#include <cstdint>
#include <string_view>

#include "model/prop_flow_model.h"

// The owner list of `owner` in `model`: 1 compEntries, 2 functionEntries, 3 netEntries,
// 4 pinEntries; null for any other code, so that callers change no list for it.
kclList* ownerList(PropFlowModel& model, std::int32_t owner);

// The entry of a row: `findEntry(name, owner)` for the four owner codes; null for any
// other code, which only a damaged table brings in. Such an entry is in no owner list,
// so a row showing it must not reach the Net entry that findEntry would search.
PropFlowEntry* findListedEntry(const PropFlowModel& model, std::string_view name,
                               std::int32_t owner);

// The number at the start of a cell's text, as the grid's number cells hold them: an
// optional sign and the leading decimal digits; 0 for a text that starts with no number.
std::int32_t cellNumber(std::string_view text);

// The owner's word as the Owner cell shows it: "Comp", "Function", "Net" or "Pin"; empty
// for a code outside 1 to 4.
std::string_view ownerWord(std::int32_t owner);
