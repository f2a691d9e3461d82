/*
 * Checks what compile writes and what it refuses, through the error text, the program bytes and a
 * run of the result. A compile ends in one of three states: a new program, an emptied one after an
 * error, or the previous one kept for an empty pattern. Null from compile means success, and
 * execute answers -1 when there is no program. The boundary tests rest on item sizes: two bytes
 * for a character, one for a dot, and for a set an opcode, a count and its members.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "regex/regex_engine.h"

namespace {

using regex_program::kProgramArea;

std::string repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

struct ErrorCase {
    const char* probe;
    std::string pattern;
    const char* error;
};

// gtest prints the case by its probe, not its bytes (which hold padding).
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.probe; }

// Sizes behind the kTooLong rows: 256 characters need 512 bytes where 511 are allowed; \x01 to
// \x7e are 126 values and the range's end is stored again, giving 127 members, one above the
// largest set. Read as signed bytes, 0x80 is -128 and a is 97, so that range rises through 226
// values.
const ErrorCase kErrorCases[] = {
    {"set never closed", "[abc", regex_error::kMissingBracket},
    {"pattern ends after [", "[", regex_error::kMissingBracket},
    {"pattern ends after [^", "[^", regex_error::kMissingBracket},
    {"pattern ends inside a range", "[a-", regex_error::kMissingBracket},
    {"] right after [ does not close the set", "[]", regex_error::kMissingBracket},
    {"group never closed", R"re(\()re", regex_error::kUnmatchedOpen},
    {"outer group never closed", R"re(\(a\(b\))re", regex_error::kUnmatchedOpen},
    {"group closed without opening", R"re(\))re", regex_error::kUnmatchedClose},
    {"group closed twice", R"re(\(a\)\))re", regex_error::kUnmatchedClose},
    {"tenth group, nested", repeat(R"re(\()re", 10) + repeat(R"re(\))re", 10),
     regex_error::kTooManyGroups},
    {"tenth group after nine closed ones", repeat(R"re(\(\))re", 9) + R"re(\(\))re",
     regex_error::kTooManyGroups},
    {"256 ordinary characters", std::string(256, 'a'), regex_error::kTooLong},
    {"128 starred dots and ordinary characters past 512 bytes",
     repeat(".*", 128) + std::string(192, 'a'), regex_error::kTooLong},
    {"set of 127 members", "[\x01-\x7e]", regex_error::kTooLong},
    {"signed range from 0x80 up to a", "[\x80-a]", regex_error::kTooLong},
};

class CompileErrorTable : public testing::TestWithParam<ErrorCase> {};

TEST_P(CompileErrorTable, AnswersErrorTextAndEmptiesProgram) {
    const ErrorCase& c = GetParam();
    RegexEngine engine;
    // A working program comes first, so that the checks below prove the failed compile cleared it
    // and did not merely find an untouched engine.
    ASSERT_EQ(engine.compile("abc"), nullptr);
    const char* error = engine.compile(c.pattern.c_str());
    ASSERT_NE(error, nullptr) << c.probe;
    EXPECT_STREQ(error, c.error) << c.probe;
    EXPECT_EQ(engine.program()[0], 0) << c.probe;
    EXPECT_EQ(engine.execute("abc"), -1) << c.probe;
}

INSTANTIATE_TEST_SUITE_P(Regex, CompileErrorTable, testing::ValuesIn(kErrorCases));

struct ProgramCase {
    const char* probe;
    const char* pattern;
    std::vector<std::uint8_t> program;
};

// gtest prints the case by its probe, not its bytes (which hold padding).
void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.probe; }

// How to read the bytes: an opcode, then its operands, with 11, 0 closing the program. The count
// of a set includes itself, so [a-c], stored as a, b, c and c again, has 5. Group numbers are
// stored from zero, hence \9 as 18, 8. In ^a*$ the leading ^ leaves no byte, while the final $ is
// the 10.
const ProgramCase kProgramCases[] = {
    {"character", "a", {2, 'a', 11, 0}},
    {"anchors and a starred character", "^a*$", {3, 'a', 10, 11, 0}},
    {"range expanded, its end written twice", "[a-c]", {6, 5, 'a', 'b', 'c', 'c', 11, 0}},
    {"starred negated falling range", "[^z-a]*", {9, 3, 'z', 'a', 11, 0}},
    {"dash first and last", "[-a-]", {6, 4, '-', 'a', '-', 11, 0}},
    {"groups and a starred back-reference", R"re(\(.\)\1*)re", {1, 0, 4, 12, 0, 19, 0, 11, 0}},
    {"literal stars around an empty group",
     R"re(*\(*\)*)re",
     {2, '*', 1, 0, 2, '*', 12, 0, 2, '*', 11, 0}},
    {"back-reference numbers need no group", R"re(\9)re", {18, 8, 11, 0}},
    {"escaped digit 0 is a character", R"re(\0)re", {2, '0', 11, 0}},
};

class ProgramTable : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTable, WritesExpectedBytes) {
    const ProgramCase& c = GetParam();
    RegexEngine engine;
    ASSERT_EQ(engine.compile(c.pattern), nullptr) << c.probe;
    const std::vector<std::uint8_t> written(engine.program().begin(),
                                            engine.program().begin() + c.program.size());
    EXPECT_EQ(written, c.program) << c.probe;
}

INSTANTIATE_TEST_SUITE_P(Regex, ProgramTable, testing::ValuesIn(kProgramCases));

TEST(RegexCompile, EmptyPatternWithoutProgramIsAnError) {
    RegexEngine engine;
    EXPECT_STREQ(engine.compile(""), regex_error::kNoPreviousExpression);
    EXPECT_STREQ(engine.compile(nullptr), regex_error::kNoPreviousExpression);
    EXPECT_EQ(engine.execute("abc"), -1);

    // A failed compile must not leave anything for an empty pattern to fall back on.
    ASSERT_NE(engine.compile("[abc"), nullptr);
    EXPECT_STREQ(engine.compile(""), regex_error::kNoPreviousExpression);
}

TEST(RegexCompile, EmptyPatternKeepsPreviousProgram) {
    RegexEngine engine;
    ASSERT_EQ(engine.compile("^b*c"), nullptr);
    EXPECT_EQ(engine.compile(""), nullptr);
    EXPECT_EQ(engine.compile(nullptr), nullptr);
    EXPECT_EQ(engine.execute("bbc"), 1);
    // The kept program is still anchored; a lost ^ would let the bc inside this text match.
    EXPECT_EQ(engine.execute("abc"), 0);
}

TEST(RegexCompile, SetOf126MembersIsTheLargest) {
    RegexEngine engine;
    // \x01, the range up to \x7d, and the range's end again: 126 members.
    ASSERT_EQ(engine.compile("^[\x01-\x7d]$"), nullptr);
    // The byte after the opcode is the count: 126 members plus the count byte itself.
    EXPECT_EQ(engine.program()[1], 127);
    EXPECT_EQ(engine.execute("\x7d"), 1);
    EXPECT_EQ(engine.execute("\x7e"), 0);
}

// The items may fill 511 bytes; the end marker then takes the last two bytes of the area.
TEST(RegexCompile, ProgramFillsTheWholeArea) {
    RegexEngine engine;
    // 255 letters take 510 bytes and the dot one more, 511 in all, so the marker lands at offsets
    // 511 and 512.
    const std::string longest = std::string(255, 'a') + ".";
    ASSERT_EQ(engine.compile(longest.c_str()), nullptr);
    EXPECT_EQ(engine.program()[kProgramArea - 2], 11);
    EXPECT_EQ(engine.execute((std::string(256, 'a')).c_str()), 1);
    EXPECT_EQ(engine.execute((std::string(255, 'a')).c_str()), 0);

    const std::string ordinary = std::string(255, 'a');
    ASSERT_EQ(engine.compile(ordinary.c_str()), nullptr);
    EXPECT_EQ(engine.program()[510], 11);
}

// A set that starts where only its opcode and count byte fit must fail without writing
// past the program area (the sanitizer build checks every write's index).
TEST(RegexCompile, SetAtTheEndOfTheAreaFailsCleanly) {
    struct NearEndCase {
        const char* probe;
        std::string pattern;
        const char* error;
    };
    // With 254 letters the items reach offset 507. In the fourth row the dot takes 508, the set's
    // opcode and count 509 and 510, and its member would need 511; without the dot the member
    // lands on 510 and fits. The third row shows that a missing bracket is reported even where the
    // area is full.
    const NearEndCase cases[] = {
        {"set opening at the last item byte", std::string(255, 'a') + ".[ab]",
         regex_error::kTooLong},
        {"negated range opening at the last item byte", std::string(255, 'a') + ".[^a-z]",
         regex_error::kTooLong},
        {"set cut short at the last item byte", std::string(255, 'a') + ".[",
         regex_error::kMissingBracket},
        {"member would reach the end marker's place", std::string(254, 'a') + ".[b]",
         regex_error::kTooLong},
        {"member just fits", std::string(254, 'a') + "[b]", nullptr},
    };
    for (const NearEndCase& c : cases) {
        RegexEngine engine;
        const char* error = engine.compile(c.pattern.c_str());
        if (c.error == nullptr) {
            EXPECT_EQ(error, nullptr) << c.probe;
            EXPECT_EQ(engine.execute((std::string(254, 'a') + "b").c_str()), 1) << c.probe;
        } else {
            EXPECT_STREQ(error, c.error) << c.probe;
            EXPECT_EQ(engine.execute("ab"), -1) << c.probe;
        }
        // The same engine must be usable again after either outcome.
        ASSERT_EQ(engine.compile("x[yz]"), nullptr) << c.probe;
        EXPECT_EQ(engine.execute("axz"), 1) << c.probe;
    }
}

}  // namespace
