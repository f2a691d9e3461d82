#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pkd {

// A `Word` read from `at`, which need not be aligned for it.
template <class Word>
Word load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The one to eight bytes at `at` as one word, the byte at `at + i` in bits 8i to 8i+7
// and zeros above the last (0 when `size` is 0). Four or more are read as two
// overlapping halves and fewer as the first, middle and last byte, so that no byte
// outside them is touched and memory is never gone through a byte at a time.
inline std::uint64_t packShort(const char* at, std::size_t size) {
    static_assert(std::endian::native == std::endian::little, "the lowest byte comes first");
    if (size >= 4) {
        return load<std::uint32_t>(at) | std::uint64_t{load<std::uint32_t>(at + size - 4)}
                                             << (8 * (size - 4));
    }
    if (size == 0) return 0;
    const auto byte = [&](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
    };
    return byte(0) | byte(size / 2) | byte(size - 1);
}

}  // namespace pkd
