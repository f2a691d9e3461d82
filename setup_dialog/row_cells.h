#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/prop_flow_entry.h"
#include "platform/grid/grid_peer.h"

class PropertyFlowGrid;

// What the changes of the history read from a row and write back to it.

// The three check boxes of a row: their values ("1" ticked, "0" not) and whether the
// Transfer box can be clicked.
struct BoxCells {
    std::string drafton;
    std::string vantrel;
    std::string transfer;
    bool transferEnabled = false;
    friend bool operator==(const BoxCells&, const BoxCells&) = default;
};

// A whole data row as the user sees it (the row number aside).
struct RowCells {
    std::string name;
    std::string owner;  // the Owner cell's text: the owner code in decimal
    BoxCells boxes;
};

// The three flags of an entry that its boxes show.
struct EntryFlags {
    std::int32_t drafton = 0;
    std::int32_t vantrel = 0;
    std::int32_t transfer = 0;
    friend bool operator==(const EntryFlags&, const EntryFlags&) = default;
};

inline EntryFlags flagsOf(const PropFlowEntry& entry) {
    return {entry.definedInDrafton, entry.definedInVantrel, entry.transfer};
}

inline void setFlags(PropFlowEntry& entry, const EntryFlags& flags) {
    entry.definedInDrafton = flags.drafton;
    entry.definedInVantrel = flags.vantrel;
    entry.transfer = flags.transfer;
}

// Finds the rows of a change's keys during one undo or redo, in which rows do not move:
// first at the row where the key stood when the change was made, then through an index of
// every row, made once at the first miss. So a change of many rows costs one walk over
// the grid at most, also after an Apply or a sort moved its rows.
class RowLocator {
  public:
    explicit RowLocator(const PropertyFlowGrid& grid) : grid_(grid) {}
    // The first data row showing `name` and `owner`, as PropertyFlowGrid::findRow; 0
    // when none does. `hint` (0: none) is where to look first.
    ROWCOL find(std::string_view name, std::int32_t owner, ROWCOL hint);
    // Indexes the rows now (find does at its first miss), for a caller that is about to
    // move rows and accounts for the moves itself.
    void buildIndex();

  private:
    const PropertyFlowGrid& grid_;
    std::optional<std::unordered_map<std::string, ROWCOL>> index_;
};
