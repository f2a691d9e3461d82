#include "platform/pkd/field_splitter.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/pkd/short_bytes.h"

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
        const auto word = load<std::uint64_t>(line.data() + at);
        const std::uint64_t ends =
            below(word, 0x21) | equal(word, '"') | equal(word, '#') | equal(word, 0x7f);
        if (ends != 0) return at + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
    }
    while (at < line.size() && kInBareWord[static_cast<unsigned char>(line[at])]) ++at;
    return at;
}

#if defined(__SSE2__)
// What the short-line split needs to know of a line: one bit per byte (bit i for byte i)
// for its blanks (and every position past its end) and for its quotes, and whether it
// holds a byte that it leaves to the full split (a comment sign, a backslash, a control
// byte other than tab).
struct LineBits {
    std::uint64_t blanks = 0;
    std::uint64_t quotes = 0;
    __m128i others = _mm_setzero_si128();

    // Adds the sixteen bytes in `bytes`, their bits shifted up by `to`.
    void add(__m128i bytes, std::size_t to) {
        const auto bitsOf = [&](__m128i matches) {
            return static_cast<std::uint64_t>(_mm_movemask_epi8(matches)) << to;
        };
        const auto equal = [&](char byte) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(byte)); };
        const __m128i tabs = equal('\t');
        // Bytes up to 0x1f, compared without sign.
        const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1f)), bytes);
        blanks |= bitsOf(_mm_or_si128(equal(' '), tabs));
        quotes |= bitsOf(equal('"'));
        others = _mm_or_si128(
            others, _mm_or_si128(_mm_or_si128(_mm_andnot_si128(tabs, controls), equal('#')),
                                 _mm_or_si128(equal('\\'), equal(0x7f))));
    }
    bool holdsOthers() const { return _mm_movemask_epi8(others) != 0; }
};

// The bits of `line`, at most 64 bytes long. Loads never reach outside the line, and
// never go through memory a byte at a time.
LineBits bitsOfLine(std::string_view line) {
    const char* data = line.data();
    const std::size_t size = line.size();
    const auto chunk = [](const char* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    constexpr std::uint64_t kBlanks = 0x2020202020202020u;
    LineBits bits;
    if (size >= 16) {
        std::size_t at = 0;
        for (; at + 16 <= size; at += 16) bits.add(chunk(data + at), at);
        // The last sixteen bytes, those read already added again to the same bits.
        if (at < size) bits.add(chunk(data + size - 16), size - 16);
    } else if (size >= 8) {
        // Two overlapping halves, the bits of the second moved to where its bytes are.
        LineBits halves;
        halves.add(_mm_set_epi64x(load<long long>(data + size - 8), load<long long>(data)), 0);
        const auto place = [&](std::uint64_t mask) {
            return (mask & 0xff) | (mask >> 8) << (size - 8);
        };
        bits.blanks = place(halves.blanks);
        bits.quotes = place(halves.quotes);
        bits.others = halves.others;
    } else {
        // Up to seven bytes in one word, with blanks after them.
        const std::uint64_t word = packShort(data, size) | kBlanks << (8 * size);
        bits.add(_mm_set_epi64x(static_cast<long long>(kBlanks), static_cast<long long>(word)), 0);
    }
    bits.blanks |= size >= 64 ? 0 : ~std::uint64_t{0} << size;
    return bits;
}
#endif

// The bits from `at` upward.
std::uint64_t bitsFrom(std::size_t at) { return at >= 64 ? 0 : ~std::uint64_t{0} << at; }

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

bool FieldSplitter::splitShortPlain(std::string_view line) {
#if defined(__SSE2__)
    static_assert(kShortLine == 64, "one bit per byte in a word");
    const LineBits bits = bitsOfLine(line);
    if (bits.holdsOthers()) return false;
    const std::uint64_t stops = bits.blanks | bits.quotes;
    std::size_t at = 0;
    for (;;) {
        const std::uint64_t ahead = ~bits.blanks & bitsFrom(at);
        if (ahead == 0) return true;
        const auto start = static_cast<std::size_t>(std::countr_zero(ahead));
        if ((bits.quotes >> start & 1) != 0) {
            const std::uint64_t closing = bits.quotes & bitsFrom(start + 1);
            if (closing == 0) return false;
            const auto end = static_cast<std::size_t>(std::countr_zero(closing));
            fields_.emplace_back(line.data() + start + 1, end - start - 1);
            at = end + 1;
            if (at < line.size() && (bits.blanks >> at & 1) == 0) return false;
        } else {
            const std::uint64_t ends = stops & bitsFrom(start);
            const std::size_t end =
                ends == 0 ? line.size() : static_cast<std::size_t>(std::countr_zero(ends));
            if (end < line.size() && (bits.quotes >> end & 1) != 0) return false;
            fields_.emplace_back(line.data() + start, end - start);
            at = end;
        }
    }
#else
    // Without SSE2 every line takes the full split.
    static_cast<void>(line);
    return false;
#endif
}

bool FieldSplitter::splitAny(std::string_view line, std::string& message) {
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
