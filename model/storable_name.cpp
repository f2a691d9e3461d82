#include "model/storable_name.h"

#include <algorithm>

namespace {

// Longer names would fill a message box; the start is enough to recognise them.
constexpr std::size_t kShownNameLength = 40;

constexpr bool isControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Which bytes a storable name may hold: all but "!" and the control bytes. A table makes
// the test of a byte one load, and both writers test every byte of every name.
struct NameBytes {
    bool allowed[256];
    constexpr NameBytes() : allowed() {
        for (int byte = 0; byte < 256; ++byte) {
            allowed[byte] = byte != '!' && !isControlByte(static_cast<char>(byte));
        }
    }
};
constexpr NameBytes nameBytes;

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
    // One pass: both writers ask this of every name.
    for (const char c : name) {
        if (!nameBytes.allowed[static_cast<unsigned char>(c)]) return false;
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
