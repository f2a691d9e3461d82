#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The words the command line uses for the owner codes: the Owner cell's words in lower
// case (comp, function, net, pin).

// The owner code of `word`; none for any other word (exact, lower case).
std::optional<std::int32_t> commandLineOwner(const std::string& word);

// The word of `owner`; the decimal code for a code outside 1 to 4 (only a damaged
// table line brings one in).
std::string commandLineOwnerWord(std::int32_t owner);
