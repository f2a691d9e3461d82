#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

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

}  // namespace
