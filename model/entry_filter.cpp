#include "model/entry_filter.h"

#include "model/owner_lists.h"
#include "platform/framework/text.h"

int ownerFilterCode(std::string_view text) {
    if (text == "All") return filterAny;
    // The Owner cell's words, exactly as the cell shows them.
    const std::int32_t owner = ownerOfWord(text);
    return isOwnerCode(owner) && text == ownerWord(owner) ? owner : filterNone;
}

int transferFilterCode(std::string_view text) {
    if (text == "All") return filterAny;
    if (text == "Transfer") return 1;
    if (text == "Non-Transfer") return 0;
    return filterNone;
}

std::string nameFilterWildcard(std::string_view text) { return ToUpperAscii(text) + "*"; }

bool entryPassesFilter(const PropFlowEntry& entry, GlobPattern& namePattern, int ownerCode,
                       int transferCode) {
    if (ownerCode == filterNone || transferCode == filterNone) return false;
    if (namePattern.matches(entry.name.c_str()) == 0) return false;
    if (ownerCode != filterAny && ownerCode != entry.owner) return false;
    if (transferCode != filterAny && transferCode != entry.transfer) return false;
    return true;
}
