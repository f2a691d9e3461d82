#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// `c` with A-Z made a-z; every other byte as it is.
inline char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// lowerAscii of each of the eight bytes of `bytes` at once.
inline std::uint64_t lowerAscii8(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    // Adding to the low seven bits of a byte sets its high bit from a threshold on, and
    // never carries into the next byte.
    const std::uint64_t low7 = bytes & ~highBits;
    const std::uint64_t fromA = low7 + (0x80 - 'A') * ones;
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * ones;
    const std::uint64_t upper = (fromA ^ pastZ) & ~bytes & highBits;
    return bytes | (upper >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

// Up to eight bytes of `text` from `at`, the missing ones zero. A short tail is read
// with the bytes before it when there are such, so that no copy of variable length is
// needed.
inline std::uint64_t loadUpTo8(std::string_view text, std::size_t at) {
    std::uint64_t bytes = 0;
    const std::size_t left = text.size() - at;
    if (left >= 8) {
        std::memcpy(&bytes, text.data() + at, 8);
    } else if (text.size() >= 8) {
        std::memcpy(&bytes, text.data() + text.size() - 8, 8);
        const unsigned before = static_cast<unsigned>(8 - left) * 8;  // bits read twice
        bytes = std::endian::native == std::endian::little ? bytes >> before : bytes << before;
    } else {
        for (std::size_t i = 0; i < left; ++i) {
            bytes = bytes << 8 | static_cast<unsigned char>(text[at + i]);
        }
    }
    return bytes;
}

// Whether `a` and `b` are equal when the ASCII letters A-Z and a-z are taken as equal;
// every other byte must match exactly. Inline and eight bytes at a time: the name
// indexes and the reserved-name test ask it for every name an import reads.
inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t at = 0; at < a.size(); at += 8) {
        if (lowerAscii8(loadUpTo8(a, at)) != lowerAscii8(loadUpTo8(b, at))) return false;
    }
    return true;
}
