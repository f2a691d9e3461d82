#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "regex/regex_engine.h"

using namespace regex_program;

// Walks one RegexEngine's program over one text. With the memo on, starred items
// remember the text positions from which the rest of the program already failed. That
// is sound only where no back-reference can see a capture: without back-references
// the outcome of a try depends on nothing but its program and text positions.
//
// Only the starred items between the first and the last one keep a memo. The first is
// reached once per start position, so its tries never repeat within one start, and the
// tries of the last meet no further star; repetition of work multiplies only through
// the items in between. Programs with fewer than three starred items, which includes
// the usual wildcards, thus never pay for the memo, and their search stays polynomial.
class RegexMatcher {
  public:
    RegexMatcher(RegexEngine& engine, const char* text, bool useMemo)
        : engine_(engine), program_(engine.program_), text_(text), useMemo_(useMemo) {}

    int advance(const char* position, std::size_t item);

  private:
    int starredItem(const char* position, std::size_t item);
    int starredBackReference(const char* position, std::size_t item);
    bool inSet(std::size_t item, char c, bool wanted) const;
    bool groupMatches(int group, const char* position) const;
    std::size_t setLength(std::size_t item) const { return 2 + memberCount(item); }
    int memberCount(std::size_t item) const {
        return static_cast<signed char>(program_[item + 1]) - 1;
    }

    bool hasMemoRow(std::size_t item) const {
        const std::size_t order = engine_.starOrder_[item];
        return order > 0 && order + 1 < engine_.starredItemCount_;
    }
    std::size_t memoBit(std::size_t item, const char* position);

    RegexEngine& engine_;
    const std::uint8_t (&program_)[kProgramArea];
    const char* text_;
    bool useMemo_;
    bool memoReady_ = false;
    std::size_t memoRowWidth_ = 0;
};

int RegexEngine::search(const char* text, bool useMemo) {
    if (text == nullptr) return 0;
    std::fill(std::begin(groupStart_), std::end(groupStart_), nullptr);
    std::fill(std::begin(groupEnd_), std::end(groupEnd_), nullptr);
    RegexMatcher matcher(*this, text, useMemo);
    if (anchored_ != 0) return matcher.advance(text, 0);
    if (program_[0] == kCharacter) {
        // Only positions holding the first character can start a match.
        const char first = static_cast<char>(program_[1]);
        for (const char* position = text; *position != '\0'; ++position) {
            if (*position != first) continue;
            if (const int result = matcher.advance(position, 0)) return result;
        }
        return 0;
    }
    for (const char* position = text;; ++position) {
        if (const int result = matcher.advance(position, 0)) return result;
        if (*position == '\0') return 0;
    }
}

int RegexMatcher::advance(const char* position, std::size_t item) {
    for (;;) {
        const std::uint8_t opcode = program_[item];
        switch (opcode) {
            case kCharacter:
                if (*position != static_cast<char>(program_[item + 1])) return 0;
                ++position;
                item += 2;
                break;
            case kAny:
                if (*position == '\0') return 0;
                ++position;
                item += 1;
                break;
            case kEndAnchor:
                if (*position != '\0') return 0;
                item += 1;
                break;
            case kEndMarker:
                return 1;
            case kSet:
            case kNegatedSet:
                if (!inSet(item, *position, opcode == kSet)) return 0;
                ++position;
                item += setLength(item);
                break;
            case kGroupStart:
                engine_.groupStart_[program_[item + 1]] = position;
                item += 2;
                break;
            case kGroupEnd:
                engine_.groupEnd_[program_[item + 1]] = position;
                item += 2;
                break;
            case kBackReference: {
                const int group = program_[item + 1];
                if (engine_.groupEnd_[group] == nullptr) return -1;
                if (!groupMatches(group, position)) return 0;
                position += engine_.groupEnd_[group] - engine_.groupStart_[group];
                item += 2;
                break;
            }
            case kCharacter | kStarBit:
            case kAny | kStarBit:
            case kSet | kStarBit:
            case kNegatedSet | kStarBit:
                return starredItem(position, item);
            case kBackReference | kStarBit:
                return starredBackReference(position, item);
            default:  // includes 0, the empty program
                return -1;
        }
    }
}

// Takes the longest run of the item first, then ever shorter runs down to none.
int RegexMatcher::starredItem(const char* position, std::size_t item) {
    const char* const floor = position;
    const std::uint8_t opcode = program_[item] & ~kStarBit;
    const char* runEnd = position;
    std::size_t next = item;
    if (opcode == kCharacter) {
        const char c = static_cast<char>(program_[item + 1]);
        while (*runEnd == c) ++runEnd;
        next += 2;
    } else if (opcode == kAny) {
        runEnd += std::strlen(runEnd);
        next += 1;
    } else {
        const bool wanted = opcode == kSet;
        while (inSet(item, *runEnd, wanted)) ++runEnd;
        next += setLength(item);
    }
    for (const char* tryAt = runEnd;; --tryAt) {
        if (!useMemo_ || !hasMemoRow(item)) {
            if (const int result = advance(tryAt, next)) return result;
        } else {
            const std::size_t bit = memoBit(item, tryAt);
            // The memo's room was set up before the first try, so `word` stays valid.
            std::uint64_t& word = engine_.failedTries_[bit / 64];
            const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
            if ((word & mask) == 0) {
                if (const int result = advance(tryAt, next)) return result;
                word |= mask;
            }
        }
        if (tryAt == floor) return 0;
    }
}

// A run of repetitions of the captured text, longest first. An empty capture never
// advances the position, so the rest of the program is then tried once, where it stands.
int RegexMatcher::starredBackReference(const char* position, std::size_t item) {
    const int group = program_[item + 1];
    if (engine_.groupEnd_[group] == nullptr) return -1;
    const std::size_t next = item + 2;
    const std::ptrdiff_t length = engine_.groupEnd_[group] - engine_.groupStart_[group];
    if (length == 0) return advance(position, next);
    const char* const floor = position;
    while (groupMatches(group, position)) position += length;
    for (;;) {
        if (const int result = advance(position, next)) return result;
        if (position == floor) return 0;
        position -= length;
    }
}

bool RegexMatcher::inSet(std::size_t item, char c, bool wanted) const {
    if (c == '\0') return false;
    const std::uint8_t* members = program_ + item + 2;
    const std::uint8_t* end = members + memberCount(item);
    return (std::find(members, end, static_cast<std::uint8_t>(c)) != end) == wanted;
}

// The first character is always compared, even for an empty capture.
bool RegexMatcher::groupMatches(int group, const char* position) const {
    const char* captured = engine_.groupStart_[group];
    const char* const capturedEnd = engine_.groupEnd_[group];
    while (*captured++ == *position++) {
        if (captured >= capturedEnd) return true;
    }
    return false;
}

// The memo is set up when an item with a memo row is first reached, so that a text
// rejected before costs nothing; its room grows only when a longer text needs it.
std::size_t RegexMatcher::memoBit(std::size_t item, const char* position) {
    if (!memoReady_) {
        memoRowWidth_ = std::strlen(text_) + 1;
        const std::size_t rows = engine_.starredItemCount_ - 2;
        const std::size_t words = (rows * memoRowWidth_ + 63) / 64;
        if (engine_.failedTries_.size() < words) engine_.failedTries_.resize(words);
        std::fill_n(engine_.failedTries_.begin(), words, 0);
        memoReady_ = true;
    }
    return (engine_.starOrder_[item] - 1u) * memoRowWidth_ +
           static_cast<std::size_t>(position - text_);
}
