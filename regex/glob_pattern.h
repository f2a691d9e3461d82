#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "regex/regex_engine.h"

// The longest expression, with its terminating zero, that a wildcard may translate to.
inline constexpr std::size_t kMaxGlobExpressionBytes = 512;

// Translates a wildcard text into an expression anchored at both ends: "*" matches any
// run of characters, "?" exactly one, every other character only itself. The wildcard
// ends at its first zero byte. Answers none when the expression and its terminating
// zero would not fit in kMaxGlobExpressionBytes.
std::optional<std::string> globToRegex(std::string_view wildcard);

// A compiled wildcard for yes/no tests of texts. The wildcard text itself is not kept.
class GlobPattern {
  public:
    explicit GlobPattern(std::string_view wildcard);

    // 0 when the wildcard failed to compile or `text` is null, otherwise the result of
    // RegexEngine::execute on the zero-terminated `text`. Callers treat any non-zero
    // result as a match.
    int matches(const char* text) {
        // Most texts of a walk fail at their first byte: they need no call.
        if (leadingByte_ >= 0 && text != nullptr &&
            static_cast<unsigned char>(*text) != leadingByte_) {
            return 0;
        }
        return matchesAfterLead(text);
    }

    // True when the wildcard was too long or its expression did not compile.
    bool failed() const { return failed_; }

  private:
    int matchesAfterLead(const char* text);

    RegexEngine engine_;
    bool failed_ = false;
    int leadingByte_ = -1;  // the compiled wildcard's, see GlobMatcher::leadingByte
};
