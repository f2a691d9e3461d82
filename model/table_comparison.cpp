/*
 * Compares two property-flow texts as tables and words the result as one line. Each text is loaded
 * into a model of its own, and the entries of both are keyed by owner and upper-cased name. Each
 * new entry then uses up one old entry of its key, and the old ones left over are the removed
 * ones. The maps point into the models, so the models must outlive them.
 */
#include "model/table_comparison.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/prop_flow_model.h"
#include "platform/framework/text.h"

namespace {

using EntryKey = std::pair<std::int32_t, std::string>;

// Every entry a text holds, in file order, keyed by owner and upper-cased name.
std::multimap<EntryKey, const PropFlowEntry*> entriesOf(const PropFlowModel& model) {
    // A multimap, because a name listed twice must count twice.
    std::multimap<EntryKey, const PropFlowEntry*> entries;
    for (const kclList* list : {&model.transferEntries, &model.nonTransferEntries}) {
        for (kclObject* object : *list) {
            const PropFlowEntry* entry = asEntry(object);
            entries.emplace(EntryKey{entry->owner, ToUpperAscii(entry->name)}, entry);
        }
    }
    return entries;
}

bool sameEntry(const PropFlowEntry& a, const PropFlowEntry& b) {
    // Names are compared exactly here, so "Abc" against "ABC" under one owner is a change. The
    // owner needs no test, as the matching key covers it.
    return a.name == b.name && a.definedInDrafton == b.definedInDrafton &&
           a.definedInVantrel == b.definedInVantrel && a.transfer == b.transfer &&
           a.winningValue == b.winningValue && a.type == b.type;
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

TableComparison compareFlowTexts(std::string_view oldText, std::string_view newText) {
    PropFlowModel oldTable;
    PropFlowModel newTable;
    for (auto [table, text] : {std::pair{&oldTable, oldText}, std::pair{&newTable, newText}}) {
        table->initReservedNames();
        table->readFlowText(text);
    }
    auto oldEntries = entriesOf(oldTable);
    TableComparison comparison;
    for (const auto& [key, entry] : entriesOf(newTable)) {
        const auto match = oldEntries.find(key);
        if (match == oldEntries.end()) {
            ++comparison.added;
            continue;
        }
        if (!sameEntry(*match->second, *entry)) ++comparison.changed;
        // Each old entry is matched once: a name listed once before and twice now gives one match
        // and one added.
        oldEntries.erase(match);
    }
    comparison.removed = oldEntries.size();
    return comparison;
}

std::string changeSummary(const TableComparison& table, const TextDiff& extractFile) {
    // Only the first count of each half carries its noun, so only that one needs a singular form.
    return counted(table.added, "property", "properties") + " added, " +
           std::to_string(table.removed) + " removed, " + std::to_string(table.changed) +
           " changed; zodID.txt: " + counted(extractFile.linesAdded, "line", "lines") + " added, " +
           std::to_string(extractFile.linesRemoved) + " removed";
}
