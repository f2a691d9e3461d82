#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/entry_store.h"

namespace {

// Enough entries that the store takes its blocks one by one first and then many at a
// time: every entry has a place of its own, its number finds it again, and the long names
// go with the store (the sanitizers see a leak or a double release).
TEST(EntryStoreTest, EveryEntryKeepsItsPlaceAndNumberPastManyBlocks) {
    constexpr std::uint32_t count = 4096 * 70 + 3;
    EntryStore store;
    std::vector<PropFlowEntry*> made;
    made.reserve(count);
    for (std::uint32_t number = 0; number < count; ++number) {
        PropFlowEntry* entry = store.make();
        entry->winningValue = static_cast<std::int32_t>(number);
        if (number % 1000 == 0)
            entry->name = "a name longer than fifteen bytes " + std::to_string(number);
        made.push_back(entry);
    }
    ASSERT_EQ(store.count(), count);
    for (std::uint32_t number = 0; number < count; ++number) {
        ASSERT_EQ(store.at(number), made[number]) << number;
        ASSERT_EQ(made[number]->winningValue, static_cast<std::int32_t>(number)) << number;
        ASSERT_EQ(store.numberOf(made[number]), number) << number;
    }
    EXPECT_EQ(made[280'000]->name.view(), "a name longer than fifteen bytes 280000");

    PropFlowEntry foreign;
    EXPECT_THROW(store.numberOf(&foreign), std::invalid_argument);
    EXPECT_THROW(store.numberOf(made[count - 1] + 1), std::invalid_argument);
}

}  // namespace
