/*
 * Checks which messages the grid sends to its peer, the view that draws it. With painting on,
 * changes are told one by one. With it off nothing is sent, and a single reset makes up for it
 * once painting is on again, at Redraw or at the next change.
 */
#include <gtest/gtest.h>

#include "tests/grid/grid_test_support.h"

namespace {

using Calls = std::vector<std::string>;

class GridPaintingTest : public testing::Test, public GridFixture {
  protected:
    void SetUp() override {
        AddRows({"A", "B"});  // rows 2 and 3
        // The peer is attached after the rows are added, so its call list starts empty.
        AttachPeer();
    }
    // What the property table does per row: insert it and write its cells.
    void WriteRow(ROWCOL row) {
        grid.InsertRows(row, 1);
        grid.WriteStyle(CGXRange(row, 1), CGXStyle().SetValue("NAME"));
        grid.WriteStyle(CGXRange(row, 2), CGXStyle().SetControl(GridControl::DropDownList));
        for (ROWCOL col = 3; col <= 5; ++col) {
            grid.WriteStyle(CGXRange(row, col), CGXStyle().SetControl(GridControl::CheckBox));
            grid.WriteInteger(CGXRange(row, col), 1);
        }
    }
};

TEST_F(GridPaintingTest, WithPaintingOnThePeerHearsEachChange) {
    grid.WriteStyle(CGXRange(2, 1, 3, 2), CGXStyle().SetValue("x"));
    grid.InsertRows(3, 2);
    grid.RemoveRows(2, 2);
    grid.SetCurrentCell(2, 1);
    grid.SetColWidth(1, 1, 170);
    // An insertion is written as first row and count, a removal as first and last row.
    EXPECT_EQ(peer.calls,
              (Calls{"cells 2,1-3,2", "inserted 3+2", "removed 2-2", "current", "reset"}));
}

TEST_F(GridPaintingTest, ABatchWithPaintingOffIsOneReset) {
    grid.SetPainting(false);
    EXPECT_FALSE(grid.IsPainting());
    // Ten rows at nine grid calls each make ninety changes, none of which may reach the peer.
    for (ROWCOL row = 4; row < 14; ++row) WriteRow(row);
    grid.RemoveRows(2, 2);
    grid.SetCurrentCell(3, 1);
    grid.SortRows(1);
    grid.Redraw();  // no effect while painting is off
    EXPECT_EQ(peer.calls, Calls{});

    grid.SetPainting(true);
    EXPECT_EQ(peer.calls, Calls{});
    grid.Redraw();
    EXPECT_EQ(peer.calls, Calls{"reset"});
}

TEST_F(GridPaintingTest, PaintingBackOnWithoutRedrawResetsAtTheNextChange) {
    grid.SetPainting(false);
    WriteRow(4);
    grid.SetPainting(true);
    // The peer has not heard of the new row 4, so this write is told as a reset, which covers
    // both. The next one is told by its cell again.
    grid.WriteStyle(CGXRange(2, 1), CGXStyle().SetValue("x"));
    grid.WriteStyle(CGXRange(3, 1), CGXStyle().SetValue("y"));
    EXPECT_EQ(peer.calls, (Calls{"reset", "cells 3,1-3,1"}));
}

TEST_F(GridPaintingTest, EditsTellTheEditorTextAndTheStoredCell) {
    grid.editEnded = [this](ROWCOL row, ROWCOL col) {
        grid.WriteStyle(CGXRange(row, col), CGXStyle().SetValue("OLD"));
        return true;
    };
    ASSERT_TRUE(grid.userStartEdit(2, 1));
    grid.userSetEditorText("typed");
    ASSERT_TRUE(grid.userEndEdit());
    // The callback's write and the store after its acceptance each report cell (2, 1), hence the
    // two equal entries.
    EXPECT_EQ(peer.calls, (Calls{"current", "editor", "cells 2,1-2,1", "cells 2,1-2,1"}));
}

TEST_F(GridPaintingTest, AWindowThatIsNotCreatedTellsNoPeer) {
    RecordingGrid detached;
    RecordingGridPeer detachedPeer;
    detached.SetPeer(&detachedPeer);
    detached.Initialize();
    detached.SetRowCount(3);
    detached.WriteStyle(CGXRange(1, 0), CGXStyle().SetValue("x"));
    // The write still reaches the cells; only the messages to the peer are withheld.
    EXPECT_EQ(detached.ReadValue(1, 0), "x");
    EXPECT_EQ(detachedPeer.calls, Calls{});
}

}  // namespace
