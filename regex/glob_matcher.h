#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "regex/regex_program.h"

// A byte program made only of characters, "." and ".*" (what wildcards compile to), with
// or without its anchors, matched as a wildcard: the text is walked once, and only the
// last star passed ever takes back characters. For such programs that answers exactly
// what backtracking over the program answers, in time linear in the text for typical
// wildcards (and never worse than text length times program length).
class GlobMatcher {
  public:
    // The matcher for `program`, or none when the program holds any other item (sets,
    // groups, starred characters or sets, back-references).
    static std::optional<GlobMatcher> fromProgram(
        std::span<const std::uint8_t, regex_program::kProgramArea> program, bool anchored);

    // Whether the zero-terminated `text` matches.
    bool matches(const char* text) const;

    // The byte that every matching text begins with, when the program begins with a
    // character; -1 otherwise. A caller can turn most texts away with it before a call.
    int leadingByte() const { return count_ > 0 && tokens_[0] > 0 ? tokens_[0] : -1; }

  private:
    // A token is a literal byte (1 to 255), kAnyOne or kAnyRun.
    static constexpr std::int16_t kAnyOne = -1;
    static constexpr std::int16_t kAnyRun = -2;

    void add(std::int16_t token);

    // At most one token per program byte, plus the implied leading and trailing runs.
    std::int16_t tokens_[regex_program::kProgramArea + 2];
    std::size_t count_ = 0;
};
