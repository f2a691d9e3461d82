#pragma once

#include <cstddef>
#include <cstdint>

// The byte program that RegexEngine::compile writes and RegexEngine::execute walks: a
// sequence of items, each an opcode byte followed by its operands, closed by the end
// marker.
namespace regex_program {

inline constexpr std::uint8_t kGroupStart = 1;      // group number 0-8
inline constexpr std::uint8_t kCharacter = 2;       // the character
inline constexpr std::uint8_t kAny = 4;             // no operand
inline constexpr std::uint8_t kSet = 6;             // count byte, then the members
inline constexpr std::uint8_t kNegatedSet = 8;      // count byte, then the members
inline constexpr std::uint8_t kEndAnchor = 10;      // no operand
inline constexpr std::uint8_t kEndMarker = 11;      // one 0 byte
inline constexpr std::uint8_t kGroupEnd = 12;       // group number 0-8
inline constexpr std::uint8_t kBackReference = 18;  // group number 0-8

// Added to kCharacter, kAny, kSet, kNegatedSet or kBackReference: zero or more
// repetitions of the item, longest first.
inline constexpr std::uint8_t kStarBit = 1;

// Items must end before this write position; the end marker may take the byte at it.
inline constexpr std::size_t kItemLimit = 512;
inline constexpr std::size_t kProgramArea = kItemLimit + 1;

inline constexpr int kMaxGroups = 9;
// A set's count byte (members plus one) is read as a signed byte.
inline constexpr int kMaxSetMembers = 126;

}  // namespace regex_program
