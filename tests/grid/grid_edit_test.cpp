/*
 * Takes a cell edit from its opening to being stored, refused, cancelled or dropped. userStartEdit
 * opens the editor, userSetEditorText stands in for typing, and userEndEdit stores the text only
 * if the editEnded hook agrees. The tests set the startEditing and editEnded hooks to steer those
 * answers, then read the cells, the editor's text and the recorded calls.
 */
#include <gtest/gtest.h>

#include "tests/grid/grid_test_support.h"

namespace {

class GridEditTest : public testing::Test, public GridFixture {
  protected:
    void SetUp() override { AddRows({"OLD", "OTHER"}); }  // rows 2 and 3
};

TEST_F(GridEditTest, StartEditOpensTheEditorOnTheCellsValueAndMakesItCurrent) {
    ASSERT_TRUE(grid.userStartEdit(2, 1));
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.GetEditorText(), "OLD");
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(std::pair(row, col), std::pair(2u, 1u));
    // The whole list is compared, so this also shows that opening an edit records no
    // selectionStart, as a press or key move would.
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"startEditing 2,1"}));
}

TEST_F(GridEditTest, CellsThatCannotBeEditedKeepTheirEditorClosed) {
    grid.WriteStyle(CGXRange(2, 3), CGXStyle().SetControl(GridControl::CheckBox));
    grid.WriteStyle(CGXRange(2, 4), CGXStyle().SetEnabled(false));
    // Refuses column 5 alone, so each of the other probes has to fail for its own reason.
    grid.startEditing = [](ROWCOL, ROWCOL col) { return col != 5; };
    // The last cell is (3, 5), so (2, 6) and (4, 1) lie one step outside.
    const struct {
        ROWCOL row, col;
        const char* probe;
    } cases[] = {{0, 1, "header row 0"}, {1, 2, "header row 1"}, {2, 0, "row-header column"},
                 {2, 3, "check box"},    {2, 4, "disabled"},     {2, 5, "OnStartEditing false"},
                 {2, 6, "outside"},      {4, 1, "outside"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(grid.userStartEdit(c.row, c.col)) << c.probe;
        EXPECT_FALSE(grid.IsEditing()) << c.probe;
    }
}

TEST_F(GridEditTest, TheAnswerOfEditEndedDecidesWhetherTheTypedTextIsStored) {
    for (bool accept : {true, false}) {
        // Cancelling and rewriting make the passes independent: a refused edit would still be
        // open, and an accepted one would have left "typed" in the cell.
        grid.userCancelEdit();
        grid.WriteStyle(CGXRange(2, 1), CGXStyle().SetValue("OLD"));
        grid.editEnded = [accept](ROWCOL, ROWCOL) { return accept; };
        ASSERT_TRUE(grid.userStartEdit(2, 1));
        grid.userSetEditorText("typed");

        EXPECT_EQ(grid.userEndEdit(), accept);
        EXPECT_EQ(grid.editorTextSeen, "typed");
        EXPECT_EQ(grid.ReadValue(2, 1), accept ? "typed" : "OLD");
        // A refused edit stays open, still showing what was typed.
        EXPECT_EQ(grid.IsEditing(), !accept);
        if (!accept) {
            EXPECT_EQ(grid.GetEditorText(), "typed");
        }
    }
}

TEST_F(GridEditTest, AWriteToTheEditedCellDuringEditEndedBecomesTheEditorsText) {
    for (bool accept : {true, false}) {
        grid.userCancelEdit();
        grid.editEnded = [this, accept](ROWCOL row, ROWCOL col) {
            // This replaces "bad name" in the editor, so accepting afterwards stores RESTORED and
            // not the typed text.
            grid.WriteStyle(CGXRange(row, col), CGXStyle().SetValue("RESTORED"));
            grid.WriteStyle(CGXRange(3, 1), CGXStyle().SetValue("ELSEWHERE"));
            return accept;
        };
        ASSERT_TRUE(grid.userStartEdit(2, 1));
        grid.userSetEditorText("bad name");

        EXPECT_EQ(grid.userEndEdit(), accept);
        EXPECT_EQ(grid.ReadValue(2, 1), "RESTORED");
        EXPECT_EQ(grid.ReadValue(3, 1), "ELSEWHERE");
        if (!accept) {
            EXPECT_EQ(grid.GetEditorText(), "RESTORED");
        }
    }
    // Outside the callback a write leaves the open editor's text alone.
    grid.WriteStyle(CGXRange(2, 1), CGXStyle().SetValue("LATER"));
    // The second pass was refused, so its editor is still open and can differ from the cell.
    EXPECT_EQ(grid.GetEditorText(), "RESTORED");
}

TEST_F(GridEditTest, CancelClosesWithoutStoring) {
    ASSERT_TRUE(grid.userStartEdit(2, 1));
    grid.userSetEditorText("typed");
    grid.userCancelEdit();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.ReadValue(2, 1), "OLD");
    // With no editor open, the editor's text is the current cell's value.
    EXPECT_EQ(grid.GetEditorText(), "OLD");
    // Ending with no edit open succeeds and adds nothing to the recorded calls.
    EXPECT_TRUE(grid.userEndEdit());
    EXPECT_EQ(grid.calls, (std::vector<std::string>{"startEditing 2,1"}));
}

TEST_F(GridEditTest, StartingAnotherEditEndsTheOpenOneFirst) {
    ASSERT_TRUE(grid.userStartEdit(2, 1));
    grid.userSetEditorText("first");
    grid.editEnded = [](ROWCOL, ROWCOL) { return false; };
    EXPECT_FALSE(grid.userStartEdit(3, 1));  // refused: the first edit stays open
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(grid.GetEditCell(row, col));
    EXPECT_EQ(row, 2u);

    // Without the refusing hook the same request goes through: "first" is stored in row 2 before
    // the editor opens on row 3.
    grid.editEnded = nullptr;
    EXPECT_TRUE(grid.userStartEdit(3, 1));
    EXPECT_EQ(grid.ReadValue(2, 1), "first");
    EXPECT_EQ(grid.GetEditorText(), "OTHER");
}

TEST_F(GridEditTest, EditEndedThatRemovesTheEditedRowStoresNothing) {
    grid.editEnded = [this](ROWCOL row, ROWCOL) {
        grid.RemoveRows(row, row);
        return true;
    };
    ASSERT_TRUE(grid.userStartEdit(2, 1));
    grid.userSetEditorText("typed");
    EXPECT_TRUE(grid.userEndEdit());
    EXPECT_FALSE(grid.IsEditing());
    // OTHER has moved up into row 2, the number the edit was opened on, so a store by that old
    // number would have overwritten it.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"OTHER"}));
}

TEST_F(GridEditTest, MovingTheCurrentCellFromCodeDropsAnOpenEdit) {
    ASSERT_TRUE(grid.userStartEdit(2, 1));
    grid.userSetEditorText("typed");
    // Unlike userStartEdit on another cell, which ends the open edit and stores its text, this
    // discards what was typed.
    grid.SetCurrentCell(3, 1);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.ReadValue(2, 1), "OLD");
}

}  // namespace
