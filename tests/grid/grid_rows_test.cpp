#include <gtest/gtest.h>

#include <functional>

#include "tests/grid/grid_test_support.h"

namespace {

// Data rows A, B, C in rows 2 to 4; each row's Owner cell (column 2) carries a
// background whose red part tells the row's letter, so that styles can be followed.
class GridRowsTest : public testing::Test, public GridFixture {
  protected:
    void SetUp() override { Fill(); }
    void Fill() {
        grid.SetRowCount(1);
        AddRows({"A", "B", "C"});
        for (ROWCOL row = 2; row <= 4; ++row) {
            const auto letter = static_cast<std::uint8_t>(grid.ReadValue(row, 1)[0]);
            grid.WriteStyle(CGXRange(row, 2), CGXStyle().SetBackground(GridColor{letter, 0, 0}));
        }
    }
    // Per data row: its name, then the letter its background tells ('-' for none).
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (ROWCOL row = 2; row <= grid.GetRowCount(); ++row) {
            const CGXStyle style = grid.ReadStyle(row, 2);
            const char mark =
                style.HasBackground() ? static_cast<char>(style.GetBackground().red) : '-';
            rows.push_back(grid.ReadValue(row, 1) + mark);
        }
        return rows;
    }
};

TEST_F(GridRowsTest, InsertAndRemoveMoveRowsWithTheirStyles) {
    struct Case {
        const char* probe;
        std::function<bool(CGXGridWnd&)> change;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"insert takes the number, rows from it move down",
         [](CGXGridWnd& g) { return g.InsertRows(3, 1); },
         {"AA", "-", "BB", "CC"}},
        {"insert several at the first data row",
         [](CGXGridWnd& g) { return g.InsertRows(2, 2); },
         {"-", "-", "AA", "BB", "CC"}},
        {"insert after the last row appends",
         [](CGXGridWnd& g) { return g.InsertRows(5, 1); },
         {"AA", "BB", "CC", "-"}},
        {"remove one, rows below move up",
         [](CGXGridWnd& g) { return g.RemoveRows(3, 3); },
         {"AA", "CC"}},
        {"remove the last two", [](CGXGridWnd& g) { return g.RemoveRows(3, 4); }, {"AA"}},
        {"remove every data row", [](CGXGridWnd& g) { return g.RemoveRows(2, 4); }, {}},
    };
    for (const Case& c : cases) {
        Fill();  // a fresh table per case
        EXPECT_TRUE(c.change(grid)) << c.probe;
        EXPECT_EQ(Rows(), c.rows) << c.probe;
        EXPECT_EQ(grid.GetRowCount(), 1 + c.rows.size()) << c.probe;
        EXPECT_EQ(grid.ReadValue(1, 1), "") << c.probe;  // header rows stay where they are
    }
}

TEST_F(GridRowsTest, RefusedRowChangesLeaveTheTableAsItWas) {
    const std::function<bool(CGXGridWnd&)> refused[] = {
        [](CGXGridWnd& g) { return g.InsertRows(0, 1); },  // before row 0
        [](CGXGridWnd& g) { return g.InsertRows(6, 1); },  // past row count + 1
        [](CGXGridWnd& g) { return g.InsertRows(3, 0); },
        [](CGXGridWnd& g) { return g.InsertRows(3, GridCellStore::kMaxRowCount); },
        [](CGXGridWnd& g) { return g.RemoveRows(0, 2); },  // row 0 stays
        [](CGXGridWnd& g) { return g.RemoveRows(4, 3); },
        [](CGXGridWnd& g) { return g.RemoveRows(3, 5); },  // past the last row
        [](CGXGridWnd& g) { return g.SetRowCount(GridCellStore::kMaxRowCount + 1); },
        [](CGXGridWnd& g) { return g.SetColCount(GridCellStore::kMaxColCount + 1); },
    };
    for (const auto& change : refused) {
        EXPECT_FALSE(change(grid));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"AA", "BB", "CC"}));
        EXPECT_EQ(grid.GetColCount(), 5u);
    }
}

TEST_F(GridRowsTest, CurrentCellAndEditorStayWithTheirRow) {
    grid.SetCurrentCell(3, 1);
    ASSERT_TRUE(grid.userStartEdit(3, 1));
    grid.userSetEditorText("typed");

    grid.InsertRows(2, 2);
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, 5u);
    ASSERT_TRUE(grid.GetEditCell(row, col));
    EXPECT_EQ(row, 5u);

    grid.RemoveRows(2, 3);
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, 3u);
    ASSERT_TRUE(grid.userEndEdit());
    EXPECT_EQ(grid.ReadValue(3, 1), "typed");

    // Removing the current row leaves no cell current.
    grid.RemoveRows(3, 3);
    EXPECT_FALSE(grid.GetCurrentCell(row, col));
}

TEST_F(GridRowsTest, RemovingTheEditedRowDropsItsEdit) {
    ASSERT_TRUE(grid.userStartEdit(3, 1));
    grid.userSetEditorText("typed");
    grid.RemoveRows(3, 3);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_TRUE(grid.userEndEdit());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"AA", "CC"}));
}

TEST_F(GridRowsTest, CountsNameTheLastRowAndColumn) {
    EXPECT_EQ(grid.GetRowCount(), 4u);
    EXPECT_EQ(grid.GetColCount(), 5u);
    EXPECT_TRUE(grid.WriteStyle(CGXRange(4, 5), CGXStyle().SetValue("corner")));
    EXPECT_FALSE(grid.WriteStyle(CGXRange(5, 1), CGXStyle().SetValue("x")));
    EXPECT_FALSE(grid.WriteStyle(CGXRange(1, 6), CGXStyle().SetValue("x")));
    EXPECT_EQ(grid.ReadValue(9, 9), "");

    // Shrinking drops what lay beyond; growing again brings empty cells.
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetColCount(5);
    grid.SetRowCount(4);
    EXPECT_EQ(grid.ReadValue(4, 5), "");
    EXPECT_EQ(grid.ReadValue(4, 1), "");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"AA", "BB", "-"}));
}

TEST_F(GridRowsTest, ColumnWidths) {
    EXPECT_EQ(grid.GetColWidth(3), GridCellStore::kDefaultWidth);
    EXPECT_TRUE(grid.SetColWidth(0, 0, 25));
    EXPECT_TRUE(grid.SetColWidth(3, 5, 65));
    EXPECT_EQ(grid.GetColWidth(0), 25);
    EXPECT_EQ(grid.GetColWidth(2), GridCellStore::kDefaultWidth);
    EXPECT_EQ(grid.GetColWidth(5), 65);
    EXPECT_FALSE(grid.SetColWidth(4, 6, 10));
    EXPECT_FALSE(grid.SetColWidth(2, 1, 10));
    EXPECT_FALSE(grid.SetColWidth(1, 1, -1));
    EXPECT_EQ(grid.GetColWidth(4), 65);
}

}  // namespace

namespace {

// Column 0 numbered from row 2 on, as the property grid numbers its data rows.
class GridNumberedRowsTest : public GridRowsTest {
  protected:
    void SetUp() override {
        GridRowsTest::SetUp();
        grid.NumberRows(2, CGXStyle().SetValueType(GridValueType::Number).SetValue("ignored"));
    }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> numbers;
        for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row) {
            numbers.push_back(grid.ReadValue(row, 0));
        }
        return numbers;
    }
};

TEST_F(GridNumberedRowsTest, NumbersFollowTheRowIndexThroughEveryChange) {
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "1", "2", "3"})) << "row 1 is no data row";
    grid.InsertRows(2, 2);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "1", "2", "3", "4", "5"}));
    grid.RemoveRows(2, 4);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "1", "2"}));
    grid.WriteStyle(CGXRange(2, 0), CGXStyle().SetValue("written"));
    EXPECT_EQ(grid.ReadValue(2, 0), "1") << "a write to a numbered cell stays hidden";
    grid.WriteStyle(CGXRange(2, 1), CGXStyle().SetValue("Z"));
    ASSERT_TRUE(grid.SortRows(1));
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "1", "2"}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"CC", "ZB"})) << "the rows moved, not the numbers";

    const CGXStyle numbered = grid.ReadStyle(3, 0);
    EXPECT_EQ(numbered.GetValue(), "2");
    EXPECT_EQ(numbered.GetValueType(), GridValueType::Number);
    EXPECT_EQ(grid.ReadValue(4, 0), "") << "no number beyond the last row";
}

TEST_F(GridRowsTest, WriteRowGivesWhatWritingEachStyleGives) {
    const std::vector<CGXStyle> styles = {
        CGXStyle().SetHorizontalAlignment(GridHorizontalAlignment::Left),
        CGXStyle().SetControl(GridControl::DropDownList).SetChoiceList("A\nB\n"),
        CGXStyle().SetControl(GridControl::CheckBox).SetEnabled(false)};
    const std::vector<std::string> values = {"NAME", "2", "1"};
    const GridRowFormat format = grid.MakeRowFormat(styles);
    grid.InsertRows(2, 2);
    ASSERT_TRUE(grid.WriteRow(2, 1, format, {values[0], values[1], values[2]}));
    for (ROWCOL col = 1; col <= 3; ++col) {
        CGXStyle style = styles[col - 1];
        grid.WriteStyle(CGXRange(3, col), style.SetValue(values[col - 1]));
    }
    for (ROWCOL col = 1; col <= 3; ++col) {
        EXPECT_EQ(grid.ReadStyle(2, col), grid.ReadStyle(3, col)) << "column " << col;
    }
    EXPECT_FALSE(grid.WriteRow(99, 1, format, {"A"})) << "no such row";
}

}  // namespace

namespace {

// The cells of removed rows are reclaimed once they outnumber the others; the rows that
// stay keep their values and styles through it, and through widening the grid.
TEST(GridCellStoreTest, RowsKeepTheirCellsWhileRemovedRowsAreReclaimed) {
    // Enough rows to fill several blocks of cells, so that removing most of them makes
    // the store copy the rest into fresh blocks.
    constexpr ROWCOL kRows = 30000;
    GridCellStore store;
    store.SetColCount(2);
    store.SetRowCount(kRows);
    for (ROWCOL row = 1; row <= kRows; ++row) {
        store.Write(CGXRange(row, 1), CGXStyle().SetValue(std::to_string(row)));
        store.Write(CGXRange(row, 2), CGXStyle().SetEnabled(row % 3 == 0).SetValue("x"));
    }
    // Every row whose number is not a multiple of three, from the last.
    for (ROWCOL row = kRows; row >= 1; --row) {
        if (row % 3 != 0) store.RemoveRows(row, row);
    }
    store.SetColCount(3);
    store.Write(CGXRange(1, 3), CGXStyle().SetValue("wide"));
    store.Write(CGXRange(2, 0), CGXStyle().SetValue("front"));  // before the first written
    ASSERT_EQ(store.RowCount(), kRows / 3);
    for (ROWCOL row = 1; row <= kRows / 3; ++row) {
        ASSERT_EQ(store.Value(row, 1), std::to_string(3 * row));
        ASSERT_TRUE(store.Format(row, 2).GetEnabled());
        ASSERT_EQ(store.Value(row, 2), "x");
    }
    EXPECT_EQ(store.Value(1, 3), "wide");
    EXPECT_EQ(store.Value(2, 3), "");
    EXPECT_EQ(store.Value(2, 0), "front");
    EXPECT_EQ(store.Value(1, 0), "");
}

// Values short enough to stay in their cell and longer ones kept beside the cells read
// back as written through overwrites (which leave unused text behind until it is
// reclaimed), removals and a sort.
TEST(GridCellStoreTest, ValuesOfEveryLengthSurviveOverwritesRemovalsAndSorts) {
    constexpr ROWCOL kRows = 30000;
    // 0 to 20 bytes, so both sides of the longest value a cell holds itself are met.
    const auto valueOf = [](ROWCOL row, int round) {
        return std::string(row % 13, static_cast<char>('a' + round)) + std::to_string(row);
    };
    GridCellStore store;
    store.SetColCount(2);
    store.SetRowCount(kRows);
    for (int round = 0; round < 4; ++round) {
        for (ROWCOL row = 1; row <= kRows; ++row) store.WriteValue(row, 1, valueOf(row, round));
    }
    const std::string huge(GridTextArena::kBlockBytes + 7, 'h');  // more than a text block
    store.WriteValue(7, 2, huge);
    store.WriteValue(8, 2, huge);
    store.WriteValue(8, 2, "");
    for (ROWCOL row = 1; row <= kRows; ++row) ASSERT_EQ(store.Value(row, 1), valueOf(row, 3));
    EXPECT_EQ(store.Value(7, 2), huge);
    EXPECT_EQ(store.Value(8, 2), "");

    store.RemoveRows(8, kRows);
    ASSERT_EQ(store.RowCount(), 7u);
    EXPECT_EQ(store.Value(7, 2), huge);
    // Reversed: row i receives the row that was at 8 - i.
    store.ReorderRows(1, {6, 5, 4, 3, 2, 1, 0});
    for (ROWCOL row = 1; row <= 7; ++row) EXPECT_EQ(store.Value(row, 1), valueOf(8 - row, 3));
    EXPECT_EQ(store.Value(1, 2), huge);
}

// A table emptied and refilled row by row, as a filter's rebuild does: whole rows of
// values too long for their cells, written into blocks of cells and texts that earlier
// fills left and that were reclaimed. Every row reads back its own values and formats.
TEST(GridCellStoreTest, RefilledRowsOfLongValuesReadBackThroughReclaiming) {
    constexpr ROWCOL kRows = 12000;
    GridCellStore store;
    store.SetColCount(3);
    const std::vector<std::uint32_t> formats = {
        store.InternFormat(CGXStyle()), store.InternFormat(CGXStyle().SetEnabled(false)),
        store.InternFormat(CGXStyle().SetControl(GridControl::CheckBox))};
    const auto valueOf = [](ROWCOL row, int col, int round) {
        return std::string(9 + col, static_cast<char>('a' + round)) + std::to_string(row);
    };
    for (int round = 0; round < 4; ++round) {
        if (store.RowCount() > 0) store.RemoveRows(1, store.RowCount());
        store.InsertRows(1, kRows);
        for (ROWCOL row = 1; row <= kRows; ++row) {
            const std::string a = valueOf(row, 1, round);
            const std::string b = valueOf(row, 2, round);
            const std::string c = valueOf(row, 3, round);
            store.WriteRow(row, 1, formats, {a, b, c});
        }
        for (ROWCOL row = 1; row <= kRows; ++row) {
            for (int col = 1; col <= 3; ++col) {
                ASSERT_EQ(store.Value(row, static_cast<ROWCOL>(col)), valueOf(row, col, round))
                    << "round " << round << " row " << row << " col " << col;
            }
            ASSERT_FALSE(store.Format(row, 2).GetEnabled());
            ASSERT_EQ(store.Format(row, 3).GetControl(), GridControl::CheckBox);
        }
    }
}

}  // namespace
