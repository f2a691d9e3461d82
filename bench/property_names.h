#pragma once

#include <random>
#include <string>
#include <vector>

// 100,000 property names as a large table holds them: an owner prefix or none, a word,
// and a tail of letters, digits and underscores.
inline const std::vector<std::string>& propertyNames() {
    static const std::vector<std::string> names = [] {
        static const char* const kPrefixes[] = {"COMP_", "FUNC_", "NET_", "PIN_", ""};
        static const char* const kWords[] = {"COST",   "VALUE", "PART_NUMBER", "TOLERANCE",
                                             "HEIGHT", "ROOM",  "SIG",         "X"};
        static const char kTail[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
        std::mt19937 random(42);
        std::vector<std::string> generated;
        generated.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            std::string name = kPrefixes[random() % std::size(kPrefixes)];
            name += kWords[random() % std::size(kWords)];
            const unsigned length = random() % 12;
            for (unsigned j = 0; j < length; ++j) name += kTail[random() % (sizeof kTail - 1)];
            generated.push_back(std::move(name));
        }
        return generated;
    }();
    return names;
}
