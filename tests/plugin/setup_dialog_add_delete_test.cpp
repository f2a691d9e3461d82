/*
 * Drives the setup dialog with scripted button presses and grid edits, then checks the rows it
 * shows and the files it leaves in the project. Tests that need the saved result go through
 * saveAfter and compare the table text it returns; those that call run press Cancel themselves and
 * inspect the grid while the dialog is still open. Grid row 1 holds the headers, so the first
 * entry is in grid row 2 and shows number 1.
 */
#include "tests/plugin/setup_dialog_story.h"

// Add puts an unnamed Pin row below the current data row (or at the end); Delete removes
// the current row and its entry, and makes Cancel ask before the changes are lost.

namespace {

using AddDelete = SetupDialogStory;

const std::string kFourRows =
    tableOf({"A!1!1!1!0!0!0!", "B!2!1!1!0!0!0!", "C!3!1!1!0!0!0!", "D!4!1!1!0!0!0!"});
// The number stays blank because it depends on where the row lands; numbered() fills it in on a
// copy. Owner 4 is Pin, both tool flags are set, and Transfer is unticked but enabled.
const ShownRow kNewRow{"", "", "4", "1", "1", "0", true};

ShownRow numbered(ShownRow row, const char* number) {
    row.number = number;
    return row;
}

// Nothing has been clicked, so there is no current data row to insert below. The header and four
// entries fill grid rows 1 to 5, which puts the new row in grid row 6 with number 5.
TEST_F(AddDelete, AddRightAfterOpeningAppendsAtTheEndAndMakesItsNameCellCurrent) {
    run(kFourRows, [](ScriptedDialog& dialog) {
        dialog.press(IDC_ADD);
        const CGXGridWnd& grid = *dialog.grid(IDC_PROPERTY_GRID).get();
        EXPECT_EQ(shownNames(grid), (std::vector<std::string>{"A", "B", "C", "D", ""}));
        EXPECT_EQ(shownRows(grid).back(), numbered(kNewRow, "5"));
        ROWCOL row = 0, col = 0;
        ASSERT_TRUE(grid.GetCurrentCell(row, col));
        EXPECT_EQ(row, 6u);
        EXPECT_EQ(col, 1u);
        dialog.press(IDC_SETUP_CANCEL);
    });
}

TEST_F(AddDelete, AddGoesBelowTheCurrentRowAndRenumbers) {
    run(kFourRows, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        // Grid row 3 is B, so the new row becomes grid row 4 with number 3, and C and D move on to
        // numbers 4 and 5.
        grid.click(3, 4);
        dialog.press(IDC_ADD);
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"A", "B", "", "C", "D"}));
        std::vector<std::string> numbers;
        for (const ShownRow& row : shownRows(*grid.get())) numbers.push_back(row.number);
        EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        ROWCOL row = 0, col = 0;
        ASSERT_TRUE(grid.get()->GetCurrentCell(row, col));
        // The new row's Name cell is current, and the grid has asked for the keyboard.
        EXPECT_EQ(row, 4u);
        EXPECT_EQ(col, 1u);
        const PeerChange& last = toolkit.peerChanges().back();
        EXPECT_EQ(last.controlId, IDC_PROPERTY_GRID);
        EXPECT_EQ(last.change, WindowChange::Focus);
        dialog.press(IDC_SETUP_CANCEL);
    });
}

TEST_F(AddDelete, OneUnnamedPinRowAtATime) {
    // Twice without naming: one new row. Named, Add works again.
    const std::string saved = saveAfter(kFourRows, [](ScriptedDialog& dialog, ScriptedGrid& grid) {
        dialog.press(IDC_ADD);
        dialog.press(IDC_ADD);
        // Header, four entries and one new row make 6; the second press added nothing.
        EXPECT_EQ(grid.get()->GetRowCount(), 6u);
        EXPECT_TRUE(grid.edit(6, 1, "first"));
        dialog.press(IDC_ADD);
        EXPECT_EQ(grid.get()->GetRowCount(), 7u);
    });
    EXPECT_NE(saved.find("FIRST!4!1!1!0!0!0!\n"), std::string::npos);

    // The blank row of an empty table is such a row already.
    run(kTableHeader, [](ScriptedDialog& dialog) {
        dialog.press(IDC_ADD);
        EXPECT_EQ(dialog.grid(IDC_PROPERTY_GRID).get()->GetRowCount(), 2u);
        dialog.press(IDC_SETUP_CANCEL);
    });
}

// The second session loads the table that the first one saved, so the tick lands on an entry read
// back from the file. Both of its tool flags are 1, which is what makes Transfer possible.
TEST_F(AddDelete, NamedNewRowIsSavedAndTransfersOnceTicked) {
    const std::string saved = saveAfter(kTableHeader, [](ScriptedDialog&, ScriptedGrid& grid) {
        // The empty table's blank row is the unnamed Pin entry.
        EXPECT_TRUE(grid.edit(2, 1, " cost "));
        EXPECT_EQ(grid.get()->ReadValue(2, 1), "COST");
    });
    EXPECT_EQ(saved, tableOf({"COST!4!1!1!0!0!0!"}));
    EXPECT_EQ(project.readExtractFile().find("PIN_COST"), std::string::npos);

    saveAfter(saved, [](ScriptedDialog&, ScriptedGrid& grid) { grid.toggle(2, 5); });
    EXPECT_EQ(project.readTable(), tableOf({"COST!4!1!1!1!0!0!"}));
    const std::string extract = project.readExtractFile();
    const auto section = extract.find("LOGICAL_PIN\n");
    const auto line = extract.find("   PIN_COST\n");
    ASSERT_NE(section, std::string::npos);
    ASSERT_NE(line, std::string::npos);
    EXPECT_LT(section, line);
    // The search for END starts at the section heading, so the end of an earlier section cannot
    // match.
    EXPECT_LT(line, extract.find("END\n", section));
}

// The two X entries differ only in owner, so a removal that went by name alone could take the
// wrong one. The saved order differs from the grid's: X is shown above KEEP, but saving goes by
// owner and puts Pin before Function.
TEST_F(AddDelete, DeleteIsEnabledByAPressOnADataRowAndRemovesRowAndEntry) {
    const std::string table = tableOf({"X!1!1!1!0!0!0!", "X!2!1!1!0!0!0!", "KEEP!4!1!1!0!0!0!"});
    const std::string saved = saveAfter(table, [](ScriptedDialog& dialog, ScriptedGrid& grid) {
        CWnd* deleteButton = dialog.window(IDC_DELETE);
        grid.click(1, 3);
        EXPECT_FALSE(deleteButton->IsWindowEnabled()) << "a header press";
        grid.click(2, 3);
        EXPECT_TRUE(deleteButton->IsWindowEnabled());
        dialog.press(IDC_DELETE);
        EXPECT_EQ(shownRows(*grid.get()),
                  (std::vector<ShownRow>{{"1", "X", "2", "1", "1", "0", true},
                                         {"2", "KEEP", "4", "1", "1", "0", true}}));
    });
    // The Comp X went; the Function X of the same name stays.
    EXPECT_EQ(saved, tableOf({"KEEP!4!1!1!0!0!0!", "X!2!1!1!0!0!0!"}));
}

TEST_F(AddDelete, DeletingEveryRowLeavesTheHeadersAndAFurtherDeleteDoesNothing) {
    const std::string saved =
        saveAfter(tableOf({"ONLY!4!1!1!0!0!0!"}), [](ScriptedDialog& dialog, ScriptedGrid& grid) {
            grid.click(2, 1);
            dialog.press(IDC_DELETE);
            // A count of 1 is the header row alone, which Delete must leave in place.
            EXPECT_EQ(grid.get()->GetRowCount(), 1u);
            dialog.press(IDC_DELETE);
            EXPECT_EQ(grid.get()->GetRowCount(), 1u);
            // The unnamed entry is gone with nothing else, so Add makes a new one.
            dialog.press(IDC_ADD);
            EXPECT_EQ(shownRows(*grid.get()), std::vector<ShownRow>{numbered(kNewRow, "1")});
        });
    // The row added last was never named, and an unnamed entry is not written, so just the header
    // line remains.
    EXPECT_EQ(saved, kTableHeader);
}

TEST_F(AddDelete, CancelAfterDeleteAsksAndYesClosesWithoutWriting) {
    const std::string table = tableOf({"A!1!1!1!0!0!0!", "B!2!1!1!0!0!0!"});
    // The answers are used in order: No for the first Cancel, which keeps the dialog open, then
    // Yes for the second, which closes it.
    toolkit.answerMessageBox(IDNO);
    toolkit.answerMessageBox(IDYES);
    const int result = run(table, [](ScriptedDialog& dialog) {
        dialog.grid(IDC_PROPERTY_GRID).click(2, 1);
        dialog.press(IDC_DELETE);
        dialog.press(IDC_SETUP_CANCEL);
        EXPECT_FALSE(dialog.dialog().IsEnded()) << "No stays";
        dialog.press(IDC_SETUP_CANCEL);
    });
    EXPECT_EQ(result, 0);
    // Two boxes for two Cancel presses also shows that Delete itself asked nothing.
    ASSERT_EQ(toolkit.messageBoxes().size(), 2u);
    for (const ShownMessageBox& box : toolkit.messageBoxes()) {
        EXPECT_EQ(box.text, "Unsaved Changes. Do you want to quit anyway?");
        EXPECT_EQ(box.buttons(), MB_YESNO);
    }
    // The deletion touched only the dialog's entries: the file still has both lines, and no
    // extract was made.
    EXPECT_EQ(project.readTable(), table);
    EXPECT_FALSE(std::filesystem::exists(project.extractPath));
}

}  // namespace
