#include "tests/plugin/setup_dialog_story.h"

// The dialog worked from the keyboard, and the mouse selection rules that the context
// menu relies on: a press or a key move makes a cell current and enables Delete, the
// Delete key deletes, the Menu key opens the menu at the current cell, and a drag
// followed by a right click on it selects with Select and Deselect enabled.

namespace {

using KeyboardAndMouse = SetupDialogStory;

const std::string kThreeRows = tableOf({"A!4!0!0!0!0!0!", "B!4!0!0!0!0!0!", "C!4!0!0!0!0!0!"});

bool deleteEnabled(ScriptedDialog& dialog) {
    return dialog.dialog().GetDlgItem(IDC_DELETE)->IsWindowEnabled();
}

TEST_F(KeyboardAndMouse, AKeyMoveOntoADataRowEnablesDeleteAsAPressDoes) {
    const struct {
        const char* what;
        std::function<void(ScriptedGrid&)> act;
    } cases[] = {
        {"Tab into the grid", [](ScriptedGrid& grid) { grid.focus(); }},
        {"Down arrow", [](ScriptedGrid& grid) { grid.key(VK_DOWN); }},
        {"Ctrl+End", [](ScriptedGrid& grid) { grid.key(VK_END, MK_CONTROL); }},
        {"a press", [](ScriptedGrid& grid) { grid.click(3, 2); }},
    };
    for (const auto& c : cases) {
        run(kThreeRows, [&](ScriptedDialog& dialog) {
            ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
            EXPECT_FALSE(deleteEnabled(dialog)) << c.what;
            c.act(grid);
            EXPECT_TRUE(deleteEnabled(dialog)) << c.what;
            dialog.press(IDC_SETUP_CANCEL);
        });
    }
}

TEST_F(KeyboardAndMouse, TheDeleteKeyDeletesTheCurrentRow) {
    toolkit.answerEveryOtherMessageBox(IDYES);  // Cancel asks after a Delete
    run(kThreeRows, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        // Right after opening Delete is disabled, and so is its key.
        EXPECT_FALSE(grid.key(VK_DELETE));
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"A", "B", "C"}));
        grid.key(VK_DOWN);
        grid.key(VK_DOWN);
        EXPECT_TRUE(grid.key(VK_DELETE));
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"A", "C"}));
        // While an edit is open the key is the editor's.
        ASSERT_TRUE(grid.get()->userStartEdit(2, 1));
        EXPECT_FALSE(grid.key(VK_DELETE));
        grid.get()->userCancelEdit();
        dialog.press(IDC_SETUP_CANCEL);
    });
    EXPECT_EQ(toolkit.messageBoxes().size(), 1u);
}

TEST_F(KeyboardAndMouse, SpaceTicksTheCurrentBoxAndSetsTheEntry) {
    const std::string saved = saveAfter(kThreeRows, [](ScriptedDialog&, ScriptedGrid& grid) {
        grid.focus();        // A, Name
        grid.key(VK_RIGHT);  // Owner
        grid.key(VK_RIGHT);  // Drafton
        EXPECT_TRUE(grid.key(VK_SPACE));
        grid.key(VK_RIGHT);  // Vantrel
        grid.key(VK_SPACE);
        grid.key(VK_RIGHT);  // Transfer, enabled by the two boxes
        grid.key(VK_SPACE);
    });
    EXPECT_NE(saved.find("A!4!1!1!1!0!0!\n"), std::string::npos) << saved;
}

TEST_F(KeyboardAndMouse, ShiftSelectionAndTheMenuKeySelectWithoutAMouse) {
    const std::string saved = saveAfter(kThreeRows, [&](ScriptedDialog&, ScriptedGrid& grid) {
        grid.focus();
        grid.key(VK_RIGHT);
        grid.key(VK_RIGHT);            // (2, 3): Drafton of A
        grid.key(VK_DOWN, MK_SHIFT);   // to B
        grid.key(VK_RIGHT, MK_SHIFT);  // and Vantrel
        toolkit.chooseMenuCommand(ID_SELECT);
        EXPECT_TRUE(grid.key(VK_APPS));
        ASSERT_EQ(toolkit.menus().size(), 1u);
        // The menu opens at the current cell (3, 4), both items enabled.
        CPoint cell = grid.get()->GetCellPoint(3, 4);
        grid.get()->ClientToScreen(&cell);
        EXPECT_EQ(toolkit.menus()[0].screenPoint.x, cell.x);
        EXPECT_EQ(toolkit.menus()[0].screenPoint.y, cell.y);
        for (const ShownMenuItem& item : toolkit.menus()[0].items) {
            if (item.id == ID_SELECT || item.id == ID_DESELECT) {
                EXPECT_TRUE(item.enabled);
            }
        }
    });
    EXPECT_EQ(saved, tableOf({"A!4!1!1!0!0!0!", "B!4!1!1!0!0!0!", "C!4!0!0!0!0!0!"}));
}

TEST_F(KeyboardAndMouse, ADragThenARightClickOnItSelectsWithTheMenuEnabled) {
    const std::string saved = saveAfter(kThreeRows, [&](ScriptedDialog&, ScriptedGrid& grid) {
        grid.select(2, 3, 3, 4);
        toolkit.chooseMenuCommand(ID_SELECT);
        grid.rightClick(3, 3);  // inside the selection: it stays
        ASSERT_EQ(toolkit.menus().size(), 1u);
        for (const ShownMenuItem& item : toolkit.menus()[0].items) {
            if (item.id == ID_SELECT || item.id == ID_DESELECT) {
                EXPECT_TRUE(item.enabled);
            }
        }
        // Outside it, the clicked cell is pressed first: Select acts on it alone.
        toolkit.chooseMenuCommand(ID_SELECT);
        grid.rightClick(4, 3);
    });
    EXPECT_EQ(saved, tableOf({"A!4!1!1!0!0!0!", "B!4!1!1!0!0!0!", "C!4!1!0!0!0!0!"}));
}

TEST_F(KeyboardAndMouse, AddHandsTheNewNameCellToTheKeyboard) {
    const std::string saved =
        saveAfter(kThreeRows, [&](ScriptedDialog& dialog, ScriptedGrid& grid) {
            grid.click(2, 4);
            dialog.press(IDC_ADD);
            ROWCOL row = 0, col = 0;
            ASSERT_TRUE(grid.get()->GetCurrentCell(row, col));
            EXPECT_EQ(std::pair(row, col), std::pair(3u, 1u));
            EXPECT_EQ(toolkit.peerChanges().back().change, WindowChange::Focus);
            EXPECT_TRUE(grid.edit(row, col, "cost"));
        });
    EXPECT_NE(saved.find("COST!4!1!1!0!0!0!\n"), std::string::npos) << saved;
}

}  // namespace
