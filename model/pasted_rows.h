#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rows of text pasted into the setup dialog: tab-separated lines, as Copy writes
// them or as a spreadsheet does, with or without the header line "Name", "Owner",
// "Drafton", "Vantrel", "Transfer", or a single column of names.

// One pasted line. A field that the line does not have is empty (nullopt), so that the
// paste leaves it as a new row or the entry already has it.
struct PastedRow {
    std::size_t line = 0;  // from 1, counting every line of the text
    std::string text;      // the line as pasted, without its line end
    std::string name;
    std::optional<std::string> owner;
    std::optional<std::string> drafton;
    std::optional<std::string> vantrel;
    std::optional<std::string> transfer;
};

// The rows of `text`: lines end with LF or CR LF; blank lines are skipped. A first line
// with a field "Name" (ASCII case ignored, blanks around it too) is a header: its fields
// name the columns, in any order, and unknown ones are ignored. Without it
// the fields are Name, Owner, Drafton, Vantrel, Transfer, in that order. Fields are
// trimmed of blanks.
std::vector<PastedRow> parsePastedRows(std::string_view text);
