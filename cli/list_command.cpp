// propflow list: the entries in the dialog's opening order, through the dialog's filter.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/owner_words.h"
#include "cli/table_files.h"
#include "model/entry_filter.h"

namespace {

// Any nonzero flag counts as on, not only 1.
const char* onOff(std::int32_t flag) { return flag != 0 ? "on" : "off"; }

// A JSON string of the name's bytes: the usual escapes, and every byte outside
// printable ASCII as \u00XX, so that any name gives valid JSON.
std::string jsonString(std::string_view bytes) {
    std::string text = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Six characters and the closing null fit, since a byte needs no more than two of the
            // four hex digits.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

// The table as text, built whole and written at once: a large table prints in one go.
std::string textTable(const std::vector<const PropFlowEntry*>& entries) {
    // Starts at the length of the heading "NAME", so the column holds the heading even when every
    // name is shorter or no entry is shown.
    std::size_t nameWidth = 4;
    for (const PropFlowEntry* entry : entries) nameWidth = std::max(nameWidth, entry->name.size());
    // Pads to `width` and adds a gap of two blanks. The test keeps the unsigned subtraction from
    // wrapping when the text is wider than its column; such text is written whole and pushes the
    // rest of its line right.
    const auto column = [](std::string& out, std::string_view text, std::size_t width) {
        out += text;
        out.append(width > text.size() ? width - text.size() : 0, ' ');
        out += "  ";
    };
    std::string out;
    column(out, "NAME", nameWidth);
    // Spaced by hand to match the widths below: OWNER takes 8 + 2 characters, DRAFTON and VANTREL
    // 7 + 2 each. Change both together.
    out += "OWNER     DRAFTON  VANTREL  TRANSFER\n";
    for (const PropFlowEntry* entry : entries) {
        column(out, entry->name, nameWidth);
        column(out, commandLineOwnerWord(entry->owner), 8);
        column(out, onOff(entry->definedInDrafton), 7);
        column(out, onOff(entry->definedInVantrel), 7);
        // The last column is not padded, so lines end without trailing blanks.
        out += onOff(entry->transfer);
        out += '\n';
    }
    return out;
}

std::string tsvTable(const std::vector<const PropFlowEntry*>& entries) {
    std::string out = "name\towner\tdrafton\tvantrel\ttransfer\n";
    for (const PropFlowEntry* entry : entries) {
        // Kept in a variable because the views below only point at its characters; a view of the
        // temporary would dangle inside the loop.
        const std::string owner = commandLineOwnerWord(entry->owner);
        for (const std::string_view field : {std::string_view(entry->name), std::string_view(owner),
                                             std::string_view(onOff(entry->definedInDrafton)),
                                             std::string_view(onOff(entry->definedInVantrel))}) {
            out += field;
            out += '\t';
        }
        // Written outside the loop so that no tab follows the last field.
        out += onOff(entry->transfer);
        out += '\n';
    }
    return out;
}

std::string jsonArray(const std::vector<const PropFlowEntry*>& entries) {
    const auto boolean = [](std::int32_t flag) { return flag != 0 ? "true" : "false"; };
    std::string out = "[";
    // The separator goes before each entry: a line break before the first, a comma and a line
    // break before later ones. No comma trails the last entry, and an empty list gives "[]".
    const char* separator = "\n";
    for (const PropFlowEntry* entry : entries) {
        out += separator;
        out += "  {\"name\": " + jsonString(entry->name);
        out += ", \"owner\": " + jsonString(commandLineOwnerWord(entry->owner));
        out += std::string(", \"drafton\": ") + boolean(entry->definedInDrafton);
        out += std::string(", \"vantrel\": ") + boolean(entry->definedInVantrel);
        out += std::string(", \"transfer\": ") + boolean(entry->transfer) + "}";
        separator = ",\n";
    }
    out += entries.empty() ? "]\n" : "\n]\n";
    return out;
}

}  // namespace

// Checks the option values before opening the table, so a wrong one is reported without any file
// being read. A filter that matches nothing is no error: the output is then just the header, or
// "[]", and the status kDone.
int runList(const CommandLine& line) {
    int ownerCode = filterAny;
    if (line.has("owner")) {
        const auto owner = commandLineOwner(line.option("owner"));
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
    // Listing changes nothing, so a project without a table is shown the site default where it
    // lies, with no copy made.
    if (const int status = table.open(false); status != kDone) return status;
    // The dialog's Name box opens with "*".
    GlobPattern namePattern(nameFilterWildcard(line.option("name", "*")));
    // Borrowed pointers into table.model, good only while `table` lives and its entries stay
    // unchanged.
    std::vector<const PropFlowEntry*> shown;
    for (const kclList* list : {&table.model.transferEntries, &table.model.nonTransferEntries}) {
        for (kclObject* object : *list) {
            const PropFlowEntry* entry = asEntry(object);
            if (entryPassesFilter(*entry, namePattern, ownerCode, transferCode)) {
                shown.push_back(entry);
            }
        }
    }
    const std::string out = format == "tsv"    ? tsvTable(shown)
                            : format == "json" ? jsonArray(shown)
                                               : textTable(shown);
    // Writes by length, so a null byte in a name would not end the output early.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kDone;
}
