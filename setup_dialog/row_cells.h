#pragma once

#include <cstdint>
#include <string>

#include "model/prop_flow_entry.h"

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
