/*
 * Compares parsed rows with the text they came from in one pass over the rows, keeping the last
 * line number seen, and returns at the first broken rule.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pasted_rows.h"

// What the rows of any pasted text must satisfy, whatever the bytes were. Answers the
// first broken rule, or "" when all hold.
inline std::string pastedRowsProblem(std::string_view text, const std::vector<PastedRow>& rows) {
    // The part after the last line break counts too: "a\nb" gives 2, and empty text gives 1.
    const std::size_t lines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (rows.size() > lines) return "more rows than lines";
    std::size_t previous = 0;
    const auto clean = [](std::string_view field) {
        return field.find_first_of("\t\n") == std::string_view::npos &&
               (field.empty() || (field.front() != ' ' && field.back() != ' '));
    };
    for (const PastedRow& row : rows) {
        // Starting from 0 makes numbers count from 1, and the strict rise stops two rows sharing a
        // line; gaps are allowed.
        if (row.line <= previous || row.line > lines) return "line numbers out of order";
        previous = row.line;
        if (row.text.find('\n') != std::string::npos) return "a row's text holds a line break";
        if (text.find(row.text) == std::string_view::npos)
            return "a row's text is not in the input";
        if (!clean(row.name)) return "a name with a tab, line break or outer blank";
        // An absent field passes unchecked, and a present but empty one is clean.
        for (const std::optional<std::string>* field :
             {&row.owner, &row.drafton, &row.vantrel, &row.transfer}) {
            if (*field && !clean(**field)) return "a field with a tab, line break or outer blank";
        }
    }
    return "";
}
