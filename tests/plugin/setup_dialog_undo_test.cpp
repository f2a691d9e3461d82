#include <filesystem>
#include <fstream>

#include "platform/framework/accelerator.h"
#include "tests/plugin/setup_dialog_story.h"

// Undo and Redo (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the context menu) of every kind of
// change: after an undo the rows, their boxes and what OK writes are as if the change had
// never been made; after a redo as if it had just been made.

namespace {

namespace fs = std::filesystem;

using Action = std::function<void(HeadlessToolkit&, ScriptedDialog&, ScriptedGrid&)>;

// Two entries of one owner before a third, so that a moved or deleted entry must come
// back at its place and not at the end; a row of an unknown owner (code 7, a damaged line
// that opening reports) has no entry.
const std::string kTable = tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!", "GAMMA!4!0!1!0!0!0!",
                                    "DELTA!1!1!1!0!0!0!", "ODD!7!1!1!0!0!0!"});

// Right-clicks inside the selection, which keeps it, and chooses `command`.
void chooseFromMenu(HeadlessToolkit& toolkit, ScriptedGrid& grid, unsigned command) {
    toolkit.chooseMenuCommand(command);
    grid.rightClick(2, 3);
}

void undo(ScriptedDialog& dialog) { EXPECT_TRUE(dialog.pressKey('Z', FCONTROL)); }
void redo(ScriptedDialog& dialog) { EXPECT_TRUE(dialog.pressKey('Y', FCONTROL)); }

struct UndoCase {
    const char* name;
    const char* menuName;  // as the menu names it: "Undo <menuName>"
    Action action;
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

// Rows as opened: ALPHA (transfers) first, then BETA, GAMMA, DELTA, ODD.
const UndoCase kCases[] = {
    {"Rename", "rename",
     [](HeadlessToolkit&, ScriptedDialog&, ScriptedGrid& grid) {
         EXPECT_TRUE(grid.edit(3, 1, " beta2 "));
     }},
    {"RenameOfARowWithoutEntry", "rename",
     [](HeadlessToolkit&, ScriptedDialog&, ScriptedGrid& grid) {
         EXPECT_TRUE(grid.edit(6, 1, "EVEN"));
     }},
    {"OwnerMoveFromTheMiddleOfItsList", "owner change",
     [](HeadlessToolkit&, ScriptedDialog&, ScriptedGrid& grid) {
         EXPECT_TRUE(grid.chooseListItem(3, 2, 3));  // BETA to Net
     }},
    {"DraftonBoxClearsTransfer", "Drafton box",
     [](HeadlessToolkit&, ScriptedDialog&, ScriptedGrid& grid) { grid.toggle(2, 3); }},
    {"VantrelBoxEnablesTransfer", "Vantrel box",
     [](HeadlessToolkit&, ScriptedDialog&, ScriptedGrid& grid) { grid.toggle(3, 4); }},
    {"TransferBox", "Transfer box",
     [](HeadlessToolkit&, ScriptedDialog&, ScriptedGrid& grid) { grid.toggle(5, 5); }},
    {"BoxOfARowWithoutEntry", "Drafton box",
     [](HeadlessToolkit&, ScriptedDialog&, ScriptedGrid& grid) { grid.toggle(6, 3); }},
    {"AddBelowTheCurrentRow", "add",
     [](HeadlessToolkit&, ScriptedDialog& dialog, ScriptedGrid& grid) {
         grid.click(3, 4);
         dialog.press(IDC_ADD);
     }},
    {"DeleteFromTheMiddleOfItsList", "delete",
     [](HeadlessToolkit&, ScriptedDialog& dialog, ScriptedGrid& grid) {
         grid.click(3, 1);
         dialog.press(IDC_DELETE);
     }},
    {"DeleteOfARowWithoutEntry", "delete",
     [](HeadlessToolkit&, ScriptedDialog& dialog, ScriptedGrid& grid) {
         grid.click(6, 2);
         dialog.press(IDC_DELETE);
     }},
    {"SelectOverEveryBoxOfThreeRows", "select",
     [](HeadlessToolkit& toolkit, ScriptedDialog&, ScriptedGrid& grid) {
         grid.select(2, 3, 4, 5);
         chooseFromMenu(toolkit, grid, ID_SELECT);
     }},
    {"DeselectOfDrafton", "deselect",
     [](HeadlessToolkit& toolkit, ScriptedDialog&, ScriptedGrid& grid) {
         grid.select(2, 3, 5, 3);
         chooseFromMenu(toolkit, grid, ID_DESELECT);
     }},
    {"PasteThatAddsAndUpdates", "paste",
     [](HeadlessToolkit& toolkit, ScriptedDialog& dialog, ScriptedGrid& grid) {
         grid.click(2, 1);
         toolkit.putOnClipboard("NEW\tNet\t1\t1\t1\nBETA\tPin\t1\t1\t1\nFRESH\n");
         EXPECT_TRUE(dialog.pressKey('V', FCONTROL));
         // BETA's row moved down by the new rows above it and shows the update.
         EXPECT_EQ(shownRows(*grid.get()).at(3), (ShownRow{"4", "BETA", "4", "1", "1", "1", true}));
     }},
};

class UndoRedo : public SetupDialogStory, public ::testing::WithParamInterface<UndoCase> {
  protected:
    // What OK writes: the table, then the extract control file.
    std::string savedFiles() const { return project.readTable() + project.readExtractFile(); }

    // Opens the dialog on kTable, runs `script`, presses OK; answers what was written.
    std::string saveAfter(const std::function<void(ScriptedDialog&, ScriptedGrid&)>& script) {
        SetupDialogStory::saveAfter(kTable, script);
        return savedFiles();
    }
};

TEST_P(UndoRedo, UndoIsAsIfNeverMadeAndRedoAsIfJustMade) {
    const UndoCase& c = GetParam();
    const std::string untouched = saveAfter([](ScriptedDialog&, ScriptedGrid&) {});
    std::vector<ShownRow> before, after;
    const std::string made = saveAfter([&](ScriptedDialog& dialog, ScriptedGrid& grid) {
        before = shownRows(*grid.get());
        c.action(toolkit, dialog, grid);
        after = shownRows(*grid.get());
    });
    EXPECT_NE(before, after) << "the change shows";

    const std::string undone = saveAfter([&](ScriptedDialog& dialog, ScriptedGrid& grid) {
        c.action(toolkit, dialog, grid);
        toolkit.chooseMenuCommand(ID_EDIT_UNDO);
        grid.rightClick(2, 1);
        ASSERT_GE(toolkit.menus().back().items.size(), 5u);
        EXPECT_EQ(toolkit.menus().back().items[3].text, std::string("Undo ") + c.menuName);
        EXPECT_EQ(shownRows(*grid.get()), before);
    });
    EXPECT_EQ(undone, untouched);

    const std::string redone = saveAfter([&](ScriptedDialog& dialog, ScriptedGrid& grid) {
        c.action(toolkit, dialog, grid);
        undo(dialog);
        EXPECT_TRUE(dialog.pressKey('Z', FCONTROL | FSHIFT));
        EXPECT_EQ(shownRows(*grid.get()), after);
        // Back and forth once more: each step is exact again.
        undo(dialog);
        EXPECT_EQ(shownRows(*grid.get()), before);
        redo(dialog);
        EXPECT_EQ(shownRows(*grid.get()), after);
    });
    EXPECT_EQ(redone, made);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, UndoRedo, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<UndoCase>& info) {
                             return std::string(info.param.name);
                         });

using History = SetupDialogStory;

TEST_F(History, MenuNamesTheNextStepsAndGreysWhatIsNotThere) {
    run(kTable, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        const auto menuItems = [&] {
            toolkit.dismissMenu();
            grid.rightClick(2, 1);
            std::vector<std::string> shown;
            for (const ShownMenuItem& item : toolkit.menus().back().items) {
                shown.push_back(item.text + (item.enabled ? "" : " (grey)"));
            }
            return shown;
        };
        EXPECT_EQ(menuItems(), (std::vector<std::string>{"Select", "Deselect", "", "Undo (grey)",
                                                         "Redo (grey)", "Show changes"}));
        grid.toggle(2, 4);
        EXPECT_TRUE(grid.edit(3, 1, "B2"));
        EXPECT_EQ(menuItems()[3], "Undo rename");
        undo(dialog);
        EXPECT_EQ(menuItems()[3], "Undo Vantrel box");
        EXPECT_EQ(menuItems()[4], "Redo rename");
        undo(dialog);
        EXPECT_EQ(menuItems()[3], "Undo (grey)");
        EXPECT_TRUE(dialog.pressKey('Z', FCONTROL)) << "a key, even with nothing to undo";
        EXPECT_EQ(menuItems()[4], "Redo Vantrel box");
        // A new change forgets what was undone.
        dialog.press(IDC_ADD);
        EXPECT_EQ(menuItems()[4], "Redo (grey)");
        EXPECT_EQ(menuItems()[3], "Undo add");
        dialog.press(IDC_SETUP_OK);
    });
    // Both undone, the Add kept: an unnamed row is not written.
    EXPECT_EQ(project.readTable(), tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!",
                                            "GAMMA!4!0!1!0!0!0!", "DELTA!1!1!1!0!0!0!"}));
}

TEST_F(History, UndoneDeleteAfterAnApplyShowsOnlyIfItPassesTheFilter) {
    run(kTable, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.click(4, 1);  // GAMMA
        dialog.press(IDC_DELETE);
        grid.click(2, 1);  // ALPHA
        dialog.press(IDC_DELETE);
        dialog.choose(IDC_OWNER_FILTER, "Pin");
        dialog.press(IDC_APPLY);
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"BETA"}));
        // ALPHA passes: it comes back where the Apply puts it, before BETA.
        undo(dialog);
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"ALPHA", "BETA"}));
        dialog.type(IDC_NAME_FILTER, "A");
        dialog.press(IDC_APPLY);
        // GAMMA does not pass the Name filter any more: only the table has it back.
        undo(dialog);
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"ALPHA"}));
        toolkit.answerMessageBox(IDYES);  // the Deletes still count for Cancel
        dialog.press(IDC_SETUP_OK);
    });
    EXPECT_EQ(project.readTable(), tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!",
                                            "GAMMA!4!0!1!0!0!0!", "DELTA!1!1!1!0!0!0!"}));
}

TEST_F(History, ImportIsOneStepAndItsUndoBringsBackTheRowsBeforeIt) {
    const std::string extract = "LOGICAL_PIN\n   PIN_BETA\n   PIN_NEW\nEND\n";
    toolkit.onDialog(IDD_IMPORT_FROM, [](ScriptedDialog& from) { from.press(IDOK); });
    toolkit.onDialog(IDD_IMPORT_FROM, [](ScriptedDialog& from) { from.press(IDOK); });
    std::ofstream(project.extractPath, std::ios::binary) << extract;
    run(kTable, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.toggle(6, 4);  // ODD, a row that the import's Apply drops
        const std::vector<ShownRow> before = shownRows(*grid.get());
        dialog.press(IDC_IMPORT);
        const std::vector<ShownRow> imported = shownRows(*grid.get());
        EXPECT_EQ(imported.at(3).name, "NEW") << "last of the Pin rows";
        undo(dialog);
        EXPECT_EQ(shownRows(*grid.get()), before);
        redo(dialog);
        EXPECT_EQ(shownRows(*grid.get()), imported);
        undo(dialog);
        // Importing again changes what the first import changed, once more.
        dialog.press(IDC_IMPORT);
        EXPECT_EQ(shownRows(*grid.get()), imported);
        undo(dialog);
        undo(dialog);  // the ODD box
        EXPECT_EQ(shownRows(*grid.get()).back(), (ShownRow{"5", "ODD", "7", "1", "1", "0", true}));
        dialog.press(IDC_SETUP_CANCEL);
    });
}

TEST_F(History, UndoneImportAfterAnApplyShowsTheRowsOfThatApply) {
    toolkit.onDialog(IDD_IMPORT_FROM, [](ScriptedDialog& from) { from.press(IDOK); });
    std::ofstream(project.extractPath, std::ios::binary) << "LOGICAL_PIN\n   PIN_NEW\nEND\n";
    run(kTable, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        dialog.press(IDC_IMPORT);
        dialog.choose(IDC_OWNER_FILTER, "Pin");
        dialog.press(IDC_APPLY);
        const std::vector<std::string> applied = shownNames(*grid.get());
        ASSERT_EQ(applied.back(), "NEW");
        // Typed but not applied: the rows still follow the last Apply.
        dialog.type(IDC_NAME_FILTER, "ZZZ");
        undo(dialog);
        EXPECT_EQ(shownNames(*grid.get()),
                  std::vector<std::string>(applied.begin(), applied.end() - 1));
        dialog.press(IDC_SETUP_CANCEL);
    });
}

TEST_F(History, CancelAsksWhileChangesRemainOnceTheHistoryWasUsed) {
    // Without the damaged ODD line, which is told in a message of its own.
    const std::string kTable = tableOf({"ALPHA!4!1!1!1!0!0!", "BETA!4!1!0!0!0!0!"});
    // All undone: no question.
    EXPECT_EQ(run(kTable,
                  [&](ScriptedDialog& dialog) {
                      dialog.press(IDC_ADD);
                      undo(dialog);
                      dialog.press(IDC_SETUP_CANCEL);
                  }),
              0);
    EXPECT_TRUE(toolkit.messageBoxes().empty());

    // One of two changes left: the question; No stays, Yes goes.
    toolkit.answerMessageBox(IDNO);
    toolkit.answerMessageBox(IDYES);
    EXPECT_EQ(run(kTable,
                  [&](ScriptedDialog& dialog) {
                      ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
                      grid.toggle(2, 3);
                      grid.toggle(3, 3);
                      undo(dialog);
                      dialog.press(IDC_SETUP_CANCEL);
                      EXPECT_FALSE(dialog.dialog().IsEnded());
                      dialog.escape();
                  }),
              0);
    ASSERT_EQ(toolkit.messageBoxes().size(), 2u);
    EXPECT_EQ(toolkit.messageBoxes()[1].text, "Unsaved Changes. Do you want to quit anyway?");

    // A Delete asks even when it was undone.
    toolkit.answerMessageBox(IDYES);
    run(kTable, [&](ScriptedDialog& dialog) {
        dialog.grid(IDC_PROPERTY_GRID).click(2, 1);
        dialog.press(IDC_DELETE);
        undo(dialog);
        dialog.press(IDC_SETUP_CANCEL);
    });
    EXPECT_EQ(toolkit.messageBoxes().size(), 3u);
}

TEST_F(History, KeysDoNothingWhileACellIsBeingEdited) {
    run(kTable, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.toggle(2, 3);
        CGXGridWnd& cells = *grid.get();
        ASSERT_TRUE(cells.userStartEdit(3, 1));
        undo(dialog);
        EXPECT_EQ(cells.ReadValue(2, 3), "0") << "the toggle stays";
        grid.cancelEdit();
        undo(dialog);
        EXPECT_EQ(cells.ReadValue(2, 3), "1");
        dialog.press(IDC_SETUP_CANCEL);
    });
}

}  // namespace
