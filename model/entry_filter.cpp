/*
 * Turns the filter texts into the codes and wildcard that entryPassesFilter tests.
 */
#include "model/entry_filter.h"

#include "model/owner_lists.h"
#include "platform/framework/text.h"

int ownerFilterCode(std::string_view text) {
    if (text == "All") return filterAny;
    // The Owner cell's words, exactly as the cell shows them.
    const std::int32_t owner = ownerOfWord(text);
    // Comparing with the code's own word admits only the exact spelling, whatever ownerOfWord
    // accepts.
    return isOwnerCode(owner) && text == ownerWord(owner) ? owner : filterNone;
}

int transferFilterCode(std::string_view text) {
    if (text == "All") return filterAny;
    if (text == "Transfer") return 1;
    if (text == "Non-Transfer") return 0;
    return filterNone;
}

// "clk" becomes "CLK*".
std::string nameFilterWildcard(std::string_view text) { return ToUpperAscii(text) + "*"; }
