#include <gtest/gtest.h>

#include <climits>

#include "tests/grid/grid_test_support.h"

namespace {

class GridCellsTest : public testing::Test, public GridFixture {
  protected:
    void SetUp() override { AddRows({"A", "B", "C"}); }
};

const CGXStyle kCheckBox = CGXStyle()
                               .SetControl(GridControl::CheckBox)
                               .SetHorizontalAlignment(GridHorizontalAlignment::Center)
                               .SetBackground(GridColor{255, 255, 255});

TEST_F(GridCellsTest, WriteStyleSetsOnlyTheGivenAttributesOnEveryCellOfTheRange) {
    ASSERT_TRUE(grid.WriteStyle(CGXRange(2, 3, 4, 5), kCheckBox));
    ASSERT_TRUE(grid.WriteInteger(CGXRange(2, 3, 4, 5), 1));
    // Only the enabled flag, on one cell: its control, alignment and value stay.
    ASSERT_TRUE(grid.WriteStyle(CGXRange(3, 5), CGXStyle().SetEnabled(false)));
    // Only a value, on another cell.
    ASSERT_TRUE(grid.WriteStyle(CGXRange(4, 4), CGXStyle().SetValue("0")));

    EXPECT_EQ(grid.ReadStyle(3, 5), CGXStyle(kCheckBox).SetValue("1").SetEnabled(false));
    EXPECT_EQ(grid.ReadStyle(4, 4), CGXStyle(kCheckBox).SetValue("0"));
    // The cells that shared their format with those two are untouched.
    for (auto [row, col] : {std::pair{2u, 3u}, {2u, 5u}, {3u, 4u}, {4u, 5u}}) {
        EXPECT_EQ(grid.ReadStyle(row, col), CGXStyle(kCheckBox).SetValue("1")) << row << col;
    }
    // The Name cells outside the range keep their plain style.
    EXPECT_EQ(grid.ReadStyle(3, 1), CGXStyle().SetValue("B"));
}

TEST_F(GridCellsTest, ReversedRangesAreTheSameCells) {
    ASSERT_TRUE(grid.WriteStyle(CGXRange(4, 2, 2, 1), CGXStyle().SetValue("x")));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"x", "x", "x"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"x", "x", "x"}));
    EXPECT_EQ(grid.ReadValue(4, 3), "");
}

TEST_F(GridCellsTest, WriteIntegerStoresDecimalTextAndKeepsTheStyle) {
    grid.WriteStyle(CGXRange(2, 3), kCheckBox);
    const struct {
        long number;
        const char* text;
    } cases[] = {{0, "0"},
                 {1, "1"},
                 {-42, "-42"},
                 {LONG_MAX, "9223372036854775807"},
                 {LONG_MIN, "-9223372036854775808"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(grid.WriteInteger(CGXRange(2, 3), c.number));
        EXPECT_EQ(grid.ReadValue(2, 3), c.text);
        EXPECT_EQ(grid.ReadStyle(2, 3).WithoutValue(), kCheckBox);
    }
    EXPECT_FALSE(grid.WriteInteger(CGXRange(2, 6), 1));
}

TEST_F(GridCellsTest, ACoverShowsAndHoldsItsTopLeftCell) {
    ASSERT_TRUE(grid.CoverCells(CGXRange(0, 3, 0, 4)));
    // A write through any cell of the cover reaches the top-left cell.
    grid.WriteStyle(CGXRange(0, 4), CGXStyle().SetValue("Defined In"));
    EXPECT_EQ(grid.ReadValue(0, 3), "Defined In");
    EXPECT_EQ(grid.ReadValue(0, 4), "Defined In");
    EXPECT_EQ(grid.ReadValue(0, 5), "");
    CGXRange cover;
    ASSERT_TRUE(grid.GetCoverAt(0, 4, cover));
    EXPECT_EQ(cover, CGXRange(0, 3, 0, 4));
    EXPECT_FALSE(grid.GetCoverAt(0, 5, cover));

    EXPECT_FALSE(grid.CoverCells(CGXRange(0, 4, 0, 5)));  // overlaps
    EXPECT_FALSE(grid.CoverCells(CGXRange(2, 1, 2, 1)));  // a single cell
    EXPECT_FALSE(grid.CoverCells(CGXRange(4, 5, 5, 5)));  // outside the grid
    EXPECT_EQ(grid.GetCoveredRanges().size(), 1u);
}

// ValueIs answers as a comparison with ReadValue would, through covers, row numbers,
// values of any length and cells outside the grid.
TEST_F(GridCellsTest, ValueIsComparesWhatReadValueReads) {
    ASSERT_TRUE(grid.CoverCells(CGXRange(0, 3, 0, 4)));
    grid.WriteStyle(CGXRange(0, 3), CGXStyle().SetValue("Defined In"));
    grid.WriteStyle(CGXRange(3, 2), CGXStyle().SetValue(std::string(40, 'x')));
    grid.NumberRows(2, CGXStyle());
    const std::pair<ROWCOL, ROWCOL> cells[] = {{0, 4}, {3, 0}, {3, 1}, {3, 2}, {4, 3}, {9, 1}};
    for (const auto& [row, col] : cells) {
        const std::string value = grid.ReadValue(row, col);
        EXPECT_TRUE(grid.ValueIs(row, col, value)) << row << "," << col;
        EXPECT_FALSE(grid.ValueIs(row, col, value + "x")) << row << "," << col;
        if (!value.empty()) {
            EXPECT_FALSE(grid.ValueIs(row, col, value.substr(1)));
        }
    }
}

TEST_F(GridCellsTest, CoversMoveWithRows) {
    ASSERT_TRUE(grid.CoverCells(CGXRange(3, 1, 4, 1)));  // rows B and C, Name column
    EXPECT_EQ(grid.ReadValue(4, 1), "B");
    grid.InsertRows(2, 1);
    EXPECT_EQ(grid.GetCoveredRanges(), (std::vector<CGXRange>{CGXRange(4, 1, 5, 1)}));
    EXPECT_EQ(grid.ReadValue(5, 1), "B");
    // Removing one of its two rows leaves a single cell, which is no cover.
    grid.RemoveRows(5, 5);
    EXPECT_TRUE(grid.GetCoveredRanges().empty());
}

}  // namespace
