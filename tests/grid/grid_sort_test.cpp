#include <gtest/gtest.h>

#include "tests/grid/grid_test_support.h"

namespace {

// Rows as the property table writes them: a name in column 1, an owner code in column
// 2, and a Transfer box in column 5 that is enabled only on some rows.
class GridSortTest : public testing::Test, public GridFixture {
  protected:
    void SetUp() override {
        grid.WriteStyle(CGXRange(1, 1), CGXStyle().SetValue("Name"));
        grid.WriteStyle(CGXRange(1, 2), CGXStyle().SetValue("Owner"));
        AddRows({"NET_B", "COST", "AREA", "COST"});
        const char* owners[] = {"10", "4", "9", "1"};
        for (ROWCOL row = 2; row <= 5; ++row) {
            grid.WriteStyle(CGXRange(row, 2), CGXStyle().SetValue(owners[row - 2]));
            grid.WriteStyle(CGXRange(row, 5), CGXStyle()
                                                  .SetControl(GridControl::CheckBox)
                                                  .SetEnabled(row % 2 == 0)
                                                  .SetValue(std::to_string(row)));
        }
    }
    // name/owner/transfer value/enabled, per data row.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (ROWCOL row = 2; row <= grid.GetRowCount(); ++row) {
            rows.push_back(grid.ReadValue(row, 1) + "/" + grid.ReadValue(row, 2) + "/" +
                           grid.ReadValue(row, 5) +
                           (grid.ReadStyle(row, 5).GetEnabled() ? "e" : "d"));
        }
        return rows;
    }
};

TEST_F(GridSortTest, SortsDataRowsWholeAndLeavesHeaderRows) {
    ASSERT_TRUE(grid.SortRows(2));  // owner codes: numbers, so 9 before 10
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"COST/1/5d", "COST/4/3d", "AREA/9/4e", "NET_B/10/2e"}));
    ASSERT_TRUE(grid.SortRows(1));  // names: the two COST rows keep their order
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"AREA/9/4e", "COST/1/5d", "COST/4/3d", "NET_B/10/2e"}));
    EXPECT_EQ(grid.ReadValue(1, 1), "Name");
    EXPECT_EQ(grid.ReadValue(1, 2), "Owner");
    EXPECT_FALSE(grid.SortRows(6));
}

TEST_F(GridSortTest, CurrentCellStaysWithItsRowAndSelectionIsDropped) {
    grid.SetCurrentCell(2, 1);  // NET_B
    grid.userSelectRange(2, 3, 3, 4, false);
    grid.SortRows(1);
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(grid.ReadValue(row, col), "NET_B");
    EXPECT_TRUE(grid.GetSelectedRanges().empty());
}

TEST_F(GridSortTest, DoubleClickOnAHeaderSortsWhenEnabled) {
    const std::vector<std::string> unsorted = Rows();
    grid.userDoubleClick(1, 1, MK_LBUTTON, CPoint{});  // header sort is off at start
    EXPECT_EQ(Rows(), unsorted);

    grid.EnableHeaderSort(true);
    grid.userDoubleClick(3, 1, MK_LBUTTON, CPoint{});  // a data cell does not sort
    grid.userDoubleClick(0, 0, MK_LBUTTON, CPoint{});  // nor the row-header column
    EXPECT_EQ(Rows(), unsorted);

    const std::vector<std::string> byName = {"AREA/9/4e", "COST/4/3d", "COST/1/5d", "NET_B/10/2e"};
    grid.userDoubleClick(0, 1, MK_LBUTTON, CPoint{});
    EXPECT_EQ(Rows(), byName);
    // The two sorts of one double click (click, then double click) leave one order.
    grid.userDoubleClick(1, 1, MK_LBUTTON, CPoint{});
    EXPECT_EQ(Rows(), byName);
}

}  // namespace
