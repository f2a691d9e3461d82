#include "model/storable_name.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Longer names would fill a message box; the start is enough to recognise them.
constexpr std::size_t kShownNameLength = 40;

bool isControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool isUnstorableByte(char c) { return c == '!' || isControlByte(c); }

// Whether one of the eight bytes of `word` is a control byte or "!". Each test sets the
// high bit of a byte that passes it, and of none when no byte does.
bool holdsUnstorableByte(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    const auto zeroByte = [](std::uint64_t v) { return (v - ones) & ~v & highBits; };
    const std::uint64_t below20 = (word - 0x20 * ones) & ~word & highBits;
    return (below20 | zeroByte(word ^ (0x7F * ones)) | zeroByte(word ^ ('!' * ones))) != 0;
}

void appendEscaped(std::string& text, char c) {
    switch (c) {
        case '\t':
            text += "\\t";
            return;
        case '\n':
            text += "\\n";
            return;
        case '\r':
            text += "\\r";
            return;
        default:
            break;
    }
    const char* const digits = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    text += "\\x";
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
}

}  // namespace

bool holdsControlByte(std::string_view name) {
    return std::any_of(name.begin(), name.end(), isControlByte);
}

bool isStorableName(std::string_view name) {
    if (name.empty() || name.size() > kMaxStorableNameLength) return false;
    // Eight bytes at a time: both writers and the importers ask this of every name.
    // A last word shorter than eight is read with the bytes before it, which passed.
    if (name.size() < 8) return std::none_of(name.begin(), name.end(), isUnstorableByte);
    for (std::size_t at = 0; at < name.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + std::min(at, name.size() - 8), 8);
        if (holdsUnstorableByte(word)) return false;
    }
    return true;
}

std::string quotedNameForMessage(std::string_view name) {
    std::string text = "\"";
    for (char c : name.substr(0, kShownNameLength)) {
        if (isControlByte(c)) {
            appendEscaped(text, c);
        } else {
            text += c;
        }
    }
    if (name.size() > kShownNameLength) {
        text += "...\" (" + std::to_string(name.size()) + " characters)";
    } else {
        text += '"';
    }
    return text;
}
