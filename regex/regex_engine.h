#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "regex/glob_matcher.h"
#include "regex/regex_program.h"

// The error texts that RegexEngine::compile answers. They are part of its interface.
namespace regex_error {
inline constexpr const char kTooLong[] = "Regular expression too long";
inline constexpr const char kNoPreviousExpression[] = "No previous regular expression";
inline constexpr const char kUnmatchedOpen[] = "unmatched \\(";
inline constexpr const char kMissingBracket[] = "missing ]";
inline constexpr const char kTooManyGroups[] = "too many \\(\\) pairs";
inline constexpr const char kUnmatchedClose[] = "unmatched \\)";
}  // namespace regex_error

// A small regular-expression engine: literal characters, ".", "*" after a
// single-character item or a back-reference, bracket sets with ranges and negation, "^"
// and "$" anchors, up to nine groups \( \) and back-references \1 to \9. Bytes are
// compared exactly. compile turns a pattern into a byte program (see regex_program.h);
// execute searches a text with it by backtracking.
class RegexEngine {
  public:
    RegexEngine();

    // Builds the program from the zero-terminated `pattern`. Answers null on success,
    // otherwise one of the regex_error texts, and the program is then empty. A null or
    // empty pattern keeps the previous program, or answers kNoPreviousExpression when
    // there is none.
    const char* compile(const char* pattern);

    // Searches the zero-terminated `text` with the current program. Answers 1 for a
    // match, 0 for none (also for a null text), and -1 when the program cannot be
    // evaluated: there is no program, or a back-reference names a group whose end was not
    // yet recorded. A program of characters, "." and ".*" only (a wildcard's) is matched
    // by a GlobMatcher in one walk of the text; any other program without
    // back-references by backtracking with a memo of tries that failed, so that its time
    // grows polynomially with the text's length.
    int execute(const char* text);

    // The same search by plain backtracking, without the memo or the wildcard walk: the
    // same answers, in time that can grow exponentially. For comparison in tests and
    // benchmarks.
    int executeWithoutMemo(const char* text);

    // Whether the current program holds a back-reference, and so is matched by plain
    // backtracking, whose time can grow exponentially with the text.
    bool hasBackReference() const { return hasBackReference_; }

    // The wildcard walk that execute uses for the current program; null when it
    // backtracks.
    const GlobMatcher* glob() const { return glob_ ? &*glob_ : nullptr; }

    // The whole program area; a first byte of 0 means that there is no program.
    std::span<const std::uint8_t, regex_program::kProgramArea> program() const {
        return std::span<const std::uint8_t, regex_program::kProgramArea>(program_);
    }

  private:
    friend class RegexCompiler;
    friend class RegexMatcher;

    int search(const char* text, bool useMemo);

    std::uint8_t program_[regex_program::kProgramArea];
    const char* groupStart_[regex_program::kMaxGroups];
    const char* groupEnd_[regex_program::kMaxGroups];
    std::uint8_t anchored_;

    // Noted by compile for the matcher's memo: whether the program holds a back-reference,
    // how many starred items it has, and the place of each starred item in their order
    // (0 for the first), indexed by the item's program position.
    bool hasBackReference_;
    std::size_t starredItemCount_;
    std::uint16_t starOrder_[regex_program::kProgramArea];

    // One bit per (starred item, text position) whose try of the rest of the program
    // failed during the current execute; kept between calls so that its room is reused.
    std::vector<std::uint64_t> failedTries_;
    // Per starred item, the last stretch of text positions whose tries all failed.
    struct FailedStretch {
        const char* from = nullptr;  // null: none yet
        const char* to = nullptr;
    };
    std::vector<FailedStretch> failedStretches_;

    // Made by compile when the program is a wildcard's.
    std::optional<GlobMatcher> glob_;
};
