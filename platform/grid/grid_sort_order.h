#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// True when `text` is a whole decimal number (an optional minus, digits, an optional
// fraction and exponent) with a finite value, which goes to `number`.
bool ParseGridNumber(std::string_view text, double& number);

// The order that sorts `values` ascending, stably: entry i of the result is the index of
// the value that goes to place i. Two numbers compare by value; every number comes
// before every text (so the order stays consistent in a column that mixes both); texts
// compare byte by byte.
std::vector<std::size_t> AscendingGridOrder(const std::vector<std::string_view>& values);
