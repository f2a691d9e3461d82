#include <gtest/gtest.h>

#include <string>

#include "model/ascii_case.h"

// The case-blind comparison works on eight bytes at once; held here against the byte
// rule for every pair of bytes, at every place within a word and across a word's end.

namespace {

TEST(AsciiCaseTest, EveryPairOfBytesComparesAsTheByteRuleSays) {
    for (const std::size_t place : {0, 3, 7, 8, 12}) {
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                std::string left = "xY_" + std::string(10, 'q');
                std::string right = left;
                left[place] = static_cast<char>(a);
                right[place] = static_cast<char>(b);
                const bool expected =
                    lowerAscii(static_cast<char>(a)) == lowerAscii(static_cast<char>(b));
                ASSERT_EQ(equalsIgnoringAsciiCase(left, right), expected)
                    << "bytes " << a << " and " << b << " at " << place;
            }
        }
    }
}

TEST(AsciiCaseTest, LengthsDifferingOrZeroBytesInside) {
    using namespace std::string_literals;
    EXPECT_FALSE(equalsIgnoringAsciiCase("COST", "cost\0"s)) << "a trailing zero byte counts";
    EXPECT_TRUE(equalsIgnoringAsciiCase("a\0B"s, "A\0b"s));
    EXPECT_FALSE(equalsIgnoringAsciiCase("", "a"));
    EXPECT_TRUE(equalsIgnoringAsciiCase("", ""));
    EXPECT_TRUE(equalsIgnoringAsciiCase("FUNC_LOGICAL_PATH", "func_logical_path"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("@[`{", "`{@["));  // the bytes beside the letters
}

}  // namespace
