/*
 * Fixes the meaning of the expression language by running compiled patterns against texts. In the
 * table 1 is a match, 0 is none, and -1 means that matching reached a back-reference whose group
 * was not yet closed. Each row goes through both execute and executeWithoutMemo, which must agree.
 * The remaining tests cover a null text and glob(), the wildcard walk that only some patterns
 * offer, whose leading byte lets a caller turn texts away early.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "regex/regex_engine.h"

namespace {

struct ExecuteCase {
    const char* probe;
    const char* pattern;
    const char* text;
    // -1 stands apart from 0: b\(a\1\) on aa answers 0 because no b is found and the reference is
    // never reached, whereas \(a\1\) on aa reaches it inside its open group and answers -1.
    int expected;
};

// gtest prints the case by its probe, not its bytes (which hold padding).
void PrintTo(const ExecuteCase& c, std::ostream* out) { *out << c.probe; }

// Each row: compile `pattern` (it must compile), then execute it on `text`.
const ExecuteCase kExecuteCases[] = {
    {"unanchored search finds a later start", "abc", "xxabcx", 1},
    {"literal cut short by the end", "abc", "xab", 0},
    {"start anchor", "^abc", "xabc", 0},
    {"start anchor at the start", "^abc", "abcd", 1},
    {"end anchor", "abc$", "abcd", 0},
    {"end anchor at the end", "abc$", "xabc", 1},
    {"$ inside the pattern is a character", "a$b", "a$b", 1},
    {"^ inside the pattern is a character", "a^b", "a^b", 1},
    {"dot needs a character", "a.c", "ac", 0},
    {"dot takes any character", "a.c", "a-c", 1},
    {"bytes above 127 compare exactly", "\xe9t\xe9", "x\xe9t\xe9", 1},
    {"an expression matching nothing matches the empty text", "a*", "", 1},
    {"star takes none", "ba*c", "bc", 1},
    {"star takes many", "ba*c", "baaac", 1},
    {"star gives back for the rest", "^a*ab$", "aaab", 1},
    {"starred dot gives back to the end anchor", "^.*b$", "abab", 1},
    {"second star in a row changes nothing", "^a**$", "aaa", 1},
    {"star at the start is a character", "*a", "*a", 1},
    {"star at the start is not a repetition", "*a", "a", 0},
    {"star after ^ is a character", "^*a", "*a", 1},
    {"two stars at the start are two characters", "^**$", "*", 0},
    {"two stars at the start match two stars", "^**$", "**", 1},
    {"star after a group end is a character", R"re(\(a\)*)re", "a*", 1},
    {"star after a group end does not repeat", R"re(\(a\)*)re", "aa", 0},
    {"star after a group start is a character", R"re(\(*a\))re", "*a", 1},
    {"escaped dot is a character", R"re(a\.c)re", "abc", 0},
    {"escaped brackets are characters", R"re(^\[a\]$)re", "[a]", 1},
    {"escaped star is a character", R"re(^a\*$)re", "aa", 0},
    {"trailing backslash stands for itself", "ab\\", "ab\\", 1},
    {"trailing backslash needs its character", "ab\\", "ab", 0},
    {"set member", "[abc]", "zzb", 1},
    {"set without a member present", "[abc]", "zzz", 0},
    {"negated set at the end of the text", "^[^a]$", "", 0},
    {"negated set takes a non-member", "^[^a]$", "b", 1},
    {"negated set refuses a member", "^[^a]$", "a", 0},
    {"dash first is a member", "^[-a]$", "-", 1},
    {"dash last is a member", "^[a-]$", "-", 1},
    {"range inside", "^[a-c]$", "b", 1},
    {"range outside", "^[a-c]$", "d", 0},
    {"falling range holds its start", "^[z-a]$", "z", 1},
    {"falling range holds its end", "^[z-a]$", "a", 1},
    {"falling range holds nothing between", "^[z-a]$", "m", 0},
    {"ranges compare signed: a to 0xE9 is falling", "^[a-\xe9]$", "b", 0},
    {"ranges compare signed: 0xE9 still a member", "^[a-\xe9]$", "\xe9", 1},
    {"range between high bytes", "^[\xe0-\xe2]$", "\xe1", 1},
    {"] right after [ is a member", "^[]a]$", "]", 1},
    {"] right after [^ is a member", "^[^]a]$", "]", 0},
    {"starred set", "^[ab]*c$", "abbac", 1},
    {"starred set stops at a non-member", "^[ab]*c$", "abxc", 0},
    {"starred negated set", "^[^c]*c$", "abc", 1},
    {"back-reference repeats the capture", R"re(\(ab\)\1)re", "xabab", 1},
    {"back-reference refuses other text", R"re(\(ab\)\1)re", "abac", 0},
    {"back-reference after backtracking", R"re(^\(a*\)b\1$)re", "aabaa", 1},
    {"back-reference with no fitting capture", R"re(^\(a*\)b\1$)re", "aaba", 0},
    {"starred back-reference", R"re(^\(ab\)\1*$)re", "ababab", 1},
    {"starred back-reference gives back", R"re(^\(ab\)\1*ab$)re", "ababab", 1},
    {"starred back-reference with a partial repetition", R"re(^\(ab\)\1*$)re", "ababa", 0},
    {"ninth group", R"re(\(a\)\(b\)\(c\)\(d\)\(e\)\(f\)\(g\)\(h\)\(i\)\9)re", "abcdefghii", 1},
    {"nested groups", R"re(^\(a\(b\)\)\2\1$)re", "abbab", 1},
    {"empty capture compares the character at the capture", R"re(^a\(\)b\1)re", "abb", 1},
    {"empty capture refuses a different character", R"re(^a\(\)b\1)re", "abc", 0},
    {"empty capture refuses the end of the text", R"re(^a\(\)b\1)re", "ab", 0},
    {"starred empty capture ends", R"re(^\(\)\1*a$)re", "a", 1},
    {"starred empty capture ends without a match", R"re(^\(\)\1*a$)re", "b", 0},
    {"back-reference inside its own group", R"re(\(a\1\))re", "aa", -1},
    {"back-reference to a group never opened", R"re(a\2)re", "a", -1},
    {"starred back-reference before its group", R"re(\1*\(a\))re", "a", -1},
    {"unreached back-reference is never evaluated", R"re(b\(a\1\))re", "aa", 0},
};

// Two kinds of row are easy to misread. Ranges compare signed, so 0xE9 is -23 and lies below a at
// 97; [a-\xe9] therefore falls and holds just its two ends. An empty capture still compares one
// character, the one at the place of capture: in ^a\(\)b\1 that is the b at offset 1, so abb
// matches and abc does not.
class ExecuteTable : public testing::TestWithParam<ExecuteCase> {};

TEST_P(ExecuteTable, AnswersExpectedResult) {
    const ExecuteCase& c = GetParam();
    RegexEngine engine;
    // Going on after an error would run an emptied program, which answers -1 just as an unclosed
    // back-reference does.
    ASSERT_EQ(engine.compile(c.pattern), nullptr) << c.probe;
    EXPECT_EQ(engine.execute(c.text), c.expected) << c.probe;
    // The memo must not alter an answer, so the run without it is held to the same value, also for
    // -1 and for starred empty captures, which both runs have to finish.
    EXPECT_EQ(engine.executeWithoutMemo(c.text), c.expected) << c.probe;
}

INSTANTIATE_TEST_SUITE_P(Regex, ExecuteTable, testing::ValuesIn(kExecuteCases));

TEST(RegexExecute, NullTextIsNoMatch) {
    RegexEngine engine;
    // a* matches even the empty text, so an answer of 0 can only come from the null pointer
    // itself.
    ASSERT_EQ(engine.compile("a*"), nullptr);
    EXPECT_EQ(engine.execute(nullptr), 0);
}

// A caller turns texts away by the leading byte without matching them: it must be one
// that every match begins with.
TEST(RegexExecute, WildcardWalkNamesOnlyABytePinnedToTheStart) {
    // The first two patterns are anchored and begin with a fixed byte. Without ^ a match may start
    // later in the text, and after ^ a dot or starred dot admits other first bytes, so those rows
    // expect -1. 0xC4 has to come back as 196, not as the -60 of a signed char.
    const struct {
        const char* pattern;
        int leadingByte;
    } cases[] = {{"^AB.*$", 'A'}, {"^\xC4", 0xC4}, {"AB", -1}, {"^.B", -1}, {"^.*B", -1}};
    for (const auto& c : cases) {
        RegexEngine engine;
        ASSERT_EQ(engine.compile(c.pattern), nullptr) << c.pattern;
        ASSERT_NE(engine.glob(), nullptr) << c.pattern;
        EXPECT_EQ(engine.glob()->leadingByte(), c.leadingByte) << c.pattern;
    }
    // A pattern with a set gets no wildcard walk, even though ^[A] admits nothing but A at the
    // start, so callers have to test the pointer before they ask for a leading byte.
    RegexEngine sets;
    ASSERT_EQ(sets.compile("^[A]B"), nullptr);
    EXPECT_EQ(sets.glob(), nullptr);
}

}  // namespace
