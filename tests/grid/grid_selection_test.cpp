/*
 * Checks how drags over the grid become lists of selected rows and columns, and what later events
 * do to the selected ranges. Each table case gets its own grid, places the current cell if it has
 * one, replays its drags in order and then reads both lists back. The second test instead carries
 * one grid through an insertion, a removal, button presses and switching selection off, so each
 * expectation there depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "tests/grid/grid_test_support.h"

namespace {

struct Drag {
    CGXRange range;
    bool add;  // Ctrl held
};

// With `current` empty, the test never sets a current cell. `rows` and `cols` are compared in
// order, so they must be written ascending and without repeats.
struct SelectionCase {
    const char* probe;
    std::optional<std::pair<ROWCOL, ROWCOL>> current;
    std::vector<Drag> drags;
    std::vector<ROWCOL> rows;
    std::vector<ROWCOL> cols;
};

// gtest prints the case by its probe, not its bytes (which hold padding).
void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.probe; }

class SelectedRowsAndColsTest : public testing::TestWithParam<SelectionCase>, public GridFixture {};

TEST_P(SelectedRowsAndColsTest, ListEveryTouchedRowAndColumnOnce) {
    AddRows({"A", "B", "C", "D", "E", "F"});  // data rows 2 to 7
    const SelectionCase& c = GetParam();
    if (c.current) grid.SetCurrentCell(c.current->first, c.current->second);
    for (const Drag& drag : c.drags) {
        grid.userSelectRange(drag.range.top, drag.range.left, drag.range.bottom, drag.range.right,
                             drag.add);
    }
    // 99 lies outside the grid, which ends at row 7 and column 5, so a leftover entry cannot pass
    // for a result.
    std::vector<ROWCOL> rows = {99};  // the lists are replaced, not appended to
    std::vector<ROWCOL> cols = {99};
    EXPECT_EQ(grid.GetSelectedRows(rows), c.rows.size());
    EXPECT_EQ(grid.GetSelectedCols(cols), c.cols.size());
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(cols, c.cols);
}

// In the Ctrl case, rows 6-7, 2-3 and 3-6 merge into 2 to 7, and columns 4-5, 3 and 3-4 into 3 to
// 5. A range running to 50,50 is cut back to row 7 and column 5. One starting at row 9 leaves
// nothing selected, so the current cell 2,1 supplies both lists.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectedRowsAndColsTest,
    testing::Values(
        SelectionCase{
            "one range", std::pair{2u, 1u}, {{CGXRange(3, 3, 5, 4), false}}, {3, 4, 5}, {3, 4}},
        SelectionCase{"corners given the other way round",
                      std::nullopt,
                      {{CGXRange(5, 4, 3, 3), false}},
                      {3, 4, 5},
                      {3, 4}},
        SelectionCase{"a new drag replaces the selection",
                      std::nullopt,
                      {{CGXRange(2, 1, 3, 1), false}, {CGXRange(6, 5, 7, 5), false}},
                      {6, 7},
                      {5}},
        SelectionCase{"Ctrl adds; overlaps listed once, ascending",
                      std::nullopt,
                      {{CGXRange(6, 4, 7, 5), false},
                       {CGXRange(2, 3, 3, 3), true},
                       {CGXRange(3, 3, 6, 4), true}},
                      {2, 3, 4, 5, 6, 7},
                      {3, 4, 5}},
        SelectionCase{"nothing selected: the current cell", std::pair{4u, 2u}, {}, {4}, {2}},
        SelectionCase{"nothing selected, nothing current", std::nullopt, {}, {}, {}},
        SelectionCase{
            "clipped to the grid", std::nullopt, {{CGXRange(6, 4, 50, 50), false}}, {6, 7}, {4, 5}},
        SelectionCase{"wholly outside: ignored",
                      std::pair{2u, 1u},
                      {{CGXRange(9, 1, 12, 2), false}},
                      {2},
                      {1}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(GridSelectionTest, RangesFollowRowChangesAndCanBeSwitchedOff) {
    GridFixture f;
    f.AddRows({"A", "B", "C", "D"});  // rows 2 to 5
    f.grid.userSelectRange(3, 1, 4, 2, false);
    // The new row goes in above the selection, which shifts from rows 3-4 to rows 4-5.
    f.grid.InsertRows(2, 1);
    std::vector<ROWCOL> rows;
    f.grid.GetSelectedRows(rows);
    EXPECT_EQ(rows, (std::vector<ROWCOL>{4, 5}));
    // Removing row 4 takes half of the selection; the other half, row 5, moves up to become row 4.
    f.grid.RemoveRows(4, 4);
    f.grid.GetSelectedRows(rows);
    EXPECT_EQ(rows, (std::vector<ROWCOL>{4}));

    // A press without Ctrl or Shift starts afresh; with Ctrl it keeps the selection.
    f.grid.userMouseDown(2, 1, MK_LBUTTON | MK_CONTROL, CPoint{});
    EXPECT_EQ(f.grid.GetSelectedRanges().size(), 1u);
    f.grid.userMouseDown(2, 1, MK_LBUTTON, CPoint{});
    EXPECT_TRUE(f.grid.GetSelectedRanges().empty());

    // The last press already emptied the selection, so a range found after the next drag could
    // only come from that drag.
    f.grid.EnableRangeSelection(false);
    f.grid.userSelectRange(2, 1, 3, 1, false);
    EXPECT_TRUE(f.grid.GetSelectedRanges().empty());
}

}  // namespace
