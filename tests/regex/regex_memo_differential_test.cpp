#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "regex/glob_pattern.h"
#include "regex/regex_engine.h"

namespace {

// Patterns without back-references over a two-letter alphabet, so that stars, sets and
// anchors meet often, and the memo is used.
std::string randomPattern(std::mt19937& random) {
    static const char* const kItems[] = {"a",
                                         "b",
                                         ".",
                                         "a*",
                                         "b*",
                                         ".*",
                                         "[ab]",
                                         "[^a]*",
                                         "[a-b]*",
                                         R"re(\(a*\))re",
                                         R"re(\(.\)b*)re"};
    std::string pattern = random() % 3 == 0 ? "^" : "";
    const unsigned length = 1 + random() % 7;
    for (unsigned i = 0; i < length; ++i) pattern += kItems[random() % std::size(kItems)];
    if (random() % 3 == 0) pattern += "$";
    return pattern;
}

std::string randomText(std::mt19937& random) {
    std::string text;
    const unsigned length = random() % 13;
    for (unsigned i = 0; i < length; ++i) text += "abc"[random() % 3];
    return text;
}

TEST(RegexMemo, AgreesWithPlainBacktracking) {
    std::mt19937 random(20261222);
    int matched = 0;
    int unmatched = 0;
    for (int patternIndex = 0; patternIndex < 400; ++patternIndex) {
        const std::string pattern = randomPattern(random);
        RegexEngine engine;
        ASSERT_EQ(engine.compile(pattern.c_str()), nullptr) << pattern;
        // One engine for many texts: the memo's room is reused across lengths.
        for (int textIndex = 0; textIndex < 20; ++textIndex) {
            const std::string text = randomText(random);
            const int memoised = engine.execute(text.c_str());
            ASSERT_EQ(memoised, engine.executeWithoutMemo(text.c_str()))
                << "pattern " << pattern << " text " << text;
            (memoised == 1 ? matched : unmatched) += 1;
        }
    }
    // The generator must give both outcomes for the comparison to mean anything.
    EXPECT_GT(matched, 0);
    EXPECT_GT(unmatched, 0);
}

// Wildcards, and expressions of characters, "." and ".*" with and without anchors, are
// matched by one walk of the text; it must answer what backtracking answers.
TEST(RegexWildcardWalk, AgreesWithPlainBacktracking) {
    std::mt19937 random(4096);
    int matched = 0;
    int unmatched = 0;
    for (int patternIndex = 0; patternIndex < 2000; ++patternIndex) {
        std::string pattern;
        if (patternIndex % 2 == 0) {
            std::string wildcard;
            const unsigned length = random() % 8;
            for (unsigned i = 0; i < length; ++i) wildcard += "ab?*.$"[random() % 6];
            pattern = *globToRegex(wildcard);
        } else {
            static const char* const kItems[] = {"a", "b", ".", ".*", "\\.", "$"};
            pattern = random() % 2 == 0 ? "^" : "";
            const unsigned length = 1 + random() % 6;
            for (unsigned i = 0; i < length; ++i) pattern += kItems[random() % std::size(kItems)];
        }
        RegexEngine engine;
        ASSERT_EQ(engine.compile(pattern.c_str()), nullptr) << pattern;
        for (int textIndex = 0; textIndex < 20; ++textIndex) {
            std::string text;
            const unsigned length = random() % 10;
            for (unsigned i = 0; i < length; ++i) text += "ab.$"[random() % 4];
            const int walked = engine.execute(text.c_str());
            ASSERT_EQ(walked, engine.executeWithoutMemo(text.c_str()))
                << "pattern " << pattern << " text " << text;
            (walked == 1 ? matched : unmatched) += 1;
        }
    }
    EXPECT_GT(matched, 0);
    EXPECT_GT(unmatched, 0);
}

// Long texts under unanchored programs with several starred items, where the failed
// stretches decide most visits and plain backtracking would take minutes: the answers
// are plain to see.
TEST(RegexMemo, AnswersOnLongTexts) {
    struct Case {
        const char* pattern;
        std::string text;
        int expected;
    };
    const std::string as(3000, 'a');
    const Case cases[] = {
        {".*.*X", as, 0},
        {".*.*X", as + "X", 1},
        {"a*a*a*b", as, 0},
        {"a*a*a*b", as + "b", 1},
        {"[ab]*a*[^a]", as, 0},
        {"[ab]*a*[^a]", as + "c", 1},
        {"\\(a*\\).*c", as + "c", 1},
        {"^a*.*b*$", as, 1},
    };
    for (const Case& c : cases) {
        RegexEngine engine;
        ASSERT_EQ(engine.compile(c.pattern), nullptr) << c.pattern;
        EXPECT_EQ(engine.execute(c.text.c_str()), c.expected) << c.pattern;
    }
}

}  // namespace
