#include "cli/owner_words.h"

#include "model/property_owner.h"

namespace {

constexpr const char* kWords[] = {"comp", "function", "net", "pin"};

}  // namespace

std::optional<std::int32_t> ownerOfWord(const std::string& word) {
    for (std::int32_t owner = PropertyOwner::Comp; owner <= PropertyOwner::Pin; ++owner) {
        if (word == kWords[owner - PropertyOwner::Comp]) return owner;
    }
    return std::nullopt;
}

std::string wordOfOwner(std::int32_t owner) {
    if (!isOwnerCode(owner)) return std::to_string(owner);
    return kWords[owner - PropertyOwner::Comp];
}
