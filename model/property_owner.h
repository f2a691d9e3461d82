#pragma once

#include <cstdint>
#include <string_view>

// The kind of design object that owns a property, as the integer code the files store.
// Codes outside 1 to 4 come from damaged or unusual input; each operation that takes an
// owner code says what it does with them.
namespace PropertyOwner {
inline constexpr std::int32_t Comp = 1;
inline constexpr std::int32_t Function = 2;
inline constexpr std::int32_t Net = 3;
inline constexpr std::int32_t Pin = 4;
}  // namespace PropertyOwner

// Whether `owner` is one of the four codes above.
inline bool isOwnerCode(std::int32_t owner) {
    return owner >= PropertyOwner::Comp && owner <= PropertyOwner::Pin;
}

// The prefix that names of `owner` carry in the extract control file ("COMP_", "FUNC_",
// "NET_", "PIN_"); empty for a code outside 1 to 4.
constexpr std::string_view ownerPrefix(std::int32_t owner) {
    switch (owner) {
        case PropertyOwner::Comp:
            return "COMP_";
        case PropertyOwner::Function:
            return "FUNC_";
        case PropertyOwner::Net:
            return "NET_";
        case PropertyOwner::Pin:
            return "PIN_";
        default:
            return {};
    }
}
