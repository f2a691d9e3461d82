#pragma once

#include <cstdint>
#include <string_view>

#include "model/prop_flow_model.h"

// The owner list of `owner` in `model`: 1 compEntries, 2 functionEntries, 3 netEntries,
// 4 pinEntries; null for any other code, so that callers change no list for it.
kclList* ownerList(PropFlowModel& model, std::int32_t owner);

// The number at the start of a cell's text, as the grid's number cells hold them: an
// optional sign and the leading decimal digits; 0 for a text that starts with no number.
std::int32_t cellNumber(std::string_view text);
