#include <gtest/gtest.h>

#include "setup_dialog/table_changes.h"

// A box change keeps its rows compactly, with the boxes' texts numbered: every row must
// come back exactly as added, whatever its boxes hold.

namespace {

bool sameRow(const RowBoxes& a, const RowBoxes& b) {
    return a.name == b.name && a.owner == b.owner && a.row == b.row && a.entry == b.entry &&
           a.cellsBefore == b.cellsBefore && a.cellsAfter == b.cellsAfter &&
           a.flagsBefore == b.flagsBefore && a.flagsAfter == b.flagsAfter;
}

TEST(BoxRows, EveryRowComesBackAsAddedWhateverItsBoxesHold) {
    PropFlowEntry entry;
    const RowBoxes rows[] = {
        {"ALPHA",
         4,
         2,
         &entry,
         {"0", "1", "0", false},
         {"1", "1", "1", true},
         {0, 1, 0},
         {1, 1, 1}},
        // Texts other than "0" and "1", two of them alike, and one long enough to leave
        // the string's own buffer.
        {"", 7, 0, nullptr, {"", "2", "yes", true}, {"1", "", "2", false}, {}, {}},
        {"A LONG NAME OF A PROPERTY",
         1,
         9,
         &entry,
         {"2", "0", "1", false},
         {"a text longer than a short string holds", "1", "yes", true},
         {1, 0, 1},
         {0, 0, 0}},
        {"BETA",
         3,
         1'000'000,
         &entry,
         {"1", "1", "1", true},
         {"0", "0", "0", false},
         {1, 1, 1},
         {0, 0, 0}},
    };
    BoxRows kept;
    EXPECT_TRUE(kept.empty());
    for (const RowBoxes& row : rows) kept.add(row);
    ASSERT_EQ(kept.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_TRUE(sameRow(kept.at(i), rows[i])) << "row " << i;
    }
}

}  // namespace
