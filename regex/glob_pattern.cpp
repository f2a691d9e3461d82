/*
 * Turns a wildcard into an anchored expression, which the constructor compiles once; later tests
 * run that program. A failed translation or compile leaves a pattern that matches nothing.
 */
#include "regex/glob_pattern.h"

std::optional<std::string> globToRegex(std::string_view wildcard) {
    wildcard = wildcard.substr(0, wildcard.find('\0'));
    std::string expression = "^";
    for (const char c : wildcard) {
        switch (c) {
            // Parentheses need no backslash here, since the engine reads them as groups only after
            // one.
            case '$':
            case '.':
            case '[':
            case '\\':
            case ']':
            case '^':
                expression += '\\';
                expression += c;
                break;
            case '*':
                expression += ".*";
                break;
            case '?':
                expression += '.';
                break;
            default:
                expression += c;
                break;
        }
    }
    expression += '$';
    // The added one is the terminating zero: 509 plain characters make 512 bytes and fit, 510 do
    // not.
    if (expression.size() + 1 > kMaxGlobExpressionBytes) return std::nullopt;
    return expression;
}

GlobPattern::GlobPattern(std::string_view wildcard) {
    const std::optional<std::string> expression = globToRegex(wildcard);
    failed_ = !expression || engine_.compile(expression->c_str()) != nullptr;
    if (!failed_ && engine_.glob() != nullptr) leadingByte_ = engine_.glob()->leadingByte();
}

int GlobPattern::matchesAfterLead(const char* text) {
    if (failed_ || text == nullptr) return 0;
    return engine_.execute(text);
}
