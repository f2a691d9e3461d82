/*
 * Runs the text helpers over tables of cases: trimming, upper-casing and comparison without regard
 * to case. Bytes beyond ASCII get cases of their own, because no helper may change or fold them.
 */
#include <gtest/gtest.h>

#include "platform/framework/text.h"

TEST(TextTest, TrimAndUpperCase) {
    struct Case {
        const char* input;
        const char* trimmed;
        const char* upper;
    };
    // A hex escape ends at the first character that is no hex digit, so "\xE4x" is two bytes, 0xE4
    // and the letter x.
    const Case cases[] = {
        {"  cost \t", "cost", "  COST \t"},
        {"\r\n\t ", "", "\r\n\t "},  // blanks only
        {"", "", ""},
        {"a b", "a b", "A B"},        // inner blanks stay
        {"\xE4x", "\xE4x", "\xE4X"},  // bytes beyond ASCII keep their value
        {"pin_1-z", "pin_1-z", "PIN_1-Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimText(c.input), c.trimmed) << c.input;
        EXPECT_EQ(ToUpperAscii(c.input), c.upper) << c.input;
    }
}

TEST(TextTest, CompareNoCaseOrdersLikeStrcmpIgnoringAsciiCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The underscore (0x5F) lies between the capitals and the small letters. Folded to lower case,
    // "a" is 0x61 and "_" comes first; folded to upper case it would be 0x41 and the order would
    // turn round.
    const Case cases[] = {
        {"Cost", "COST", 0}, {"", "", 0},      {"abc", "abd", -1}, {"ABD", "abc", 1},
        {"ab", "abc", -1},   {"abc", "AB", 1}, {"_", "a", -1},  // letters fold to lower case
        {"\xE4", "\xC4", 1},  // no case beyond ASCII; bytes compare unsigned
    };
    for (const Case& c : cases) {
        const int result = CompareNoCase(c.a, c.b);
        // Only the sign of the result is compared: 5 becomes 1 - 0 = 1 and -5 becomes 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.sign == 0);
    }
}
