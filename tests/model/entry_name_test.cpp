#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "model/entry_name.h"

// An entry's name keeps short names in the object and longer ones in memory of its own;
// these tests cross the border between the two and assign names from their own bytes.

namespace {

void expectHolds(const EntryName& name, const std::string& text) {
    EXPECT_EQ(name.view(), text);
    EXPECT_EQ(name.size(), text.size());
    EXPECT_EQ(name.empty(), text.empty());
    EXPECT_EQ(name.c_str()[text.size()], '\0') << "terminated after " << text.size();
    // The copy the writers make: the name's bytes, and nothing beyond copySize().
    std::string out(name.copySize() + 8, '#');
    const char* end = name.copyTo(out.data());
    EXPECT_EQ(std::string_view(out.data(), static_cast<std::size_t>(end - out.data())), text);
    EXPECT_EQ(out.substr(name.copySize()), "########") << "copied past copySize()";
}

TEST(EntryNameTest, HoldsEveryLengthAcrossTheInlineLimit) {
    expectHolds(EntryName(std::string_view()), "");  // a view of no bytes at all
    for (const std::size_t size : {0, 1, 14, 15, 16, 17, 100}) {
        std::string text(size, 'N');
        if (size > 0) text.back() = 'Z';
        const EntryName made(text);
        expectHolds(made, text);
        EntryName assigned("PREVIOUS_NAME_OF_ANY_LENGTH");
        assigned = text;
        expectHolds(assigned, text);
        const EntryName copy(made);
        expectHolds(copy, text);
        EntryName moved(std::move(assigned));
        expectHolds(moved, text);
        expectHolds(assigned, "");
        EntryName shortOne("A");
        shortOne = std::move(moved);
        expectHolds(shortOne, text);
    }
}

TEST(EntryNameTest, TakesAPartOfItsOwnBytes) {
    // Each case: the name held, the part of it assigned back (offset, length).
    struct Case {
        std::string held;
        std::size_t offset;
        std::size_t length;
    };
    const Case cases[] = {
        {"PIN_COST", 4, 4},                         // inline to inline, overlapping
        {"FUNC_A_VERY_LONG_PROPERTY_NAME", 5, 6},   // held elsewhere to inline
        {"FUNC_A_VERY_LONG_PROPERTY_NAME", 5, 25},  // held elsewhere to held elsewhere
    };
    for (const Case& c : cases) {
        EntryName name(c.held);
        name = name.view().substr(c.offset, c.length);
        expectHolds(name, c.held.substr(c.offset, c.length));
    }
    EntryName self("A_NAME_LONGER_THAN_FIFTEEN");
    const EntryName& same = self;
    self = same;
    expectHolds(self, "A_NAME_LONGER_THAN_FIFTEEN");
}

TEST(EntryNameTest, ComparesByItsBytes) {
    const EntryName name("Cost");
    EXPECT_TRUE(name == "Cost");
    EXPECT_FALSE(name == "COST") << "no case folding here";
    EXPECT_FALSE(name == "Cos");
    EXPECT_TRUE(name == EntryName("Cost"));
    EXPECT_TRUE(EntryName() == "");
}

}  // namespace
