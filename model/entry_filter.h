#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/prop_flow_entry.h"
#include "regex/glob_pattern.h"

// The filter that picks the entries shown: a name wildcard and codes for the owner and
// the transfer flag. The dialog's Apply and the command line's list use it alike.

// Filter codes besides the owner codes and the transfer values: any value passes, and
// no value passes (a filter text that names nothing).
inline constexpr int filterAny = 100;
inline constexpr int filterNone = -1;

// The code of the Owner filter's text: "All" filterAny, "Comp", "Function", "Net", "Pin"
// their owner codes; any other text (exact, case-sensitive) filterNone.
int ownerFilterCode(std::string_view text);
// The code of the Transfer filter's text: "All" filterAny, "Transfer" 1,
// "Non-Transfer" 0; any other text filterNone.
int transferFilterCode(std::string_view text);

// The wildcard of the Name filter's text: upper-cased, with "*" appended, so that the
// text selects the names that begin with it.
std::string nameFilterWildcard(std::string_view text);

// Whether `entry` passes: its name matches `namePattern` (made from nameFilterWildcard,
// once for all entries), and its owner and transfer flag equal the codes unless a code is
// filterAny. filterNone passes no entry. Inline, as it runs once per entry of a walk;
// the codes are tested before the name, which costs the most.
inline bool entryPassesFilter(const PropFlowEntry& entry, GlobPattern& namePattern, int ownerCode,
                              int transferCode) {
    if (ownerCode == filterNone || transferCode == filterNone) return false;
    if (ownerCode != filterAny && ownerCode != entry.owner) return false;
    if (transferCode != filterAny && transferCode != entry.transfer) return false;
    return namePattern.matches(entry.name.c_str()) != 0;
}
