#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "regex/glob_pattern.h"
#include "regex/regex_engine.h"

// Input: a pattern, a zero byte, then the text (a text without a zero ends at its first
// one). Runs the pattern through compile and execute, and as a wildcard through
// GlobPattern, checking what must hold for any input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string pattern = input.substr(0, split);
    const std::string text = split == std::string::npos ? "" : input.substr(split + 1);

    RegexEngine engine;
    const bool compiled = engine.compile(pattern.c_str()) == nullptr;
    // Programs with back-references keep the plain backtracking search, which takes
    // exponential time on long inputs; wildcards never make them. Such programs are
    // matched on small inputs only, so that every run ends.
    if (engine.hasBackReference() && (pattern.size() > 24 || text.size() > 8)) return 0;
    const int result = engine.execute(text.c_str());
    if (result < -1 || result > 1) __builtin_trap();
    if (!compiled && result != -1) __builtin_trap();
    // Plain backtracking can take exponential time, so it checks the memo on small
    // inputs only.
    if (pattern.size() <= 16 && text.size() <= 8 &&
        engine.executeWithoutMemo(text.c_str()) != result) {
        __builtin_trap();
    }
    // An empty pattern keeps a program and is refused without one.
    if ((engine.compile("") == nullptr) != compiled) __builtin_trap();

    GlobPattern wildcard(pattern);
    const int matched = wildcard.matches(text.c_str());
    if (wildcard.failed() && matched != 0) __builtin_trap();
    // A wildcard is matched by one walk of the text; plain backtracking over its program
    // must agree. Backtracking grows as the text's length to the number of stars, so it
    // checks wildcards with few stars.
    if (!wildcard.failed() && std::count(pattern.begin(), pattern.end(), '*') <= 3 &&
        text.size() <= 64) {
        RegexEngine plain;
        plain.compile(globToRegex(pattern)->c_str());
        if (plain.executeWithoutMemo(text.c_str()) != matched) __builtin_trap();
    }
    // A wildcard without "*" and "?" matches exactly its own text.
    if (!wildcard.failed() && pattern.find_first_of("*?") == std::string::npos &&
        (matched != 0) != (pattern == text.c_str())) {
        __builtin_trap();
    }
    return 0;
}
