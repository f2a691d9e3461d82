#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The words the command line uses for the owner codes: comp, function, net, pin.

// The owner code of `word`; none for any other word (exact, lower case).
std::optional<std::int32_t> ownerOfWord(const std::string& word);

// The word of `owner`; the decimal code for a code outside 1 to 4 (only a damaged
// table line brings one in).
std::string wordOfOwner(std::int32_t owner);
