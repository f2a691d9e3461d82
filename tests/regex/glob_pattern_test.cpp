/*
 * Pins down how a wildcard is turned into an anchored expression and how the resulting pattern
 * answers texts. Three tables drive it: translations on their own, patterns that must work, and
 * patterns that exceed a limit and must then match nothing. Two limits meet here, 512 bytes for
 * the expression with its zero and the space of the compiled program, so several long rows sit
 * right at the edge of one or the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "regex/glob_pattern.h"

namespace {

std::string repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

struct TranslationCase {
    const char* probe;
    // A std::string, because one row carries a zero byte in the middle, where a plain C string
    // would already end.
    std::string wildcard;
    // Without a value when the translation must be refused, which differs from the expression ^$
    // that an empty wildcard gives.
    std::optional<std::string> expression;
};

// gtest prints the case by its probe, not its bytes (which hold padding).
void PrintTo(const TranslationCase& c, std::ostream* out) { *out << c.probe; }

// The limit in numbers: 509 letters plus ^, $ and the zero make 512 bytes and fit, 510 make 513
// and do not. A star becomes two characters, so 255 of them need 510 + 3 = 513 bytes and are
// refused as well.
const TranslationCase kTranslationCases[] = {
    {"star", "FUNC_*", "^FUNC_.*$"},
    {"question mark", "A?C", "^A.C$"},
    {"special characters escaped", R"(a.b$c[d]e\f^g)", R"(^a\.b\$c\[d\]e\\f\^g$)"},
    {"empty wildcard", "", "^$"},
    {"wildcard ends at a zero byte", std::string("AB\0*", 4), "^AB$"},
    {"longest expression fits 512 bytes with its zero", std::string(509, 'A'),
     "^" + std::string(509, 'A') + "$"},
    {"one character more does not fit", std::string(510, 'A'), std::nullopt},
    {"stars translate to two characters each", repeat("*", 255), std::nullopt},
};

class TranslationTable : public testing::TestWithParam<TranslationCase> {};

TEST_P(TranslationTable, GivesAnchoredExpression) {
    const TranslationCase& c = GetParam();
    EXPECT_EQ(globToRegex(c.wildcard), c.expression) << c.probe;
}

INSTANTIATE_TEST_SUITE_P(Glob, TranslationTable, testing::ValuesIn(kTranslationCases));

struct MatchCase {
    const char* probe;
    std::string wildcard;
    std::string text;
    int expected;
};

// gtest prints the case by its probe, not its bytes (which hold padding).
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.probe; }

// Eight starred letters before the B give a backtracking matcher a huge number of ways to split
// 200 letters. The string must stay above the table that copies it, since these objects are
// initialised in order of definition.
const std::string kPathological = "*A*A*A*A*A*A*A*A*B";

const MatchCase kMatchCases[] = {
    {"star matches the empty text", "*", "", 1},
    {"star matches any text", "*", "PIN_COST", 1},
    {"prefix alone", "A*", "A", 1},
    {"prefix and more", "A*", "ABC", 1},
    {"prefix must start the text", "A*", "BA", 0},
    {"prefix needs a first byte", "A*", "", 0},
    {"prefix of a byte above 127", "\xC4*", "\xC4X", 1},
    {"byte above 127 is not its signed neighbour", "\xC4*", "\xC5X", 0},
    {"question mark takes one", "A?C", "ABC", 1},
    {"question mark needs one", "A?C", "AC", 0},
    {"question mark takes only one", "A?C", "ABBC", 0},
    {"case-sensitive", "abc", "ABC", 0},
    {"whole text must match", "FUNC", "FUNC_X", 0},
    {"filter prefix", "FUNC_*", "FUNC_COST", 1},
    {"filter prefix not inside", "FUNC_*", "MY_FUNC_COST", 0},
    {"at least one after the prefix", "PIN_?*", "PIN_", 0},
    {"one after the prefix", "PIN_?*", "PIN_X", 1},
    {"brackets are characters", "[A]", "[A]", 1},
    {"brackets are not a set", "[A]", "A", 0},
    {"brackets in a filter prefix", "A[1]*", "A[1]X", 1},
    {"backslash is a character", R"(A\B)", R"(A\B)", 1},
    {"anchors and dot are characters", "^$.", "^$.", 1},
    {"dot is not any character", "A.C", "ABC", 0},
    {"many stars over a long text without the last letter", kPathological, std::string(200, 'A'),
     0},
    {"many stars over a long text ending in the last letter", kPathological,
     std::string(200, 'A') + "B", 1},
    {"255 characters compile", std::string(255, 'A'), std::string(255, 'A'), 1},
    {"254 stars fit the expression limit", repeat("*", 254), "X", 1},
};

class MatchTable : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchTable, AnswersExpectedResult) {
    const MatchCase& c = GetParam();
    GlobPattern pattern(c.wildcard);
    // Checked as well as the answer, because a failed pattern answers 0 and would satisfy the rows
    // that expect no match.
    EXPECT_FALSE(pattern.failed()) << c.probe;
    EXPECT_EQ(pattern.matches(c.text.c_str()), c.expected) << c.probe;
}

INSTANTIATE_TEST_SUITE_P(Glob, MatchTable, testing::ValuesIn(kMatchCases));

struct FailedCase {
    const char* probe;
    std::string wildcard;
    std::string text;
};

// gtest prints the case by its probe, not its bytes (which hold padding).
void PrintTo(const FailedCase& c, std::ostream* out) { *out << c.probe; }

// The letter rows have expressions that fit, 256 + 3 = 259 bytes for the first, but programs that
// do not: each letter takes two bytes, 512 in all, where 511 are available. The star rows already
// fail on the expression's length.
const FailedCase kFailedCases[] = {
    {"256 characters exceed the program", std::string(256, 'A'), std::string(256, 'A')},
    {"300 letters with the filter's star", std::string(300, 'A') + "*", std::string(300, 'A')},
    {"255 stars exceed the expression limit", repeat("*", 255), "X"},
    {"510 stars would compile but exceed the expression limit", repeat("*", 510), "X"},
};

class FailedTable : public testing::TestWithParam<FailedCase> {};

TEST_P(FailedTable, FailsAndMatchesNothing) {
    const FailedCase& c = GetParam();
    GlobPattern pattern(c.wildcard);
    EXPECT_TRUE(pattern.failed()) << c.probe;
    EXPECT_EQ(pattern.matches(c.text.c_str()), 0) << c.probe;
}

INSTANTIATE_TEST_SUITE_P(Glob, FailedTable, testing::ValuesIn(kFailedCases));

TEST(GlobPattern, NullTextIsNoMatch) {
    GlobPattern pattern("*");
    EXPECT_EQ(pattern.matches(nullptr), 0);
}

// One pattern serves many texts of different lengths, as in one Apply of the filter.
TEST(GlobPattern, ReusedPatternAnswersEachTextOnItsOwn) {
    // In A_X the question mark uses up the X and none is left for the end, so the answer is 0 even
    // right after a text that matched.
    GlobPattern pattern("*_?*X");
    EXPECT_EQ(pattern.matches("LONG_NAME_ENDING_IN_X"), 1);
    EXPECT_EQ(pattern.matches("A_X"), 0);
    EXPECT_EQ(pattern.matches("A_BX"), 1);
    EXPECT_EQ(pattern.matches("LONG_NAME_ENDING_IN_Y"), 0);
}

}  // namespace
