#pragma once

#include <cstddef>
#include <string_view>

// Whether `a` and `b` are equal when the ASCII letters A-Z and a-z are taken as equal;
// every other byte must match exactly. Inline: the name indexes and the reserved-name
// test ask it for every name an import reads.
inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}
