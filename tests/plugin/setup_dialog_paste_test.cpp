/*
 * Drives Copy and Paste through the keyboard shortcuts and a scripted clipboard, then compares the
 * clipboard text, the rows shown and the table that OK writes. Accepted input runs as a table of
 * cases, each from a fresh dialog, while refused lines are checked together against one combined
 * message. The remaining tests tie paste to other features: copied rows pasted back change
 * nothing, and entries hidden by the filter are still updated and can be restored with Undo.
 */
#include "platform/framework/accelerator.h"
#include "tests/plugin/setup_dialog_story.h"

// Copy (Ctrl+C) and Paste (Ctrl+V): rows as tab-separated text with a header line, and
// pasted rows added or updated with the rules of typing a name into a new row and
// clicking its boxes.

namespace {

// ALPHA transfers, BETA lacks Vantrel and DELTA has both tools but does not transfer. They open in
// grid rows 2, 3 and 4, below the two header rows.
const std::string kTable =
    tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!", "DELTA!1!1!1!0!0!0!"});
// With a row of an unknown owner (a damaged line, which opening reports): it has no entry.
const std::string kTableWithOdd = kTable + "ODD!7!1!0!0!0!0!\n";

// Replaces the clipboard's text and presses Ctrl+V. The expectation is that the dialog takes the
// key, which says nothing about whether any row was accepted.
void paste(HeadlessToolkit& toolkit, ScriptedDialog& dialog, const std::string& text) {
    toolkit.putOnClipboard(text);
    EXPECT_TRUE(dialog.pressKey('V', FCONTROL));
}

using CopyAndPaste = SetupDialogStory;

// Whole rows are copied whatever columns are selected: the range covers columns 2 to 4 of rows 3
// to 5, yet names and Transfer values are in the text. Known owner codes are written as words, so
// 4 becomes Pin and 1 becomes Comp.
TEST_F(CopyAndPaste, CopyTakesTheSelectedRowsOrElseTheCurrentOne) {
    run(kTableWithOdd, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        // The key is taken even though there is nothing to copy, and the clipboard stays unset
        // instead of receiving a lone header line.
        EXPECT_TRUE(dialog.pressKey('C', FCONTROL));
        EXPECT_EQ(toolkit.clipboard(), std::nullopt) << "no data row is current at the start";
        grid.select(3, 2, 5, 4);
        EXPECT_TRUE(dialog.pressKey('C', FCONTROL));
        // A row of no known owner keeps its code.
        EXPECT_EQ(toolkit.clipboard(),
                  "Name\tOwner\tDrafton\tVantrel\tTransfer\n"
                  "BETA\tPin\t1\t0\t0\n"
                  "DELTA\tComp\t1\t1\t0\n"
                  "ODD\t7\t1\t0\t0\n");
        grid.click(2, 5);
        EXPECT_TRUE(dialog.pressKey('C', FCONTROL));
        EXPECT_EQ(toolkit.clipboard(),
                  "Name\tOwner\tDrafton\tVantrel\tTransfer\nALPHA\tPin\t1\t1\t1\n");
        dialog.press(IDC_SETUP_CANCEL);
    });
}

// Rows and file are expected separately because their orders differ: the grid keeps a new row
// where it was inserted, while the file groups entries by owner.
struct PasteCase {
    const char* what;
    std::string clipboard;
    std::vector<std::string> names;  // the rows afterwards
    std::string saved;               // the table OK writes afterwards
};

TEST_F(CopyAndPaste, EveryAcceptedFormAddsOrUpdatesRows) {
    // Columns that are not given keep an existing entry's values, or take a new row's defaults:
    // owner Pin, both tools on, Transfer off. So "ONE" alone is saved as 4, 1, 1, 0. In the
    // reordered header case ALPHA receives only Vantrel 0, which also clears its Transfer flag and
    // gives 4, 1, 0, 0.
    const PasteCase cases[] = {
        {"Copy's form: a new Net row that transfers and an update of BETA",
         "Name\tOwner\tDrafton\tVantrel\tTransfer\nNEW\tNet\t1\t1\t1\nBETA\tPin\t1\t1\t1\n",
         {"ALPHA", "NEW", "BETA", "DELTA"},
         tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!1!1!0!0!", "DELTA!1!1!1!0!0!0!",
                  "NEW!3!1!1!1!0!0!"})},
        {"no header, typed as a user types: trimmed, upper-cased, the owner's word in any case",
         " new \tcomp\t0\t1\r\n",
         {"ALPHA", "NEW", "BETA", "DELTA"},
         tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!", "DELTA!1!1!1!0!0!0!",
                  "NEW!1!0!1!0!0!0!"})},
        {"a single column of names: new Pin rows as Add makes them; a known one is left as it is",
         "ONE\n\nalpha\nTWO\n",
         {"ALPHA", "ONE", "TWO", "BETA", "DELTA"},
         tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!", "ONE!4!1!1!0!0!0!", "TWO!4!1!1!0!0!0!",
                  "DELTA!1!1!1!0!0!0!"})},
        {"a header in another order; unticking a tool turns Transfer off as a click does",
         "Vantrel\tNAME\n0\tALPHA\n",
         {"ALPHA", "BETA", "DELTA"},
         tableOf({"ALPHA!4!1!0!0!0!0!", "BETA!4!1!0!0!0!0!", "DELTA!1!1!1!0!0!0!"})},
        {"a name over 32 characters is cut, as typing it would",
         std::string(40, 'L') + "\n",
         {"ALPHA", std::string(32, 'L'), "BETA", "DELTA"},
         tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!",
                  (std::string(32, 'L') + "!4!1!1!0!0!0!").c_str(), "DELTA!1!1!1!0!0!0!"})},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string saved =
            saveAfter(kTable, [&](ScriptedDialog& dialog, ScriptedGrid& grid) {
                // Making row 2 current fixes the insertion point: NEW lands between ALPHA and
                // BETA, and ONE and TWO follow ALPHA in the order they were pasted.
                grid.click(2, 1);  // new rows go below it
                paste(toolkit, dialog, c.clipboard);
                EXPECT_EQ(shownNames(*grid.get()), c.names);
                const std::vector<ShownRow> rows = shownRows(*grid.get());
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    EXPECT_EQ(rows[i].number, std::to_string(i + 1)) << "renumbered";
                }
            });
        EXPECT_EQ(saved, c.saved);
    }
    // Only the cut name was reported.
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("should not exceed 32 characters"), std::string::npos);
}

TEST_F(CopyAndPaste, RefusedRowsAreListedInOneMessageAndTheOthersArePasted) {
    const std::string saved = saveAfter(kTable, [&](ScriptedDialog& dialog, ScriptedGrid& grid) {
        paste(toolkit, dialog,
              "Name\tOwner\tDrafton\tVantrel\tTransfer\n"
              "\tPin\n"
              "1ST\tPin\n"
              "REFDES\tComp\n"
              "GOOD\tPin\t1\t1\t1\n"
              "CELL_ITEM\tCell\n"
              "HALF\tNet\t2\n"
              "LONE\tNet\t0\t1\t1\n"
              "BETA\tPin\t1\t0\t1\n");
        EXPECT_EQ(shownNames(*grid.get()),
                  (std::vector<std::string>{"ALPHA", "BETA", "DELTA", "GOOD"}));
    });
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"These rows were not pasted:\n"
                                       "line 2 \"\": Blank property names not allowed\n"
                                       "line 3 \"1ST\": Illegal characters found in property "
                                       "name \"1ST\"\n"
                                       "line 4 \"REFDES\": Ignoring reserved Property.\n"
                                       "line 6 \"CELL_ITEM\": unknown owner \"Cell\"\n"
                                       "line 7 \"HALF\": Drafton is neither 1 nor 0\n"
                                       "line 8 \"LONE\": Transfer needs both Drafton and Vantrel\n"
                                       "line 9 \"BETA\": Transfer needs both Drafton and Vantrel"});
    EXPECT_EQ(saved, tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!", "GOOD!4!1!1!1!0!0!",
                              "DELTA!1!1!1!0!0!0!"}));
}

// All three rows are selected, so each pasted line meets an entry with the same values. Such a
// paste must not add an undo step, which would otherwise let the user undo something that had no
// effect.
TEST_F(CopyAndPaste, WhatWasCopiedPastesBackAsNoChange) {
    run(kTable, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.select(2, 1, 4, 5);
        EXPECT_TRUE(dialog.pressKey('C', FCONTROL));
        const std::vector<ShownRow> before = shownRows(*grid.get());
        EXPECT_TRUE(dialog.pressKey('V', FCONTROL));
        EXPECT_EQ(shownRows(*grid.get()), before);
        // The reply to the menu is set up before the right click that opens it; the menu is opened
        // only to read its Undo item.
        toolkit.dismissMenu();
        grid.rightClick(2, 1);
        EXPECT_EQ(toolkit.menus().back().items.at(3).text, "Undo") << "nothing to undo";
        dialog.press(IDC_SETUP_CANCEL);
    });
}

// BETA is a Pin entry and the view shows only Comp, so the paste must update it without adding a
// row to the filtered grid. Undo is pressed after the filter has been changed back, which shows
// that the step survives an Apply and restores all of BETA's values.
TEST_F(CopyAndPaste, PasteOfAnEntryTheFilterHidesChangesTheTableAndUndoTakesItBack) {
    // An unedited save gives the reference text. Comparing with it instead of kTable leaves aside
    // whatever the writer itself changes, such as the order of entries.
    const std::string untouched = saveAfter(kTable, [](ScriptedDialog&, ScriptedGrid&) {});
    const std::string saved = saveAfter(kTable, [&](ScriptedDialog& dialog, ScriptedGrid& grid) {
        dialog.choose(IDC_OWNER_FILTER, "Comp");
        dialog.press(IDC_APPLY);
        paste(toolkit, dialog, "BETA\tPin\t1\t1\t1\n");
        EXPECT_EQ(shownNames(*grid.get()), std::vector<std::string>{"DELTA"});
        dialog.choose(IDC_OWNER_FILTER, "All");
        dialog.press(IDC_APPLY);
        EXPECT_EQ(shownRows(*grid.get()).at(1), (ShownRow{"2", "BETA", "4", "1", "1", "1", true}));
        EXPECT_TRUE(dialog.pressKey('Z', FCONTROL));
        EXPECT_EQ(shownRows(*grid.get()).at(1), (ShownRow{"2", "BETA", "4", "1", "0", "0", false}));
    });
    EXPECT_EQ(saved, untouched);
}

}  // namespace
