/*
 * Sends key codes and mouse flags to the grid and checks the current cell, the selected ranges and
 * the recorded notifications. A key move takes the same steps as a press, so it asks
 * OnSelectionStart, and the cell it reaches becomes the anchor for a later Shift key. The result
 * of userKeyDown tells whether the grid used the key or leaves it to its view. The last tests
 * follow the sort column and the geometry that the grid takes from its view.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/grid/grid_test_support.h"

// The grid without a mouse: key moves, Shift selections, Ctrl+A, Space, Enter, the Menu
// key and the focus entering the grid; and the press rules that key moves share.

namespace {

using Calls = std::vector<std::string>;
using Cell = std::pair<ROWCOL, ROWCOL>;

class GridKeyboardTest : public testing::Test, public GridFixture {
  protected:
    void SetUp() override {
        AddRows({"A", "B", "C", "D", "E"});  // rows 2 to 6
        grid.WriteStyle(CGXRange(2, 3, 6, 3),
                        CGXStyle().SetControl(GridControl::CheckBox).SetValue("0"));
        // The tests compare complete call lists, so nothing recorded while the table was filled
        // may remain.
        grid.calls.clear();
    }
    // An empty result means that no cell is current, which lets one comparison cover both the cell
    // and its absence.
    std::optional<Cell> Current() const {
        ROWCOL row = 0, col = 0;
        if (!grid.GetCurrentCell(row, col)) return std::nullopt;
        return Cell{row, col};
    }
    std::vector<CGXRange> Ranges() const { return grid.GetSelectedRanges(); }
};

TEST_F(GridKeyboardTest, KeysMoveTheCurrentCellWithinTheDataCells) {
    // The grid's window is 172 dialog units high, a page of a dozen rows: more than the
    // five data rows.
    const struct {
        // The data cells are rows 2 to 6 and columns 1 to 5. Page Down from row 2 would aim at
        // about row 14 and is held at row 6.
        const char* what;
        Cell from;
        unsigned key, flags;
        Cell to;
    } cases[] = {
        {"down", {3, 2}, VK_DOWN, 0, {4, 2}},
        {"up", {3, 2}, VK_UP, 0, {2, 2}},
        {"up stops at the first data row", {2, 2}, VK_UP, 0, {2, 2}},
        {"down stops at the last row", {6, 2}, VK_DOWN, 0, {6, 2}},
        {"right", {3, 2}, VK_RIGHT, 0, {3, 3}},
        {"left stops at column 1", {3, 1}, VK_LEFT, 0, {3, 1}},
        {"Home: first column", {4, 4}, VK_HOME, 0, {4, 1}},
        {"End: last column", {4, 2}, VK_END, 0, {4, 5}},
        {"Ctrl+Home: first row", {5, 4}, VK_HOME, MK_CONTROL, {2, 4}},
        {"Ctrl+End: last row", {3, 4}, VK_END, MK_CONTROL, {6, 4}},
        {"Page Down to the last row", {2, 1}, VK_NEXT, 0, {6, 1}},
        {"Page Up to the first row", {6, 1}, VK_PRIOR, 0, {2, 1}},
        {"Enter: one row down", {3, 5}, VK_RETURN, 0, {4, 5}},
        {"from a header cell: the first data cell", {1, 3}, VK_DOWN, 0, {2, 1}},
    };
    for (const auto& c : cases) {
        grid.SetCurrentCell(c.from.first, c.from.second);
        grid.calls.clear();
        // A move stopped at an edge still counts as used, and it still records a selectionStart
        // for the cell it stays on.
        EXPECT_TRUE(grid.userKeyDown(c.key, c.flags)) << c.what;
        EXPECT_EQ(Current(), c.to) << c.what;
        // A key move is a press on the new cell.
        EXPECT_EQ(grid.calls, (Calls{"selectionStart " + std::to_string(c.to.first) + "," +
                                     std::to_string(c.to.second)}))
            << c.what;
    }
}

TEST_F(GridKeyboardTest, ShiftSelectsFromTheAnchorAsADragDoes) {
    // The press sets the anchor at (3, 1). Down and Right then bring the current cell to (4, 2),
    // and the range spans the two.
    grid.userMouseDown(3, 1, MK_LBUTTON, CPoint{});
    grid.userKeyDown(VK_DOWN, MK_SHIFT);
    grid.userKeyDown(VK_RIGHT, MK_SHIFT);
    EXPECT_EQ(Ranges(), (std::vector<CGXRange>{CGXRange(3, 1, 4, 2)}));
    EXPECT_EQ(Current(), Cell(4, 2));
    // Ctrl+End changes only the row, so the range grows to row 6 and keeps columns 1 and 2.
    grid.userKeyDown(VK_END, MK_SHIFT | MK_CONTROL);
    EXPECT_EQ(Ranges(), (std::vector<CGXRange>{CGXRange(3, 1, 6, 2)}));
    // A move without Shift starts again from the new cell.
    grid.userKeyDown(VK_UP, 0);
    EXPECT_TRUE(Ranges().empty());
    // The plain move went from (6, 2) to (5, 2) and made that the anchor. Moving up to (4, 2) puts
    // the anchor at the bottom, yet the range still names its top cell first.
    grid.userKeyDown(VK_UP, MK_SHIFT);
    EXPECT_EQ(Ranges(), (std::vector<CGXRange>{CGXRange(4, 2, 5, 2)}));
}

TEST_F(GridKeyboardTest, ControlASelectsEveryDataCell) {
    grid.SetCurrentCell(4, 2);
    EXPECT_TRUE(grid.userKeyDown('A', MK_CONTROL));
    // The header rows and the row-header column stay out of the range, and the current cell does
    // not move.
    EXPECT_EQ(Ranges(), (std::vector<CGXRange>{CGXRange(2, 1, 6, 5)}));
    EXPECT_EQ(Current(), Cell(4, 2));
    // Without Ctrl the letter is typing, which the grid leaves to its view.
    EXPECT_FALSE(grid.userKeyDown('A', 0));
}

TEST_F(GridKeyboardTest, SpaceTogglesOnlyAnEnabledCheckBox) {
    grid.WriteStyle(CGXRange(3, 3), CGXStyle().SetEnabled(false));
    grid.SetCurrentCell(2, 3);
    EXPECT_TRUE(grid.userKeyDown(VK_SPACE, 0));
    EXPECT_EQ(grid.ReadValue(2, 3), "1");
    // The toggle is reported once, as a change of the cell; setting the current cell from code
    // records nothing.
    EXPECT_EQ(grid.calls, (Calls{"changed 2,3"}));
    grid.SetCurrentCell(3, 3);
    grid.userKeyDown(VK_SPACE, 0);
    EXPECT_EQ(grid.ReadValue(3, 3), "0");
    grid.SetCurrentCell(3, 1);
    EXPECT_FALSE(grid.userKeyDown(VK_SPACE, 0));  // a text cell: the key is the view's
}

TEST_F(GridKeyboardTest, MenuKeyAndShiftF10RightClickTheCurrentCell) {
    for (const auto& [key, flags] : {std::pair{VK_APPS, 0u}, std::pair{VK_F10, MK_SHIFT}}) {
        grid.SetCurrentCell(4, 2);
        grid.calls.clear();
        EXPECT_TRUE(grid.userKeyDown(key, flags));
        // No selectionStart comes before it, because the current cell counts as the selection when
        // nothing else is selected.
        EXPECT_EQ(grid.calls, (Calls{"rightClick 4,2"}));
    }
    EXPECT_FALSE(grid.userKeyDown(VK_F10, 0));
}

TEST_F(GridKeyboardTest, AnOpenEditorHasTheKeys) {
    grid.SetCurrentCell(3, 1);
    ASSERT_TRUE(grid.userStartEdit(3, 1));
    // The grid turns the key down while an edit is open, so the current cell stays and the edit is
    // not disturbed.
    EXPECT_FALSE(grid.userKeyDown(VK_DOWN, 0));
    EXPECT_EQ(Current(), Cell(3, 1));
}

TEST_F(GridKeyboardTest, FocusEnteringGivesTheFirstDataCellWhenNoneIsCurrent) {
    grid.SetCurrentCell(1, 1);  // a header cell, as the dialog leaves it at the start
    grid.userFocusEnter();
    EXPECT_EQ(Current(), Cell(2, 1));
    // The cell is entered as by a press, so the notification comes too.
    EXPECT_EQ(grid.calls, (Calls{"selectionStart 2,1"}));
    // A data cell that is already current is kept when the focus comes back.
    grid.SetCurrentCell(5, 4);
    grid.userFocusEnter();
    EXPECT_EQ(Current(), Cell(5, 4));
}

TEST_F(GridKeyboardTest, APressMakesTheCellCurrentAndStartsANewSelection) {
    const struct {
        const char* what;
        ROWCOL row, col;
        unsigned flags;
        std::optional<Cell> current;
        std::vector<CGXRange> ranges;
    } cases[] = {
        {"plain: the old selection goes", 5, 4, MK_LBUTTON, Cell{5, 4}, {}},
        {"Ctrl keeps it", 5, 4, MK_LBUTTON | MK_CONTROL, Cell{5, 4}, {CGXRange(2, 1, 3, 2)}},
        {"Shift selects from the anchor",
         5,
         4,
         MK_LBUTTON | MK_SHIFT,
         Cell{5, 4},
         {CGXRange(2, 1, 5, 4)}},
        {"a header cell: not current", 1, 2, MK_LBUTTON, Cell{2, 1}, {}},
    };
    for (const auto& c : cases) {
        // A plain press also clears the ranges left by the case before, so each case starts with
        // only the drag that follows.
        grid.userMouseDown(2, 1, MK_LBUTTON, CPoint{});  // the anchor
        grid.userSelectRange(2, 1, 3, 2, false);         // a drag
        grid.userMouseDown(c.row, c.col, c.flags, CPoint{});
        EXPECT_EQ(Current(), c.current) << c.what;
        // With Shift the range from (2, 1) to (5, 4) replaces the dragged one instead of joining
        // it. A press on a header cell clears the selection although the current cell stays.
        EXPECT_EQ(Ranges(), c.ranges) << c.what;
    }
}

// A grid whose OnSelectionStart refuses: the press changes nothing.
class RefusingGrid : public CGXGridWnd {
  public:
    bool OnSelectionStart(ROWCOL, ROWCOL, unsigned, CPoint) override { return false; }
};

TEST(GridPressTest, ARefusedSelectionStartLeavesCellAndSelection) {
    RefusingGrid grid;
    grid.SetRowCount(4);
    grid.SetColCount(3);
    grid.SetFrozenRows(1, 1);
    grid.SetCurrentCell(2, 1);
    grid.userSelectRange(2, 1, 3, 2, false);
    grid.userMouseDown(4, 3, MK_LBUTTON, CPoint{});
    // The key move is refused in the same way as the press; otherwise the current cell would now
    // be (3, 1).
    grid.userKeyDown(VK_DOWN, 0);
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(Cell(row, col), Cell(2, 1));
    EXPECT_EQ(grid.GetSelectedRanges().size(), 1u);
}

TEST_F(GridKeyboardTest, TheSortColumnLastsWhileTheRowsAreInItsOrder) {
    ROWCOL col = 0;
    EXPECT_FALSE(grid.GetSortColumn(col));
    grid.SortRows(1);
    ASSERT_TRUE(grid.GetSortColumn(col));
    EXPECT_EQ(col, 1u);
    // This write and the next two changes cannot upset the order of column 1, so the sort column
    // is kept through all three.
    grid.WriteStyle(CGXRange(3, 2), CGXStyle().SetValue("x"));     // another column
    grid.WriteStyle(CGXRange(1, 1), CGXStyle().SetValue("Name"));  // a header cell
    grid.RemoveRows(3, 3);
    EXPECT_TRUE(grid.GetSortColumn(col));
    // After the removal column 1 reads A, C, D, E from row 2 on, so this turns C into Z ahead of
    // D.
    grid.WriteStyle(CGXRange(3, 1), CGXStyle().SetValue("Z"));
    EXPECT_FALSE(grid.GetSortColumn(col));
    // The write above has cleared the sort column, so each further way of losing it needs a new
    // sort first.
    grid.SortRows(2);
    // The new row is empty and was not placed by the sort, so the order can no longer be relied
    // on.
    grid.InsertRows(3, 1);
    EXPECT_FALSE(grid.GetSortColumn(col));
    grid.SortRows(1);
    // The written row starts at column 1, so it covers the sort column.
    grid.WriteRow(4, 1, grid.MakeRowFormat({CGXStyle()}), {"Y"});
    EXPECT_FALSE(grid.GetSortColumn(col));
    grid.SortRows(1);
    ASSERT_TRUE(grid.userStartEdit(2, 1));
    grid.userSetEditorText("Q");
    // Storing an edit in the sort column counts as a write to it.
    grid.userEndEdit();
    EXPECT_FALSE(grid.GetSortColumn(col));
}

// A view that draws every cell 10 pixels lower than the unscrolled layout.
class ScrolledPeer : public RecordingGridPeer {
  public:
    bool GridCellRect(ROWCOL row, ROWCOL col, CRect& rect) const override {
        // Cell (3, 1) becomes x 50 to 100 and y 70 to 90, so its centre is (75, 80).
        rect = CRect{static_cast<int>(col) * 50, static_cast<int>(row) * 20 + 10,
                     static_cast<int>(col) * 50 + 50, static_cast<int>(row) * 20 + 30};
        return true;
    }
    int GridVisibleDataRows() const override { return 2; }
};

TEST_F(GridKeyboardTest, CellPointsAndPagesComeFromTheViewWhenItCanTell) {
    // With no view attached the grid works from its own sizes: row 3 begins at 3 * 20 = 60, and
    // half a row more gives 70.
    EXPECT_EQ(grid.GetCellPoint(3, 1).y, 70);
    EXPECT_EQ(grid.GetCellPoint(3, 1).x, grid.GetColWidth(0) + grid.GetColWidth(1) / 2);
    ScrolledPeer view;
    grid.SetPeer(&view);
    EXPECT_EQ(grid.GetCellPoint(3, 1).y, 80);
    EXPECT_EQ(grid.GetCellPoint(3, 1).x, 75);
    grid.SetCurrentCell(2, 1);
    // The view reports two visible rows, so a page goes from row 2 to row 4, not to the last row.
    grid.userKeyDown(VK_NEXT, 0);
    EXPECT_EQ(Current(), Cell(4, 1));
    // The view is a local that ends before the fixture's grid does, so the grid must let go of its
    // address first.
    grid.SetPeer(nullptr);
}

TEST_F(GridKeyboardTest, ADraggedColumnWidthIsKeptWithoutAReset) {
    RecordingGridPeer& view = AttachPeer();
    EXPECT_TRUE(grid.userSetColWidth(1, 250));
    EXPECT_EQ(grid.GetColWidth(1), 250);
    // SetColWidth from code sends the peer a reset; a width dragged by the user is stored without
    // one.
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(grid.userSetColWidth(9, 250));
}

}  // namespace
