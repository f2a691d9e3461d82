#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/text_diff.h"

// How two property-flow texts differ as tables: the properties (entries, told apart by
// owner and name, ASCII case ignored) that only the new text has, that only the old text
// has, and that both have with other flags or another spelling.
struct TableComparison {
    std::size_t added = 0;
    std::size_t removed = 0;
    std::size_t changed = 0;
};

// Reads both texts as the table loader does (reserved names skipped, a name listed twice
// counted each time) and compares them.
TableComparison compareFlowTexts(std::string_view oldText, std::string_view newText);

// One line for what OK would change: "3 properties added, 1 removed, 2 changed;
// zodID.txt: 2 lines added, 1 removed" (singular for one).
std::string changeSummary(const TableComparison& table, const TextDiff& extractFile);
