#include <gtest/gtest.h>

#include <string>

#include "model/storable_name.h"

// isStorableName reads eight bytes at a time; held here against the byte rule for every
// byte value at every place of names shorter than, as long as and longer than a word.

namespace {

bool storableByRule(const std::string& name) {
    if (name.empty() || name.size() > kMaxStorableNameLength) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '!') return false;
    }
    return true;
}

TEST(StorableNameTest, EveryByteAtEveryPlace) {
    for (const std::size_t size : {1, 7, 8, 9, 15, 16, 17}) {
        for (std::size_t place = 0; place < size; ++place) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string name(size, 'A');
                name[place] = static_cast<char>(byte);
                ASSERT_EQ(isStorableName(name), storableByRule(name))
                    << "byte " << byte << " at " << place << " of " << size;
            }
        }
    }
}

TEST(StorableNameTest, WhichNamesALineCanCarry) {
    const struct {
        std::string name;
        bool storable;
    } cases[] = {
        {"COST", true},
        {"~ spaced ~", true},
        {"\xC3\x84RGER", true},  // bytes above 0x7F are the name's own
        {"\xFF", true},
        {std::string(kMaxStorableNameLength, 'L'), true},
        {"", false},
        {"A!B", false},
        {"TAB\t", false},
        {"\x1F", false},
        {"DEL\x7F", false},
        {std::string("NUL\0", 4), false},
        {std::string(kMaxStorableNameLength + 1, 'L'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isStorableName(c.name), c.storable) << c.name;
}

}  // namespace
