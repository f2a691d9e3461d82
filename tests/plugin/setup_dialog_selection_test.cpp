/*
 * Drives the grid's right-click menu through a scripted dialog and checks the outcome three times
 * over: in the menu as shown, in the grid rows, and in the files written on OK. Tests about the
 * menu itself use run and leave with Cancel, while tests about flags use saveAfter, which presses
 * OK and returns the saved table. Comparing grid and file catches a box that changes without its
 * entry, or the reverse.
 */
#include "tests/plugin/setup_dialog_story.h"

// The context menu's Select and Deselect tick or untick the check boxes of the selection,
// each changing its entry as a click on the box would.

namespace {

using SelectionCommands = SetupDialogStory;

// Right-clicks (row, col) and chooses `command` from the menu.
void chooseFromMenu(HeadlessToolkit& toolkit, ScriptedGrid& grid, ROWCOL row, ROWCOL col,
                    unsigned command) {
    // The choice is queued first because the menu opens during the right-click and needs its
    // answer then.
    toolkit.chooseMenuCommand(command);
    grid.rightClick(row, col);
}

TEST_F(SelectionCommands, MenuOpensBelowTheTopHeaderRowAtTheClickedPoint) {
    // A table line holds the name, the owner code and the Drafton, Vantrel and Transfer flags,
    // shown in grid columns 1 to 5. Data starts at grid row 2, so (2, 3) is A's Drafton box.
    run(tableOf({"A!4!1!1!0!0!0!"}), [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.rightClick(0, 3);
        EXPECT_TRUE(toolkit.menus().empty()) << "no menu on row 0";
        // Queued only now, since the click on row 0 is expected to open no menu that would use the
        // answer.
        toolkit.dismissMenu();
        grid.rightClick(2, 0);
        ASSERT_EQ(toolkit.menus().size(), 1u);
        const ShownMenu& menu = toolkit.menus()[0];
        EXPECT_EQ(menu.screenPoint, grid.get()->FrameworkClientToScreen(grid.cellPoint(2, 0)));
        ASSERT_EQ(menu.items.size(), 6u) << "Select, Deselect, a line, Undo, Redo, Show changes";
        EXPECT_EQ(menu.items[0].id, static_cast<unsigned>(ID_SELECT));
        EXPECT_EQ(menu.items[0].text, "Select");
        EXPECT_EQ(menu.items[1].id, static_cast<unsigned>(ID_DESELECT));
        EXPECT_EQ(menu.items[1].text, "Deselect");
        // The dialog opens with a current cell (on the second header row).
        EXPECT_TRUE(menu.items[0].enabled);
        EXPECT_TRUE(menu.items[1].enabled);
        dialog.press(IDC_SETUP_CANCEL);
    });
}

TEST_F(SelectionCommands, ItemsAreGreyWithoutACurrentCell) {
    run(tableOf({"A!4!1!1!0!0!0!"}), [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.click(2, 1);
        // Apply removes the current cell's row, and with it the current cell.
        dialog.press(IDC_APPLY);
        ROWCOL row = 0, col = 0;
        // Without this precondition the grey items below would prove nothing about a missing
        // current cell.
        ASSERT_FALSE(grid.get()->GetCurrentCell(row, col));
        toolkit.dismissMenu();
        // The row-number cell shows the menu without making a cell current.
        grid.rightClick(2, 0);
        ASSERT_EQ(toolkit.menus().size(), 1u);
        ASSERT_GE(toolkit.menus()[0].items.size(), 2u);
        for (int i : {0, 1}) {
            EXPECT_FALSE(toolkit.menus()[0].items[i].enabled) << toolkit.menus()[0].items[i].text;
        }
        dialog.press(IDC_SETUP_CANCEL);
    });
}

TEST_F(SelectionCommands, SelectOverAllThreeColumnsSetsEveryFlag) {
    const std::string table = tableOf({"A!4!0!0!0!0!0!", "B!1!0!0!0!0!0!"});
    const std::string saved = saveAfter(table, [&](ScriptedDialog&, ScriptedGrid& grid) {
        // Covers rows 2 to 3 and columns 3 to 5. Transfer needs both tools and is reset by a click
        // on Drafton, so it ends up ticked only if it is handled after the other two boxes of its
        // row.
        grid.select(2, 3, 3, 5);
        chooseFromMenu(toolkit, grid, 2, 4, ID_SELECT);
        EXPECT_EQ(shownRows(*grid.get()),
                  (std::vector<ShownRow>{{"1", "A", "4", "1", "1", "1", true},
                                         {"2", "B", "1", "1", "1", "1", true}}));
        EXPECT_EQ(grid.get()->ReadStyle(2, 5).GetUserAttribute(51019), "1");
    });
    EXPECT_EQ(saved, tableOf({"A!4!1!1!1!0!0!", "B!1!1!1!1!0!0!"}));
}

TEST_F(SelectionCommands, SelectOnTransferSkipsRowsLackingATool) {
    const std::string table =
        tableOf({"BOTH!4!1!1!0!0!0!", "NO_V!4!1!0!0!0!0!", "NO_D!4!0!1!0!0!0!"});
    const std::string saved = saveAfter(table, [&](ScriptedDialog&, ScriptedGrid& grid) {
        grid.select(2, 5, 4, 5);
        // The click lands on NO_V's row but inside the selection, which keeps all three rows
        // selected.
        chooseFromMenu(toolkit, grid, 3, 5, ID_SELECT);
        EXPECT_EQ(shownRows(*grid.get()),
                  (std::vector<ShownRow>{{"1", "BOTH", "4", "1", "1", "1", true},
                                         {"2", "NO_V", "4", "1", "0", "0", false},
                                         {"3", "NO_D", "4", "0", "1", "0", false}}));
    });
    // Only BOTH changes, its third flag going from 0 to 1; the skipped rows are saved as they were
    // loaded.
    EXPECT_EQ(saved, tableOf({"BOTH!4!1!1!1!0!0!", "NO_V!4!1!0!0!0!0!", "NO_D!4!0!1!0!0!0!"}));
}

TEST_F(SelectionCommands, DeselectOnDraftonClearsAndDisablesTransfer) {
    // B starts with Transfer set but no Vantrel. Clearing Drafton must take Transfer along in both
    // rows: A goes from 1, 1, 1 to 0, 1, 0 and B from 1, 0, 1 to 0, 0, 0.
    const std::string table = tableOf({"A!4!1!1!1!0!0!", "B!3!1!0!1!0!0!"});
    const std::string saved = saveAfter(table, [&](ScriptedDialog&, ScriptedGrid& grid) {
        grid.select(2, 3, 3, 3);
        chooseFromMenu(toolkit, grid, 2, 3, ID_DESELECT);
        EXPECT_EQ(shownRows(*grid.get()),
                  (std::vector<ShownRow>{{"1", "A", "4", "0", "1", "0", false},
                                         {"2", "B", "3", "0", "0", "0", false}}));
    });
    EXPECT_EQ(saved, tableOf({"A!4!0!1!0!0!0!", "B!3!0!0!0!0!0!"}));
}

TEST_F(SelectionCommands, SelectOnTickedDefinedInBoxLeavesGridAndEntryAgreeing) {
    // Ticking an already ticked Drafton box resets Transfer in the grid; the entry must
    // not go on transferring behind an unticked box.
    const std::string saved =
        saveAfter(tableOf({"A!4!1!1!1!0!0!"}), [&](ScriptedDialog&, ScriptedGrid& grid) {
            grid.select(2, 3, 2, 3);
            chooseFromMenu(toolkit, grid, 2, 3, ID_SELECT);
            EXPECT_EQ(shownRows(*grid.get()),
                      (std::vector<ShownRow>{{"1", "A", "4", "1", "1", "0", true}}));
        });
    EXPECT_EQ(saved, tableOf({"A!4!1!1!0!0!0!"}));
    // A transferring entry of owner 4 would be listed here as PIN_A, so its absence shows that the
    // extract file follows the reset flag too.
    EXPECT_EQ(project.readExtractFile().find("PIN_A"), std::string::npos);
}

TEST_F(SelectionCommands, NothingHappensOutsideTheCheckBoxColumns) {
    // All three flags start ticked, so a Deselect that reached any box of the row would show in
    // the grid and in the saved table.
    const std::string table = tableOf({"A!4!1!1!1!0!0!"});
    const std::string saved = saveAfter(table, [&](ScriptedDialog&, ScriptedGrid& grid) {
        grid.click(2, 1);  // current cell in Name, nothing selected
        chooseFromMenu(toolkit, grid, 2, 1, ID_DESELECT);
        EXPECT_EQ(shownRows(*grid.get()),
                  (std::vector<ShownRow>{{"1", "A", "4", "1", "1", "1", true}}));
    });
    EXPECT_EQ(saved, table);
}

}  // namespace
