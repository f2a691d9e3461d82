#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/pkd/short_bytes.h"

namespace {

// Each size packs its own bytes, each in its place, and nothing else: the bytes sit in
// an allocation of exactly their size, so that a read past them shows under the address
// sanitizer.
TEST(ShortBytesTest, PacksEachByteInItsPlaceAndNoMore) {
    for (std::size_t size = 0; size <= 8; ++size) {
        const auto bytes = std::make_unique<char[]>(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(0xf1 - 0x11 * i);
        std::uint64_t expected = 0;
        std::memcpy(&expected, bytes.get(), size);
        EXPECT_EQ(pkd::packShort(bytes.get(), size), expected) << size << " bytes";
    }
}

}  // namespace
