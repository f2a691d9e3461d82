/*
 * Pins down the order in which the grid sorts cell texts. One test fixes which texts count as
 * numbers, and the others check the index list computed from a column of texts: numbers come first
 * by value, then other texts by their bytes, with ties left in their original order.
 */
#include "platform/grid/grid_sort_order.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The whole text must form the number, so a space on either side or a trailing letter rules it
// out. A leading minus is accepted but a leading plus is not.
TEST(GridSortOrderTest, NumbersAreWholeFiniteDecimals) {
    struct Case {
        const char* text;
        bool isNumber;
        double value;
    };
    const Case cases[] = {
        {"4", true, 4},      {"-12", true, -12}, {"2.5", true, 2.5}, {"1e3", true, 1000},
        {"", false, 0},      {" 4", false, 0},   {"4 ", false, 0},   {"4x", false, 0},
        {"+4", false, 0},    {"inf", false, 0},  {"nan", false, 0},  {"-", false, 0},
        {"1e999", false, 0},  // out of range
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseGridNumber(c.text, value), c.isNumber) << '"' << c.text << '"';
        // The 0 given for refused texts is only a filler and is not compared.
        if (c.isNumber) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// The values in sorted order, each tagged with its original index, so that stability is
// visible.
std::vector<std::string> Sorted(const std::vector<std::string_view>& values) {
    std::vector<std::string> sorted;
    // The order holds indexes into `values`, not the values themselves: {"10", "9"} gives 1, 0 and
    // so "9#1", "10#0".
    for (std::size_t index : AscendingGridOrder(values)) {
        sorted.push_back(std::string(values[index]) + "#" + std::to_string(index));
    }
    return sorted;
}

TEST(GridSortOrderTest, SortsAscendingAndStably) {
    struct Case {
        const char* probe;
        std::vector<std::string_view> values;
        std::vector<std::string> sorted;
    };
    // "1.0" and "1" tie as numbers, so index 0 stays ahead of index 1 although the texts differ.
    // The byte 0xc3 must compare as 195, above 'z' at 122; as a signed char it would be negative
    // and come first.
    const Case cases[] = {
        {"numbers by value, not by text",
         {"10", "9", "-1", "2.5"},
         {"-1#2", "2.5#3", "9#1", "10#0"}},
        {"equal numbers keep their order", {"4", "1", "4", "1"}, {"1#1", "1#3", "4#0", "4#2"}},
        {"equal values of different text", {"1.0", "1", "0"}, {"0#2", "1.0#0", "1#1"}},
        {"texts byte by byte: upper case first",
         {"b", "B", "a", "A"},
         {"A#3", "B#1", "a#2", "b#0"}},
        {"bytes above 127 after ASCII", {"\xc3\xa9", "z"}, {"z#1", "\xc3\xa9#0"}},
        {"equal texts keep their order", {"X", "A", "X"}, {"A#1", "X#0", "X#2"}},
        {"numbers before texts, empty is a text",
         {"b", "", "3", "a", "1"},
         {"1#4", "3#2", "#1", "a#3", "b#0"}},
        {"no values", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sorted(c.values), c.sorted) << c.probe;
}

TEST(GridSortOrderTest, SortingTheSortedOrderAgainChangesNothing) {
    // The first pass gives -3, 1, 1, 5, 5, "", x, x. Sorting that again must return the indexes 0
    // to 7 in place, which also requires each pair of equals not to swap.
    const std::vector<std::string_view> values = {"5", "x", "1", "5", "", "x", "-3", "1"};
    std::vector<std::string_view> once;
    for (std::size_t index : AscendingGridOrder(values)) once.push_back(values[index]);
    const std::vector<std::size_t> again = AscendingGridOrder(once);
    for (std::size_t place = 0; place < again.size(); ++place) EXPECT_EQ(again[place], place);
}

}  // namespace
