#include "regex/glob_matcher.h"

#include <cstring>

using namespace regex_program;

std::optional<GlobMatcher> GlobMatcher::fromProgram(
    std::span<const std::uint8_t, kProgramArea> program, bool anchored) {
    GlobMatcher glob;
    // A search that may start anywhere is a match of the program after any run.
    if (!anchored) glob.add(kAnyRun);
    for (std::size_t item = 0;;) {
        switch (program[item]) {
            case kCharacter:
                glob.add(static_cast<std::int16_t>(program[item + 1]));
                item += 2;
                break;
            case kAny:
                glob.add(kAnyOne);
                item += 1;
                break;
            case kAny | kStarBit:
                glob.add(kAnyRun);
                item += 1;
                break;
            case kEndAnchor:
                if (program[item + 1] != kEndMarker) return std::nullopt;
                return glob;
            case kEndMarker:
                // Without the end anchor, a match may end anywhere.
                glob.add(kAnyRun);
                return glob;
            default:
                return std::nullopt;
        }
    }
}

void GlobMatcher::add(std::int16_t token) {
    // Runs next to each other match what one run matches.
    if (token == kAnyRun && count_ > 0 && tokens_[count_ - 1] == kAnyRun) return;
    tokens_[count_++] = token;
}

bool GlobMatcher::matches(const char* text) const {
    const std::int16_t* token = tokens_;
    const std::int16_t* const end = tokens_ + count_;
    // The token after the last run passed and the text position that run resumes from.
    // Earlier runs never need to give back characters: whatever the tokens after the
    // last run match, they match as well further right.
    const std::int16_t* afterRun = nullptr;
    const char* resume = nullptr;
    // The first place at or after `from` where the token after the run can match; null
    // when there is none.
    const auto nextCandidate = [&](const char* from) -> const char* {
        if (*afterRun < 0) return from;
        return std::strchr(from, static_cast<char>(*afterRun));
    };
    const char* position = text;
    for (;;) {
        if (token != end) {
            if (*token == kAnyRun) {
                if (token + 1 == end) return true;  // a final run takes the rest
                afterRun = token + 1;
                resume = nextCandidate(position);
                if (resume == nullptr) return false;
                token = afterRun;
                position = resume;
                continue;
            }
            const char c = *position;
            if (c != '\0' && (*token == kAnyOne || *token == static_cast<unsigned char>(c))) {
                ++token;
                ++position;
                continue;
            }
        } else if (*position == '\0') {
            return true;
        }
        // A mismatch: the last run takes one more character, or the match fails.
        if (afterRun == nullptr || *resume == '\0') return false;
        resume = nextCandidate(resume + 1);
        if (resume == nullptr) return false;
        token = afterRun;
        position = resume;
    }
}
