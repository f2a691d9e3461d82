#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "regex/regex_engine.h"

using namespace regex_program;

// Walks one RegexEngine's program over one text. With the memo on, starred items
// remember the text positions from which the rest of the program already failed, for
// all start positions of one search. That is sound only where no back-reference can see
// a capture: without back-references the outcome of a try depends on nothing but its
// program and text positions.
//
// Each starred item remembers, besides one bit per try, the last stretch of text whose
// tries all failed. Any visit whose run starts inside that stretch ends inside it too,
// so it fails at once without walking its run; a visit starting before it only tries the
// positions in front. An unanchored program with several starred items (".*.*X") thus
// costs time linear in the text instead of cubic.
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

    // Where the run of the starred `item` from `floor` ends (one past its last character).
    // With `stopAt` inside the run, the scan stops there and answers it.
    const char* runEnd(std::size_t item, const char* floor, const char* stopAt);
    std::size_t nextItem(std::size_t item) const;
    int memoTries(const char* floor, std::size_t item, std::size_t next);
    void prepareMemo();
    const char* textEnd();

    RegexEngine& engine_;
    const std::uint8_t (&program_)[kProgramArea];
    const char* text_;
    const char* textEnd_ = nullptr;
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

// The item that follows the starred `item`.
std::size_t RegexMatcher::nextItem(std::size_t item) const {
    switch (program_[item] & ~kStarBit) {
        case kCharacter:
            return item + 2;
        case kAny:
            return item + 1;
        default:
            return item + setLength(item);
    }
}

const char* RegexMatcher::runEnd(std::size_t item, const char* floor, const char* stopAt) {
    const std::uint8_t opcode = program_[item] & ~kStarBit;
    if (opcode == kAny) {
        if (stopAt != nullptr) return stopAt;  // "." runs on to the end of the text
        return useMemo_ ? textEnd() : floor + std::strlen(floor);
    }
    const char* end = floor;
    if (opcode == kCharacter) {
        const char c = static_cast<char>(program_[item + 1]);
        while (end != stopAt && *end == c) ++end;
    } else {
        const bool wanted = opcode == kSet;
        while (end != stopAt && inSet(item, *end, wanted)) ++end;
    }
    return end;
}

// Takes the longest run of the item first, then ever shorter runs down to none.
int RegexMatcher::starredItem(const char* position, std::size_t item) {
    const std::size_t next = nextItem(item);
    if (useMemo_) return memoTries(position, item, next);
    for (const char* tryAt = runEnd(item, position, nullptr);; --tryAt) {
        if (const int result = advance(tryAt, next)) return result;
        if (tryAt == position) return 0;
    }
}

int RegexMatcher::memoTries(const char* floor, std::size_t item, std::size_t next) {
    if (!memoReady_) prepareMemo();
    const std::size_t order = engine_.starOrder_[item];
    RegexEngine::FailedStretch& failed = engine_.failedStretches_[order];
    if (failed.from != nullptr && failed.from <= floor && floor <= failed.to) return 0;
    // A run that reaches the failed stretch ends where it ends, and only the positions in
    // front of it are new.
    const bool beforeFailed = failed.from != nullptr && floor < failed.from;
    const char* end = runEnd(item, floor, beforeFailed ? failed.from : nullptr);
    const bool joinsFailed = beforeFailed && end == failed.from;
    const char* const top = joinsFailed ? failed.from - 1 : end;
    const std::size_t row = order * memoRowWidth_;
    for (const char* tryAt = top;; --tryAt) {
        const std::size_t bit = row + static_cast<std::size_t>(tryAt - text_);
        std::uint64_t& word = engine_.failedTries_[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if ((word & mask) == 0) {
            if (const int result = advance(tryAt, next)) return result;
            word |= mask;
        }
        if (tryAt == floor) break;
    }
    failed = {floor, joinsFailed ? failed.to : end};
    return 0;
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

// The memo is set up when a starred item is first reached, so that a text rejected
// before costs nothing; its room grows only when a longer text needs it.
void RegexMatcher::prepareMemo() {
    memoRowWidth_ = static_cast<std::size_t>(textEnd() - text_) + 1;
    const std::size_t rows = engine_.starredItemCount_;
    const std::size_t words = (rows * memoRowWidth_ + 63) / 64;
    if (engine_.failedTries_.size() < words) engine_.failedTries_.resize(words);
    std::fill_n(engine_.failedTries_.begin(), words, 0);
    engine_.failedStretches_.assign(rows, RegexEngine::FailedStretch{});
    memoReady_ = true;
}

const char* RegexMatcher::textEnd() {
    if (textEnd_ == nullptr) textEnd_ = text_ + std::strlen(text_);
    return textEnd_;
}
