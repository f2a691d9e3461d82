/*
 * Calls the grid's user entry points and compares the notifications that come back, which the
 * fixture's grid records as text in the order they arrive. Clicks are checked for their effect on
 * the current cell, and right clicks also for their effect on the selection. Requests to show or
 * hide scroll bars land in the same list and are held back while painting is off. The final test
 * needs no grid and reads the start-up record of the library.
 */
#include <gtest/gtest.h>

#include "platform/grid/grid_library.h"
#include "tests/grid/grid_test_support.h"

namespace {

using Calls = std::vector<std::string>;

class GridNotificationsTest : public testing::Test, public GridFixture {
  protected:
    void SetUp() override { AddRows({"A", "B"}); }  // rows 2 and 3
    std::pair<ROWCOL, ROWCOL> Current() const {
        ROWCOL row = 0, col = 0;
        // The pair (99, 99) stands for no current cell, since the grid here has no such cell.
        return grid.GetCurrentCell(row, col) ? std::pair{row, col} : std::pair{99u, 99u};
    }
};

TEST_F(GridNotificationsTest, ClickMakesADataCellCurrent) {
    const struct {
        ROWCOL row, col;
        std::pair<ROWCOL, ROWCOL> current;
    } cases[] = {
        {3, 2, {3, 2}},                  // a data cell
        {1, 2, {3, 2}},                  // a header row: the current cell stays
        {0, 4, {3, 2}}, {2, 0, {3, 2}},  // the row-header column
        {2, 5, {2, 5}},
    };
    // The cases share one grid and build on each other: the header clicks expect (3, 2) because
    // the first case left it current.
    for (const auto& c : cases) {
        grid.userClick(c.row, c.col, MK_LBUTTON, CPoint{5, 5});
        EXPECT_EQ(Current(), c.current) << c.row << "," << c.col;
    }
}

TEST_F(GridNotificationsTest, RightClickKeepsTheSelectionItFallsInto) {
    AddRows({"C", "D"});  // rows 4 and 5
    const struct {
        const char* what;
        ROWCOL row, col;
        std::pair<ROWCOL, ROWCOL> current;
        size_t ranges;
    } cases[] = {
        {"inside the selection: kept", 3, 2, {2, 1}, 1},
        {"outside it: a press on the cell", 5, 4, {5, 4}, 0},
        {"a header row: nothing changes", 1, 4, {2, 1}, 1},
        {"the row-number column: nothing changes", 5, 0, {2, 1}, 1},
    };
    for (const auto& c : cases) {
        // Each case starts again from (2, 1) with rows 2 to 3 and columns 1 to 2 selected, as a
        // right click outside would change both.
        grid.SetCurrentCell(2, 1);
        grid.userSelectRange(2, 1, 3, 2, false);
        grid.calls.clear();
        grid.userRightClick(c.row, c.col, MK_RBUTTON, CPoint{40, 30});
        EXPECT_EQ(Current(), c.current) << c.what;
        EXPECT_EQ(grid.GetSelectedRanges().size(), c.ranges) << c.what;
        // Only the last entry is compared, because a click outside the selection acts as a press
        // first.
        EXPECT_EQ(grid.calls.back(),
                  "rightClick " + std::to_string(c.row) + "," + std::to_string(c.col))
            << c.what;
    }
    // With nothing selected, the current cell counts as the selection.
    grid.userClearSelection();
    grid.calls.clear();
    grid.userRightClick(2, 1, MK_RBUTTON, CPoint{40, 30});
    // The current cell is still (2, 1) from the last case, so the click falls on it and no press
    // is recorded.
    EXPECT_EQ(grid.calls, (Calls{"rightClick 2,1"}));
}

TEST_F(GridNotificationsTest, EachEntryPointDeliversItsNotification) {
    const CPoint point{12, 34};
    grid.userMouseDown(2, 1, MK_LBUTTON, point);
    grid.userClick(2, 1, MK_LBUTTON, point);
    grid.userDoubleClick(3, 2, MK_LBUTTON, point);
    // The corner cell (0, 0) is a header but still part of the grid, so its click is delivered.
    grid.userRightClick(0, 0, MK_RBUTTON, point);
    // Cells outside the grid reach no notification.
    grid.userMouseDown(4, 1, MK_LBUTTON, point);
    grid.userClick(2, 6, MK_LBUTTON, point);
    grid.userDoubleClick(9, 9, MK_LBUTTON, point);
    grid.userRightClick(4, 0, MK_RBUTTON, point);
    grid.userToggleCheck(4, 5);
    EXPECT_EQ(grid.calls,
              (Calls{"selectionStart 2,1", "click 2,1", "doubleClick 3,2", "rightClick 0,0"}));
}

TEST_F(GridNotificationsTest, TheGridAsksForScrollBarsAsItsSizeNeedsThem) {
    // The fixture's window is 486 x 279 pixels; its template gave it both scroll bars,
    // which the nearly empty grid asked to hide when it was set up.
    EXPECT_FALSE(grid.IsScrollBarVisible(SB_VERT));
    EXPECT_FALSE(grid.IsScrollBarVisible(SB_HORZ));

    for (int i = 0; i < 20; ++i) AddRows({"X"});  // 24 rows of 20 pixels
    grid.SetColWidth(1, 5, 100);                  // 564 pixels
    // Rows 0 to 23 need 480 pixels of the 279, and the columns 564 of the 486. Each bar is asked
    // for once, although rows were added twenty times.
    EXPECT_EQ(grid.calls, (Calls{"scrollBar vert show", "scrollBar horz show"}));
    EXPECT_TRUE(grid.IsScrollBarVisible(SB_VERT));
    EXPECT_TRUE(grid.IsScrollBarVisible(SB_HORZ));

    // With painting off the grid asks only at the redraw.
    grid.calls.clear();
    grid.SetPainting(false);
    // Rows 0 to 3 need only 80 pixels, so the vertical bar can go. The columns are as wide as
    // before, so the horizontal bar is not mentioned.
    grid.SetRowCount(3);
    EXPECT_EQ(grid.calls, Calls{});
    grid.SetPainting(true);
    grid.Redraw();
    EXPECT_EQ(grid.calls, Calls{"scrollBar vert hide"});
    EXPECT_FALSE(grid.IsScrollBarVisible(SB_VERT));
}

TEST(GridLibraryTest, StartUpIsRecorded) {
    // The record outlives a single test, so the count is compared with its earlier value and not
    // with a fixed number.
    const GridLibraryStartup before = GetGridLibraryStartup();
    EXPECT_TRUE(GXInit(1536, nullptr, nullptr));
    // A repeated call is counted as well, which is why the total rises by two.
    EXPECT_TRUE(GXInit(1536, nullptr, nullptr));
    const GridLibraryStartup after = GetGridLibraryStartup();
    EXPECT_EQ(after.calls, before.calls + 2);
    EXPECT_EQ(after.lastVersion, 1536u);
}

}  // namespace
