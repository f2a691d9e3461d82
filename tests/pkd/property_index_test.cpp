#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/pkd/packaged_design.h"

namespace {

// Pairs that a key made of their bytes could take for one another: the same bytes split
// differently, texts that repeat themselves (overlapping reads of the two lengths see the
// same words), sizes at each end of the packed form and past it, and long pairs that
// differ in their last byte only.
TEST(PropertyIndexTest, EveryNameAndValueIsItsOwnProperty) {
    const std::string periodic = "abababababababababab";
    const std::string longValue(40, 'v');
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"AB", "C"},
        {"A", "BC"},
        {"ABC", ""},
        {periodic.substr(0, 10), "x"},
        {periodic.substr(0, 12), "x"},
        {"x", periodic.substr(0, 10)},
        {"x", periodic.substr(0, 12)},
        {"0123456789abcdef", "0123456789abcdef"},
        {"0123456789abcdefg", "0123456789abcdef"},
        {"0123456789abcdef", "0123456789abcdefg"},
        {"NAME", longValue},
        {"NAME", longValue.substr(0, 39) + "w"},
    };
    // Every size of name and value up to past the packed form, each text different.
    for (std::size_t nameSize = 1; nameSize <= 18; ++nameSize) {
        for (std::size_t valueSize = 0; valueSize <= 18; ++valueSize)
            pairs.push_back({std::string(nameSize, 'n') + "#", std::string(valueSize, 'v')});
    }
    pkd::PackagedDesign design;
    std::vector<const pkd::Property*> made;
    for (const auto& [name, value] : pairs) {
        const pkd::Property* property = design.property(name, value);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->name, name);
        EXPECT_EQ(property->value, value);
        for (const pkd::Property* earlier : made)
            ASSERT_NE(property, earlier) << name << " " << value;
        made.push_back(property);
    }
    // Asked again, after the index has grown past its first size, each is found.
    for (std::size_t i = 0; i < pairs.size(); ++i)
        EXPECT_EQ(design.property(pairs[i].first, pairs[i].second), made[i]) << pairs[i].first;
}

// Pairs asked for in changing orders, each after one whose followers last time shared
// its name or its value: however the last orders went, a pair is its own property.
TEST(PropertyIndexTest, PairsAskedForInAnotherOrderAreStillThemselves) {
    // Names and values, in the order they are asked for: then two properties that
    // follow A by turns, and others that share a name or a value with either.
    std::istringstream asked(
        "A 1 B 2 A 1 B 3 A 1 C 3 A 1 B 2 A 1 B 2 B 2 BB 2 A 1 B 22 B 2 A 1 B 2 C 3 A 1 A 1 "
        "B 3 A 1 B 2 A 1 B 3 A 1 B 2 A 1 B 3 A 1 B 4 A 1 C 3 A 1 B 3 A 1 D 2 A 1 B 2 A 1 D 2");
    pkd::PackagedDesign design;
    std::map<std::pair<std::string, std::string>, const pkd::Property*> first;
    for (std::pair<std::string, std::string> pair; asked >> pair.first >> pair.second;) {
        const pkd::Property* property = design.property(pair.first, pair.second);
        EXPECT_EQ(property->name, pair.first);
        EXPECT_EQ(property->value, pair.second);
        const auto [known, made] = first.emplace(pair, property);
        if (made) {
            for (const auto& [other, earlier] : first)
                EXPECT_TRUE(other == pair || earlier != property) << pair.first << pair.second;
        } else {
            EXPECT_EQ(property, known->second) << pair.first << " " << pair.second;
        }
    }
    EXPECT_EQ(first.size(), 8u);
}

}  // namespace
