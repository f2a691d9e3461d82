/*
 * Turns pasted text into rows in one pass over its lines. Each line is split at tabs into trimmed
 * fields, and a column map says which member of the row each field fills. The map starts in the
 * default order and is replaced when the first nonblank line proves to be a header.
 */
#include "model/pasted_rows.h"

#include <algorithm>
#include <array>

#include "platform/framework/text.h"

namespace {

// The values from kName on index kHeaderWords, so both must keep the same order; kColumns is their
// count.
enum Column { kName, kOwner, kDrafton, kVantrel, kTransfer, kColumns, kIgnored = -1 };

constexpr std::array<std::string_view, kColumns> kHeaderWords = {"Name", "Owner", "Drafton",
                                                                 "Vantrel", "Transfer"};

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the length wraps to a huge value, which substr cuts to the rest of
        // the line. "A\t" gives "A" and an empty field.
        fields.push_back(TrimText(line.substr(start, tab - start)));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

int columnOf(std::string_view headerField) {
    for (int column = 0; column < kColumns; ++column) {
        if (EqualsNoCase(headerField, kHeaderWords[column])) return column;
    }
    return kIgnored;
}

}  // namespace

std::vector<PastedRow> parsePastedRows(std::string_view text) {
    std::vector<PastedRow> rows;
    std::vector<int> columns = {kName, kOwner, kDrafton, kVantrel, kTransfer};
    bool first = true;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A blank line still counts in lineNumber but leaves `first` set, so a header may follow
        // blank lines.
        if (TrimText(line).empty()) continue;
        const std::vector<std::string> fields = fieldsOf(line);
        if (first) {
            std::vector<int> header;
            for (const std::string& field : fields) header.push_back(columnOf(field));
            // Without a Name field the first line is data, even if it holds other header words.
            if (std::find(header.begin(), header.end(), kName) != header.end()) {
                columns = std::move(header);
                first = false;
                continue;
            }
        }
        first = false;
        PastedRow row;
        row.line = lineNumber;
        row.text = std::string(line);
        // Surplus fields are dropped and missing ones stay nullopt: "A\tPin" in default order sets
        // only name and owner. A field that is present but empty is stored as an empty string.
        for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
            switch (columns[i]) {
                case kName:
                    row.name = fields[i];
                    break;
                case kOwner:
                    row.owner = fields[i];
                    break;
                case kDrafton:
                    row.drafton = fields[i];
                    break;
                case kVantrel:
                    row.vantrel = fields[i];
                    break;
                case kTransfer:
                    row.transfer = fields[i];
                    break;
                default:
                    break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
