#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/pkd/short_bytes.h"

namespace {

// Each size packs its own bytes, each in its place, and nothing else: the bytes sit in
// an allocation of exactly their size, so that a read past them shows under the address
// sanitizer. No bytes pack to nothing, whatever the pointer shows.
TEST(ShortBytesTest, PacksEachByteInItsPlaceAndNoMore) {
    const char none[1] = {'\x7f'};
    EXPECT_EQ(pkd::packShort(none, 0), 0u);
    const char source[8] = {'\xf1', '\xe0', '\xcf', '\xbe', '\xad', '\x9c', '\x8b', '\x7a'};
    for (std::size_t size = 1; size <= 8; ++size) {
        const auto bytes = std::make_unique<char[]>(size);
        std::memcpy(bytes.get(), source, size);
        std::uint64_t expected = 0;
        std::memcpy(&expected, bytes.get(), size);
        EXPECT_EQ(pkd::packShort(bytes.get(), size), expected) << size << " bytes";
    }
}

}  // namespace
