/*
 * Copies the data rows of a property grid into plain structs, so that tests can compare whole
 * tables and gtest can print a row that differs.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/grid/grid_wnd.h"

// One data row of the property grid as the user sees it.
struct ShownRow {
    std::string number;
    std::string name;
    std::string owner;
    std::string drafton;
    std::string vantrel;
    std::string transfer;
    // Kept apart from the text, as a disabled cell still shows its value.
    bool transferEnabled = false;

    friend bool operator==(const ShownRow&, const ShownRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ShownRow& row) {
        return out << "{" << row.number << " " << row.name << " owner " << row.owner << " "
                   << row.drafton << row.vantrel << row.transfer
                   << (row.transferEnabled ? " enabled" : " disabled") << "}";
    }
};

// The data rows, from row 2 to the row count.
inline std::vector<ShownRow> shownRows(const CGXGridWnd& grid) {
    std::vector<ShownRow> rows;
    // The row count is itself the last row number, so a count of 1 gives an empty result.
    for (ROWCOL row = 2; row <= grid.GetRowCount(); ++row) {
        rows.push_back({grid.ReadValue(row, 0), grid.ReadValue(row, 1), grid.ReadValue(row, 2),
                        grid.ReadValue(row, 3), grid.ReadValue(row, 4), grid.ReadValue(row, 5),
                        grid.ReadStyle(row, 5).GetEnabled()});
    }
    return rows;
}
