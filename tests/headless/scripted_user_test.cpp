/*
 * Exercises the toolkit that stands in for a user: tests queue scripts and answers on it, then run
 * dialogs, message boxes, menus, grids and the clipboard without a screen. Scripts are registered
 * before DoModal(), which runs the matching one and returns when the dialog has ended. Steps that
 * a user could not take, and windows that nobody prepared for, do not stop the run; they are noted
 * as failure texts, which the tests compare word for word along with the toolkit's record of what
 * was opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/clipboard.h"
#include "platform/framework/menu.h"
#include "platform/framework/message_box.h"
#include "platform/framework/text_window.h"
#include "platform/grid/grid_wnd.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "tests/framework/test_module.h"

namespace {

// gtest builds a new fixture for each test, so scripts, failures and records start empty every
// time. The toolkit member already exists when SetUp() registers the module.
class ScriptedUserTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTestModule(); }
    HeadlessToolkit toolkit;
};

}  // namespace

TEST_F(ScriptedUserTest, ScriptThatEndsWithItsDialogOpenIsAFailureAndCancels) {
    TestDialog dialog;
    // The run button records its event but does not close the dialog, so the script returns with
    // the dialog still open and the toolkit has to end it.
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) { user.press(kRunButton); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Ended directly: an OnCancel that might ask something does not run.
    EXPECT_EQ(dialog.events, std::vector<std::string>{"run"});
    EXPECT_EQ(toolkit.failures(),
              std::vector<std::string>{"dialog 100 still open after its script"});
}

TEST_F(ScriptedUserTest, DialogWithoutScriptIsAFailureAndCancels) {
    // This script is for another template. It must not be used for dialog 100, and it is reported
    // as left over at the end.
    toolkit.onDialog(kSecondDialogId, [](ScriptedDialog& user) { user.pressEnter(); });
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>{"dialog 100 opened without a script"});
    EXPECT_EQ(toolkit.unusedScript(), std::vector<std::string>{"script for dialog 101"});
}

// The script for 101 is registered between the two for 100, yet the second dialog 100 skips over
// it. Order of registration matters only among scripts for the same template.
TEST_F(ScriptedUserTest, ScriptsAreMatchedByTemplateInOrderOfOpening) {
    std::vector<std::string> order;
    toolkit.onDialog(kTestDialogId, [&](ScriptedDialog& user) {
        order.push_back("first 100");
        user.escape();
    });
    toolkit.onDialog(kSecondDialogId, [&](ScriptedDialog& user) {
        order.push_back("101");
        user.pressEnter();
    });
    toolkit.onDialog(kTestDialogId, [&](ScriptedDialog& user) {
        order.push_back("second 100");
        user.escape();
    });
    TestDialog a;
    TestDialog b;
    TestDialog c(kSecondDialogId);
    a.DoModal();
    b.DoModal();
    EXPECT_EQ(c.DoModal(), IDOK);
    EXPECT_EQ(order, (std::vector<std::string>{"first 100", "second 100", "101"}));
    // Dialogs are recorded in the order they opened, so index 2 is `c`. The size is asserted first
    // because the indexing below relies on it.
    ASSERT_EQ(toolkit.openedDialogs().size(), 3u);
    EXPECT_EQ(toolkit.openedDialogs()[2].templateId, kSecondDialogId);
    EXPECT_EQ(toolkit.openedDialogs()[2].result, IDOK);
    EXPECT_TRUE(toolkit.failures().empty());
}

TEST_F(ScriptedUserTest, MessageBoxWithoutFittingAnswerIsAFailureAnsweredWithTheFirstButton) {
    // 0 can stand for "not set" because no message box button has that id. A queued answer is
    // tried before the standing one, and an answer that is not among the box's buttons falls back
    // to the first button.
    struct Case {
        unsigned type;
        int queued;     // 0: none
        int otherwise;  // answerEveryOtherMessageBox; 0: not set
        int expected;
        const char* failure;  // null: none
    };
    // IDYES is 6, hence "no button 6" for a box that has only OK. A queued misfit is reported by
    // its button number, whereas a standing answer that does not fit counts as no answer at all.
    const Case cases[] = {
        {MB_YESNO, 0, 0, IDYES, "unexpected message box: \"question\""},
        {MB_OK | MB_ICONEXCLAMATION, 0, 0, IDOK, "unexpected message box: \"question\""},
        {MB_OK, IDYES, 0, IDOK, "message box \"question\" has no button 6"},
        {MB_YESNO, IDNO, 0, IDNO, nullptr},
        {MB_YESNO, 0, IDNO, IDNO, nullptr},       // the standing answer
        {MB_YESNO, IDYES, IDNO, IDYES, nullptr},  // a queued answer comes first
        {MB_OK, 0, IDNO, IDOK, "unexpected message box: \"question\""},  // not a button
    };
    for (const Case& c : cases) {
        // This toolkit, built while the fixture's own exists, is the one that receives the message
        // box. Making a new one per case keeps exactly one box in its record and stops answers
        // from leaking into the next case.
        HeadlessToolkit local;
        if (c.queued != 0) local.answerMessageBox(c.queued);
        if (c.otherwise != 0) local.answerEveryOtherMessageBox(c.otherwise);
        EXPECT_EQ(AfxMessageBox("question", c.type), c.expected) << c.type;
        const std::vector<std::string> failures =
            c.failure ? std::vector<std::string>{c.failure} : std::vector<std::string>{};
        EXPECT_EQ(local.failures(), failures) << c.type;
        ASSERT_EQ(local.messageBoxes().size(), 1u);
        EXPECT_EQ(local.messageBoxes()[0].answer, c.expected);
    }
}

TEST_F(ScriptedUserTest, StepsTheUserCannotTakeAreFailuresAndChangeNothing) {
    TestDialog dialog;
    // The script goes on after each refused step, so one run collects all six failures in the
    // order of the steps.
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        user.press(kDisabledButton);
        user.press(777);
        user.choose(kKindCombo, "Function");  // not among the items
        // Hides the box directly through its window, not as a user step, so that the typing that
        // follows has a reason to fail.
        user.window(kNameEdit)->ShowWindow(SW_HIDE);
        user.type(kNameEdit, "hidden");
        user.grid(kGridPlace);  // a plain window, no grid
        user.escape();
        // Had this press reached the dialog, "run" would appear in its events after "cancel".
        user.press(kRunButton);  // after the end
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.events, std::vector<std::string>{"cancel"});
    EXPECT_EQ(toolkit.failures(), (std::vector<std::string>{
                                      "dialog 100: control 16 cannot be pressed",
                                      "dialog 100: press: no control 777",
                                      "dialog 100: cannot choose \"Function\" in control 11",
                                      "dialog 100: cannot type into control 10",
                                      "dialog 100: no grid in control 30",
                                      "dialog 100: press after the dialog ended",
                                  }));
    ASSERT_EQ(toolkit.openedDialogs().size(), 1u);
    // The record keeps the state of the dialog's windows, so they can still be examined after
    // DoModal() has returned.
    const auto& windows = toolkit.openedDialogs()[0].windows;
    ASSERT_EQ(windows[0].id, kNameEdit);
    EXPECT_EQ(windows[0].text, "");  // the typing into the hidden box did not land
    EXPECT_FALSE(windows[0].visible);
}

TEST_F(ScriptedUserTest, UnscriptedFileDialogAndMenuAreCancelled) {
    CFileDialog file(true);
    EXPECT_EQ(file.DoModal(), IDCANCEL);
    CMenu menu;
    menu.AppendItem(1, "One");
    CWnd owner;
    // The call succeeds even though nothing is picked; the cancelling shows in the recorded
    // choice, where 0 means no item.
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &owner));
    EXPECT_EQ(toolkit.menus().at(0).chosen, 0u);
    EXPECT_EQ(toolkit.failures(),
              (std::vector<std::string>{"unexpected file dialog", "unexpected pop-up menu"}));
}

namespace {

// A grid that refuses edits whose text is "bad" and records right clicks.
class TestGrid : public CGXGridWnd {
  public:
    // Returning false refuses the edit and leaves the editor open with its text; any text other
    // than "bad" is accepted.
    bool OnCellEditEnded(ROWCOL, ROWCOL) override { return GetEditorText() != "bad"; }
    bool OnCellRightClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) override {
        rightClicks.push_back({row, col, point});
        // The base class still handles the click after it is recorded, so recording does not alter
        // the grid's behaviour.
        return CGXGridWnd::OnCellRightClick(row, col, flags, point);
    }
    struct Click {
        ROWCOL row;
        ROWCOL col;
        CPoint point;
    };
    std::vector<Click> rightClicks;
};

// Puts a real grid where the plain test dialog has only an ordinary window. The grid is a member,
// so the test can look into it both during the script and after the dialog has ended.
class GridDialog : public TestDialog {
  public:
    bool OnInitDialog() override {
        TestDialog::OnInitDialog();
        // The base class runs first, then the grid is attached to its control and initialized, and
        // only then are its size and cells set.
        grid.SubclassDlgItem(kGridPlace, this);
        grid.Initialize();
        grid.SetRowCount(3);
        grid.SetColCount(2);
        // Starts the box unticked, so that one toggle gives "1".
        grid.WriteStyle(CGXRange(2, 2), CGXStyle().SetControl(GridControl::CheckBox).SetValue("0"));
        return true;
    }
    TestGrid grid;
};

}  // namespace

TEST_F(ScriptedUserTest, GridStepsGoThroughTheGridsUserEntryPoints) {
    GridDialog dialog;
    toolkit.onDialog(kTestDialogId, [&dialog](ScriptedDialog& user) {
        ScriptedGrid grid = user.grid(kGridPlace);
        EXPECT_TRUE(grid.edit(1, 1, "abc"));
        EXPECT_EQ(dialog.grid.ReadValue(1, 1), "abc");
        // A refusal by the grid returns false but is not noted as a failure, unlike the attempt on
        // the check box further down, which is the only entry expected at the end.
        EXPECT_FALSE(grid.edit(1, 2, "bad"));  // refused: the editor stays open
        EXPECT_TRUE(dialog.grid.IsEditing());
        // Discards "bad" and closes the editor, so the cell keeps its earlier empty value.
        grid.cancelEdit();
        EXPECT_FALSE(dialog.grid.IsEditing());
        EXPECT_EQ(dialog.grid.ReadValue(1, 2), "");

        grid.toggle(2, 2);
        EXPECT_EQ(dialog.grid.ReadValue(2, 2), "1");
        EXPECT_FALSE(grid.edit(2, 2, "x"));  // a check box opens no editor

        grid.select(1, 1, 3, 2);
        EXPECT_EQ(dialog.grid.GetSelectedRanges().size(), 1u);
        grid.rightClick(3, 1);
        user.escape();
    });
    dialog.DoModal();
    // Guards the indexing below, and shows that the single scripted right click arrived exactly
    // once.
    ASSERT_EQ(dialog.grid.rightClicks.size(), 1u);
    const CPoint point = dialog.grid.rightClicks[0].point;
    // Middle of row 3, column 1: below three rows, right of column 0.
    EXPECT_EQ(point.y, 3 * 20 + 20 / 2);  // rows are 20 pixels high
    // Rows 0 to 2 take up 60 pixels and half of row 3 adds 10, so y is 70. The x position is found
    // the same way, but from the grid's own widths, since columns need not be equally wide.
    EXPECT_EQ(point.x, dialog.grid.GetColWidth(0) + dialog.grid.GetColWidth(1) / 2);
    EXPECT_EQ(toolkit.failures(),
              std::vector<std::string>{"dialog 100, grid 30: no editor opens on cell 2,2"});
}

TEST_F(ScriptedUserTest, ClipboardIsTextInMemoryAndTextWindowsCloseAtOnce) {
    std::string text = "kept";
    // Reading fails while there is no text, and it must leave the caller's string as it was.
    EXPECT_FALSE(GetClipboardText(text)) << "the clipboard starts without text";
    EXPECT_EQ(text, "kept");
    toolkit.putOnClipboard("A\t1\n");
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "A\t1\n");
    // The clipboard is checked in both directions: text placed by the test is read by the
    // program's function, and text set by the program is seen by the test.
    EXPECT_TRUE(SetClipboardText("B"));
    EXPECT_EQ(toolkit.clipboard(), "B");

    const std::vector<TextWindowLine> lines = {{"same", TextLineKind::Plain},
                                               {"+new", TextLineKind::Added}};
    // Returns at once without a script and without counting as a failure; the caption and lines
    // are kept for the checks below.
    EXPECT_TRUE(ShowTextWindow(nullptr, "Changes", lines));
    ASSERT_EQ(toolkit.textWindows().size(), 1u);
    EXPECT_EQ(toolkit.textWindows()[0].caption, "Changes");
    EXPECT_EQ(toolkit.textWindows()[0].lines, lines);
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
}
