/*
 * Translates between owner codes and command-line words; a word counts only if its code turns back
 * into exactly that word, so "comp" passes and "Comp" is refused.
 */
#include "cli/owner_words.h"

#include "model/ascii_case.h"
#include "model/owner_lists.h"
#include "model/property_owner.h"

std::optional<std::int32_t> commandLineOwner(const std::string& word) {
    const std::int32_t owner = ownerOfWord(word);
    if (!isOwnerCode(owner) || word != commandLineOwnerWord(owner)) return std::nullopt;
    return owner;
}

std::string commandLineOwnerWord(std::int32_t owner) {
    if (!isOwnerCode(owner)) return std::to_string(owner);
    std::string word(ownerWord(owner));
    for (char& c : word) c = lowerAscii(c);
    return word;
}
