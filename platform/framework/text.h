#pragma once

#include <string>
#include <string_view>

// Text helpers; text is bytes, and only ASCII letters have a case.

// `text` without leading and trailing blanks, tabs, carriage returns and line feeds.
std::string TrimText(std::string_view text);
// `text` with the ASCII letters a-z upper-cased.
std::string ToUpperAscii(std::string_view text);
// Compares ignoring the case of ASCII letters (folded to lower case, so '_' sorts before
// letters): < 0, 0 or > 0, as strcmp; bytes compare unsigned.
int CompareNoCase(std::string_view a, std::string_view b);
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}
