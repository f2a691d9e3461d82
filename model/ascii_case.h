#pragma once

#include <string_view>

// Whether `a` and `b` are equal when the ASCII letters A-Z and a-z are taken as equal;
// every other byte must match exactly.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);
