/*
 * Drives the grid as a user would, ticking check boxes and choosing from drop-down lists, and
 * checks both the stored cell value and the callbacks that were reached. The fixture's grid
 * records its callbacks in calls and keeps the text seen during them, so a test can tell what
 * happened in which order. The cells under test lie in row 2, which SetUp adds.
 */
#include <gtest/gtest.h>

#include "tests/grid/grid_test_support.h"

namespace {

class GridControlsTest : public testing::Test, public GridFixture {
  protected:
    void SetUp() override { AddRows({"COST"}); }  // row 2
};

TEST_F(GridControlsTest, ToggleFlipsOnlyAnEnabledCheckBoxAndThenReportsTheChange) {
    const struct {
        const char* probe;
        CGXStyle style;
        const char* after;
        bool reported;
    } cases[] = {
        {"ticked box", CGXStyle().SetControl(GridControl::CheckBox).SetValue("1"), "0", true},
        {"unticked box", CGXStyle().SetControl(GridControl::CheckBox).SetValue("0"), "1", true},
        {"box without value", CGXStyle().SetControl(GridControl::CheckBox), "1", true},
        {"disabled box",
         CGXStyle().SetControl(GridControl::CheckBox).SetEnabled(false).SetValue("1"), "1", false},
        {"explicitly enabled box",
         CGXStyle().SetControl(GridControl::CheckBox).SetEnabled(true).SetValue("1"), "0", true},
        {"plain edit cell", CGXStyle().SetControl(GridControl::Edit).SetValue("0"), "0", false},
    };
    for (const auto& c : cases) {
        // Rebuilds row 2 for each case. WriteStyle sets only the attributes it is given, so a
        // disabled flag or a value from the case before would otherwise carry over, for example
        // into "box without value".
        grid.SetRowCount(1);
        AddRows({"COST"});
        grid.WriteStyle(CGXRange(2, 5), c.style);
        // Forgets what the setup may have recorded, so that the comparison below sees the toggle
        // alone.
        grid.calls.clear();
        grid.changedValueSeen.clear();
        grid.userToggleCheck(2, 5);
        EXPECT_EQ(grid.ReadValue(2, 5), c.after) << c.probe;
        EXPECT_EQ(grid.calls,
                  c.reported ? std::vector<std::string>{"changed 2,5"} : std::vector<std::string>{})
            << c.probe;
        // The notification comes after the value flipped.
        if (c.reported) {
            EXPECT_EQ(grid.changedValueSeen, c.after) << c.probe;
        }
    }
}

// Adds a drop-down cell at 2,2 to the row made by the base SetUp, which therefore has to run
// first. Choices count from 1, and the cell's value type decides what is stored: with Number, "4"
// stands for the fourth item, "Pin".
class DropDownTest : public GridControlsTest {
  protected:
    void SetUp() override {
        GridControlsTest::SetUp();
        grid.WriteStyle(CGXRange(2, 2), CGXStyle()
                                            .SetControl(GridControl::DropDownList)
                                            .SetValueType(GridValueType::Number)
                                            .SetChoiceList("Comp\nFunction\nNet\nPin\n")
                                            .SetValue("4"));
    }
};

TEST_F(DropDownTest, ANumberCellTakesThePositionOfTheChoice) {
    EXPECT_TRUE(grid.userChooseListItem(2, 2, 2));
    // The editor already holds the position, not the item text "Function", before the value
    // reaches the cell.
    EXPECT_EQ(grid.editorTextSeen, "2");
    EXPECT_EQ(grid.ReadValue(2, 2), "2");
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"startEditing 2,2", "editEnded 2,2"}));
    EXPECT_FALSE(grid.IsEditing());
}

TEST_F(DropDownTest, ATextCellTakesTheItemText) {
    // Changes the value type alone; the control and choice list from SetUp stay, so item 3 is
    // still "Net".
    grid.WriteStyle(CGXRange(2, 2), CGXStyle().SetValueType(GridValueType::Text));
    EXPECT_TRUE(grid.userChooseListItem(2, 2, 3));
    EXPECT_EQ(grid.ReadValue(2, 2), "Net");
}

TEST_F(DropDownTest, ARefusedChoiceKeepsTheEditorOpenWithIt) {
    // Returning false from editEnded refuses the edit: the chosen "1" stays in the editor and the
    // cell keeps "4".
    grid.editEnded = [](ROWCOL, ROWCOL) { return false; };
    EXPECT_FALSE(grid.userChooseListItem(2, 2, 1));
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.GetEditorText(), "1");
    EXPECT_EQ(grid.ReadValue(2, 2), "4");
}

TEST_F(DropDownTest, ChoicesThatDoNotExistReachNoCallback) {
    // 0 and 5 lie just outside the valid positions 1 to 4; the line feed that ends the choice list
    // does not add an empty fifth item.
    EXPECT_FALSE(grid.userChooseListItem(2, 2, 0));
    EXPECT_FALSE(grid.userChooseListItem(2, 2, 5));
    EXPECT_FALSE(grid.userChooseListItem(2, 1, 1));  // not a drop-down cell
    EXPECT_FALSE(grid.userChooseListItem(9, 2, 1));
    // Position 1 is valid here, so the refusal comes from the disabled cell alone.
    grid.WriteStyle(CGXRange(2, 2), CGXStyle().SetEnabled(false));
    EXPECT_FALSE(grid.userChooseListItem(2, 2, 1));
    // Not even startEditing was reported, so each choice was turned down before an edit began.
    EXPECT_TRUE(grid.calls.empty());
    EXPECT_EQ(grid.ReadValue(2, 2), "4");
}

}  // namespace
