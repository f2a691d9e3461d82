#pragma once

#include <cstddef>
#include <string_view>

// `c` with A-Z made a-z; every other byte as it is.
inline char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are equal when the ASCII letters A-Z and a-z are taken as equal;
// every other byte must match exactly. Inline: the name indexes and the reserved-name
// test ask it for every name an import reads.
inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}
