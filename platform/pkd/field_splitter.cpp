#include "platform/pkd/field_splitter.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace pkd {
namespace {

// What a byte is to the splitter. One look-up per byte instead of a comparison for each
// byte that matters.
enum class ByteClass : std::uint8_t { Other, Blank, Comment, Quote, Backslash, Control };

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (int byte = 0; byte < 0x20; ++byte) classes[byte] = ByteClass::Control;
    classes[0x7f] = ByteClass::Control;
    classes[' '] = ByteClass::Blank;
    classes['\t'] = ByteClass::Blank;  // the one control byte that is text
    classes['#'] = ByteClass::Comment;
    classes['"'] = ByteClass::Quote;
    classes['\\'] = ByteClass::Backslash;
    return classes;
}();

ByteClass classOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

// The bytes that a bare word goes on over.
constexpr std::array<bool, 256> kInBareWord = [] {
    std::array<bool, 256> inWord{};
    for (int byte = 0; byte < 256; ++byte) {
        inWord[byte] =
            kByteClasses[byte] == ByteClass::Other || kByteClasses[byte] == ByteClass::Backslash;
    }
    return inWord;
}();

// Where the bare word at `at` ends: at the first blank, comment, quote or control byte,
// or at the end of the line. Eight bytes are tested at a step while eight are left:
// the high bit of each byte of the mask says whether it ends the word, exactly for the
// lowest such byte (a borrow only runs upward from a byte that ends the word).
std::size_t endOfBareWord(std::string_view line, std::size_t at) {
    static_assert(std::endian::native == std::endian::little, "the lowest byte comes first");
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const auto below = [](std::uint64_t word, std::uint64_t limit) {
        return (word - kOnes * limit) & ~word & kHighBits;
    };
    const auto equal = [&](std::uint64_t word, std::uint64_t byte) {
        return below(word ^ (kOnes * byte), 1);
    };
    for (; at + 8 <= line.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, line.data() + at, 8);
        const std::uint64_t ends =
            below(word, 0x21) | equal(word, '"') | equal(word, '#') | equal(word, 0x7f);
        if (ends != 0) return at + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
    }
    while (at < line.size() && kInBareWord[static_cast<unsigned char>(line[at])]) ++at;
    return at;
}

bool holdsControlByte(std::string_view text) {
    for (const char c : text) {
        if (classOf(c) == ByteClass::Control) return true;
    }
    return false;
}

}  // namespace

// A control byte anywhere in the line is its problem, before any other that the
// splitter found first: the line is not text.
bool FieldSplitter::fail(std::string_view line, const char* problem, std::string& message) {
    message = holdsControlByte(line) ? "control character in line" : problem;
    return false;
}

// Reads the quoted value that starts after the opening quote at `at`. A value without
// escapes is a view of the line; one with escapes is unescaped at the end of
// unescaped_, which was given room for the whole line, so earlier views stay good.
bool FieldSplitter::readQuoted(std::string_view line, std::size_t& at, std::string& message) {
    const std::size_t start = at;
    std::size_t from =
        std::string::npos;   // where the value starts in unescaped_, once it has an escape
    std::size_t piece = at;  // the first byte not yet copied to unescaped_
    for (;;) {
        if (at == line.size()) return fail(line, "unterminated quoted value", message);
        const ByteClass byteClass = classOf(line[at]);
        if (byteClass == ByteClass::Quote) break;
        if (byteClass == ByteClass::Control) return fail(line, "", message);
        if (byteClass != ByteClass::Backslash) {
            ++at;
            continue;
        }
        if (from == std::string::npos) from = unescaped_.size();
        unescaped_.append(line.substr(piece, at - piece));
        ++at;
        if (at == line.size() || (line[at] != '"' && line[at] != '\\'))
            return fail(line, "unknown escape in quoted value (only \\\" and \\\\)", message);
        unescaped_ += line[at++];
        piece = at;
    }
    if (from == std::string::npos) {
        fields_.push_back(line.substr(start, at - start));
    } else {
        unescaped_.append(line.substr(piece, at - piece));
        fields_.push_back(std::string_view(unescaped_).substr(from));
    }
    ++at;  // the closing quote
    if (at < line.size()) {
        const ByteClass next = classOf(line[at]);
        if (next != ByteClass::Blank && next != ByteClass::Comment)
            return fail(line, "text right after a closing quote", message);
    }
    return true;
}

bool FieldSplitter::split(std::string_view line, std::string& message) {
    fields_.clear();
    unescaped_.clear();
    if (unescaped_.capacity() < line.size()) unescaped_.reserve(line.size());
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && classOf(line[at]) == ByteClass::Blank) ++at;
        if (at == line.size()) return true;
        // Tested in the order of how often they start a field.
        if (kInBareWord[static_cast<unsigned char>(line[at])]) {
            const std::size_t start = at;
            at = endOfBareWord(line, at);
            fields_.push_back(line.substr(start, at - start));
            if (at == line.size()) return true;
            // A blank or a comment ends a word; the next turn takes it.
            const ByteClass stop = classOf(line[at]);
            if (stop == ByteClass::Quote)
                return fail(line, "quote inside an unquoted value", message);
            if (stop == ByteClass::Control) return fail(line, "", message);
            continue;
        }
        switch (classOf(line[at])) {
            case ByteClass::Quote:
                ++at;
                if (!readQuoted(line, at, message)) return false;
                continue;
            case ByteClass::Comment:
                if (holdsControlByte(line.substr(at))) return fail(line, "", message);
                return true;
            default:
                return fail(line, "", message);  // a control byte
        }
    }
}

}  // namespace pkd
