#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/kcl/kcl_large_memory.h"

namespace {

// Small arrays come from the ordinary allocator, larger ones from mappings of their own,
// the largest in large pages: all must come zeroed, hold what is written to every
// element, and go back the way they came (the sanitizers see a mismatch).
TEST(KclLargeMemoryTest, ArraysOfEveryKindComeZeroedAndHoldWhatIsWritten) {
    const std::size_t mapped = kclMappedMemoryBytes / sizeof(std::uint64_t) + 3;
    const std::size_t large = kclLargeMemoryBytes / sizeof(std::uint64_t) * 3 + 5;
    for (const std::size_t count : {std::size_t{1}, std::size_t{1000}, mapped, large}) {
        kclZeroedArray<std::uint64_t> array(count);
        ASSERT_EQ(array.size(), count);
        EXPECT_EQ(std::accumulate(array.begin(), array.end(), std::uint64_t{0}), 0u) << count;
        std::iota(array.begin(), array.end(), std::uint64_t{1});
        EXPECT_EQ(array[count - 1], count);

        kclZeroedArray<std::uint64_t> moved(std::move(array));
        EXPECT_TRUE(array.empty());
        EXPECT_EQ(moved[0], 1u);
        array = std::move(moved);
        EXPECT_EQ(array[count - 1], count);
        EXPECT_TRUE(moved.empty());
    }
}

TEST(KclLargeMemoryTest, AVectorGrowsAcrossTheLargeSizeKeepingItsElements) {
    std::vector<std::uint32_t, kclLargeAllocator<std::uint32_t>> values;
    const std::uint32_t count = kclLargeMemoryBytes / sizeof(std::uint32_t) * 2;
    for (std::uint32_t i = 0; i < count; ++i) values.push_back(i);
    for (std::uint32_t i = 0; i < count; i += 4093) ASSERT_EQ(values[i], i);
    values.clear();
    values.shrink_to_fit();
    EXPECT_EQ(values.capacity(), 0u);
}

}  // namespace
