#pragma once

#include <cstdint>
#include <string_view>

// The number at the start of a cell's text, as the grid's number cells hold them: an
// optional sign and the leading decimal digits; 0 for a text that starts with no number.
std::int32_t cellNumber(std::string_view text);
