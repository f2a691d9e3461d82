// propflow list: the entries in the dialog's opening order, through the dialog's filter.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/owner_words.h"
#include "cli/table_files.h"
#include "model/entry_filter.h"

namespace {

const char* onOff(std::int32_t flag) { return flag != 0 ? "on" : "off"; }

// A JSON string of the name's bytes: the usual escapes, and every byte outside
// printable ASCII as \u00XX, so that any name gives valid JSON.
std::string jsonString(const std::string& bytes) {
    std::string text = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

void printText(const std::vector<const PropFlowEntry*>& entries) {
    std::size_t nameWidth = 4;
    for (const PropFlowEntry* entry : entries) nameWidth = std::max(nameWidth, entry->name.size());
    const auto pad = [](std::string text, std::size_t width) {
        text.resize(std::max(width, text.size()), ' ');
        return text;
    };
    std::cout << pad("NAME", nameWidth) << "  OWNER     DRAFTON  VANTREL  TRANSFER\n";
    for (const PropFlowEntry* entry : entries) {
        std::cout << pad(entry->name, nameWidth) << "  " << pad(wordOfOwner(entry->owner), 8)
                  << "  " << pad(onOff(entry->definedInDrafton), 7) << "  "
                  << pad(onOff(entry->definedInVantrel), 7) << "  " << onOff(entry->transfer)
                  << '\n';
    }
}

void printTsv(const std::vector<const PropFlowEntry*>& entries) {
    std::cout << "name\towner\tdrafton\tvantrel\ttransfer\n";
    for (const PropFlowEntry* entry : entries) {
        std::cout << entry->name << '\t' << wordOfOwner(entry->owner) << '\t'
                  << onOff(entry->definedInDrafton) << '\t' << onOff(entry->definedInVantrel)
                  << '\t' << onOff(entry->transfer) << '\n';
    }
}

void printJson(const std::vector<const PropFlowEntry*>& entries) {
    const auto boolean = [](std::int32_t flag) { return flag != 0 ? "true" : "false"; };
    std::cout << '[';
    const char* separator = "\n";
    for (const PropFlowEntry* entry : entries) {
        std::cout << separator << "  {\"name\": " << jsonString(entry->name)
                  << ", \"owner\": " << jsonString(wordOfOwner(entry->owner))
                  << ", \"drafton\": " << boolean(entry->definedInDrafton)
                  << ", \"vantrel\": " << boolean(entry->definedInVantrel)
                  << ", \"transfer\": " << boolean(entry->transfer) << '}';
        separator = ",\n";
    }
    std::cout << (entries.empty() ? "]\n" : "\n]\n");
}

}  // namespace

int runList(const CommandLine& line) {
    int ownerCode = filterAny;
    if (line.has("owner")) {
        const auto owner = ownerOfWord(line.option("owner"));
        if (!owner) return report(kUsageOrIoError, "--owner takes comp, function, net or pin");
        ownerCode = *owner;
    }
    int transferCode = filterAny;
    if (line.has("transfer")) {
        const std::string transfer = line.option("transfer");
        if (transfer != "yes" && transfer != "no") {
            return report(kUsageOrIoError, "--transfer takes yes or no");
        }
        transferCode = transfer == "yes" ? 1 : 0;
    }
    const std::string format = line.option("format", "text");
    if (format != "text" && format != "tsv" && format != "json") {
        return report(kUsageOrIoError, "--format takes text, tsv or json");
    }

    TableFiles table(line.operands[0]);
    std::string error;
    if (!table.load(false, error)) return report(kUsageOrIoError, error);
    // The dialog's Name box opens with "*".
    GlobPattern namePattern(nameFilterWildcard(line.option("name", "*")));
    std::vector<const PropFlowEntry*> shown;
    for (const kclList* list : {&table.model.transferEntries, &table.model.nonTransferEntries}) {
        for (kclObject* object : *list) {
            const PropFlowEntry* entry = asEntry(object);
            if (entryPassesFilter(*entry, namePattern, ownerCode, transferCode)) {
                shown.push_back(entry);
            }
        }
    }
    if (format == "tsv") {
        printTsv(shown);
    } else if (format == "json") {
        printJson(shown);
    } else {
        printText(shown);
    }
    return kDone;
}
