#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a property name must be for the property-flow table to hold it. A table line is
// the name, seven fields of one character each with their "!" separators, and the line
// break; the reader takes at most 1023 characters of a line at a time, so a longer line
// would come back as a cut name and junk rows.
inline constexpr std::size_t kTableLineFieldCharacters = 14;  // "!4!1!1!1!0!0!" and "\n"
inline constexpr std::size_t kTableLineReadLimit = 1023;
inline constexpr std::size_t kMaxStorableNameLength =
    kTableLineReadLimit - kTableLineFieldCharacters;

// Whether `name` holds a byte below 0x20 or the byte 0x7F.
bool holdsControlByte(std::string_view name);

// Whether a table line can carry `name` and read it back unchanged: not empty, no "!",
// no control byte, at most kMaxStorableNameLength characters. Both writers leave out
// every other name, and the importers skip them.
bool isStorableName(std::string_view name);

// `name` in double quotes for a message: control bytes as escapes (\t, \n, \r, else
// \xHH), and a name longer than 40 characters cut there with "..." and its length.
std::string quotedNameForMessage(std::string_view name);
