/*
 * Runs test dialogs against the headless toolkit and checks what a modal dialog promises: creation
 * from a template, the result code, user input, data exchange, subclassing, ownership and
 * geometry. A test queues a script per template id and then calls DoModal, which runs the script
 * as the user while the child windows exist. Scripts act through ScriptedDialog, handlers leave
 * their names in the dialog's events, and the test compares these once the loop has ended. The
 * fixture afterwards fails a test whose toolkit reports a failure or an unused script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "tests/framework/test_module.h"

namespace {

class DialogTest : public ::testing::Test {
  protected:
    // The templates must be registered before a test body calls DoModal, because a dialog whose
    // template is not found answers -1.
    void SetUp() override { RegisterTestModule(); }

    // Asserts that the story went as scripted.
    void TearDown() override {
        EXPECT_TRUE(toolkit.failures().empty())
            << "first failure: " << (toolkit.failures().empty() ? "" : toolkit.failures()[0]);
        // A script left over means that an expected dialog did not run it, so the expectations
        // inside that script were never checked.
        EXPECT_TRUE(toolkit.unusedScript().empty());
    }

    // As a fixture member the toolkit outlives the dialogs, which are locals of the test bodies,
    // and can still be read in TearDown.
    HeadlessToolkit toolkit;
};

// Lists the direct children only, in the order in which the window keeps them, so a comparison
// checks the order as well as the set of controls.
std::vector<int> ChildIds(const CWnd& window) {
    std::vector<int> ids;
    for (const CWnd* child : window.GetChildren()) ids.push_back(child->GetDlgCtrlID());
    return ids;
}

}  // namespace

TEST_F(DialogTest, DoModalCreatesTheTemplateChildrenWithTheirStateAndDestroysThem) {
    TestDialog dialog;
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        const CDialog& d = user.dialog();
        EXPECT_EQ(d.GetWindowText(), "Test Dialog");
        EXPECT_EQ(d.GetFontName(), "MS Sans Serif");
        EXPECT_EQ(ChildIds(d), (std::vector<int>{kNameEdit, kKindCombo, kApplyButton, kRunButton,
                                                 kHelpButton, kFlagCheck, kDisabledButton, kRadioA,
                                                 kRadioB, kRadioC, kAfterRadios, kGridPlace}));
        const CWnd* run = user.window(kRunButton);
        EXPECT_EQ(run->GetKind(), WindowKind::PushButton);
        EXPECT_EQ(run->GetWindowText(), "&Run");
        EXPECT_TRUE(run->IsWindowEnabled());
        EXPECT_TRUE(run->IsWindowVisible());
        // The four values are position and size, not edges: a right edge of 40 could not lie
        // beyond a left edge of 100. With a base width of 6, horizontal units scale by 6/4, so 100
        // units come to 150 pixels.
        EXPECT_EQ(run->GetDialogUnitRect(), (DialogUnitRect{100, 30, 40, 14}));
        EXPECT_FALSE(user.window(kDisabledButton)->IsWindowEnabled());
        // A sorted combo box sorts its initial items.
        EXPECT_EQ(user.window(kKindCombo)->GetItems(),
                  (std::vector<std::string>{"Comp", "Net", "Pin"}));
        const CWnd* place = user.window(kGridPlace);
        EXPECT_EQ(place->GetWindowClass(), "GXWND");
        EXPECT_TRUE(place->IsScrollBarVisible(SB_HORZ));
        EXPECT_FALSE(place->IsScrollBarVisible(SB_VERT));
        // Dialog units to pixels with the default base units (6, 13).
        EXPECT_EQ(user.window(kNameEdit)->GetPixelRect(), (CRect{15, 16, 135, 39}));
        user.escape();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // DoModal takes the windows down before it returns, but the C++ object stays valid and can be
    // asked about its state.
    EXPECT_TRUE(dialog.GetChildren().empty());
    EXPECT_FALSE(dialog.IsWindow());
}

TEST_F(DialogTest, DialogWithoutTemplateOrToolkitAnswersMinusOne) {
    TestDialog missing(kMissingDialogId);
    EXPECT_EQ(missing.DoModal(), -1);

    // Without a toolkit there is nothing to run the loop, so DoModal answers -1 although this
    // dialog's template exists.
    SetToolkit(nullptr);
    TestDialog noToolkit;
    EXPECT_EQ(noToolkit.DoModal(), -1);
    // Puts the fixture's toolkit back, since SetToolkit changes a setting that is not local to
    // this test.
    SetToolkit(&toolkit);
}

TEST_F(DialogTest, LastEndDialogWins) {
    TestDialog dialog;
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        // The first call does not leave the script or close the windows, so a second call can
        // still replace the result 5 with 7.
        user.dialog().EndDialog(5);
        user.dialog().EndDialog(7);
    });
    EXPECT_EQ(dialog.DoModal(), 7);
}

TEST_F(DialogTest, UserInputBetweenEndDialogAndTheEndOfTheLoopIsDropped) {
    TestDialog dialog;
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        user.dialog().EndDialog(IDOK);
        // A real toolkit may still deliver clicks until its loop returns.
        EXPECT_FALSE(user.window(kRunButton)->userPress());
        EXPECT_FALSE(user.window(kNameEdit)->userSetText("late"));
        // These three calls give no result to check here; the empty events list after DoModal
        // shows that no handler ran for them.
        user.dialog().userCommand(kRunButton);
        user.dialog().userCancel();
        user.dialog().userDefaultButton();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.events.empty());
}

TEST_F(DialogTest, EndDialogDuringInitialisationEndsBeforeTheDialogShows) {
    // Ends the dialog from its own initialisation and does not call the base version. The result 3
    // has to survive until DoModal returns, even though OnInitDialog answers true afterwards.
    struct EndsAtOnce : TestDialog {
        bool OnInitDialog() override {
            EndDialog(3);
            return true;
        }
    } dialog;
    EXPECT_EQ(dialog.DoModal(), 3);  // no script is needed: the loop never ran
    EXPECT_TRUE(toolkit.openedDialogs().empty());
}

TEST_F(DialogTest, UpdateDataExchangesTextOnlyWhenAsked) {
    TestDialog dialog;
    dialog.name = "alpha";
    toolkit.onDialog(kTestDialogId, [&dialog](ScriptedDialog& user) {
        EXPECT_EQ(user.window(kNameEdit)->GetWindowText(), "alpha");  // OnInitDialog
        user.type(kNameEdit, "beta");
        // Typing changed the control alone: it holds "beta" while the member still holds "alpha"
        // until the OK command copies the text back.
        EXPECT_EQ(dialog.name, "alpha");
        user.command(IDOK);  // CDialog::OnOK: UpdateData(true), EndDialog(IDOK)
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "beta");
}

TEST_F(DialogTest, EscapeAndCloseBoxReachTheOverriddenOnCancel) {
    TestDialog dialog;
    // While this is set, OnCancel still records its event but leaves the dialog open.
    dialog.refuseCancel = true;
    toolkit.onDialog(kTestDialogId, [&dialog](ScriptedDialog& user) {
        user.escape();
        user.closeBox();
        // Both requests have reached OnCancel by now and were refused; the third one, after the
        // flag is cleared, ends the loop with IDCANCEL. That makes three "cancel" events in all.
        EXPECT_FALSE(user.dialog().IsEnded());
        dialog.refuseCancel = false;
        user.escape();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"cancel", "cancel", "cancel"}));
}

TEST_F(DialogTest, EnterPressesTheEnabledDefaultButton) {
    TestDialog dialog;
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        // Apply is the default button, so this press records "apply". The second Enter, after the
        // button is disabled, records nothing, which leaves one "apply" for two presses.
        user.pressEnter();
        user.window(kApplyButton)->EnableWindow(false);
        user.pressEnter();  // a disabled default button ignores Enter
        user.escape();
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"apply", "cancel"}));
}

TEST_F(DialogTest, ButtonsChecksAndAutomaticRadioGroups) {
    TestDialog dialog;
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        // This check mark must survive the changes to the radio buttons A to C below, which proves
        // that clearing the other buttons stops at the group's border.
        user.window(kAfterRadios)->SetCheck(1);  // in the next group
        // Set by code, so no "radio" event follows; the single one expected at the end comes from
        // the user's choice of B.
        user.dialog().CheckRadioButton(kRadioA, kRadioC, kRadioA);
        user.press(kRunButton);
        user.check(kFlagCheck);
        EXPECT_EQ(user.window(kFlagCheck)->GetCheck(), 1);
        // Pressing an automatic check box toggles it from 1 back to 0. The handler ran for the
        // check and for this press, hence two "flag" events.
        user.press(kFlagCheck);
        EXPECT_EQ(user.window(kFlagCheck)->GetCheck(), 0);
        // Choosing B clears A without any code in the dialog, as the controls are an automatic
        // radio group.
        user.check(kRadioB);
        EXPECT_EQ(user.window(kRadioA)->GetCheck(), 0);
        EXPECT_EQ(user.window(kRadioB)->GetCheck(), 1);
        EXPECT_EQ(user.window(kRadioC)->GetCheck(), 0);
        EXPECT_EQ(user.window(kAfterRadios)->GetCheck(), 1);
        EXPECT_EQ(user.dialog().GetCheckedRadioButton(kRadioA, kRadioC), kRadioB);
        user.escape();
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"run", "flag", "flag", "radio", "cancel"}));
}

TEST_F(DialogTest, PeerHearsChangesMadeByCodeButNoEchoOfTheUser) {
    TestDialog dialog;
    std::size_t beforeUser = 0;
    toolkit.onDialog(kTestDialogId, [&](ScriptedDialog& user) {
        user.window(kNameEdit)->SetWindowText("code");
        user.window(kRunButton)->EnableWindow(false);
        user.window(kRadioA)->SetCheck(1);
        // Marks the border between code and user: the three calls above give one change each. The
        // user's part may then add only one more, the cleared check mark of radio button A.
        beforeUser = toolkit.peerChanges().size();
        user.type(kNameEdit, "typed");
        user.check(kRadioB);  // unchecks A: only A's peer hears of it
        user.escape();
    });
    dialog.DoModal();
    const auto& changes = toolkit.peerChanges();
    ASSERT_EQ(beforeUser, 3u);
    auto same = [](const PeerChange& a, const PeerChange& b) {
        return a.templateId == b.templateId && a.controlId == b.controlId && a.change == b.change;
    };
    const std::vector<PeerChange> expected = {
        {kTestDialogId, kNameEdit, WindowChange::Text},
        {kTestDialogId, kRunButton, WindowChange::Enabled},
        {kTestDialogId, kRadioA, WindowChange::Check},
        {kTestDialogId, kRadioA, WindowChange::Check},
    };
    // This must stop the test on a mismatch, because std::equal with three iterators reads as many
    // expected elements as there are changes and would run past the end of a shorter list.
    ASSERT_EQ(changes.size(), expected.size());
    EXPECT_TRUE(std::equal(changes.begin(), changes.end(), expected.begin(), same));
}

TEST_F(DialogTest, SubclassedObjectTakesThePlaceAndStateOfTheTemplateChild) {
    // Attaches its own CWnd members to template children during initialisation, when the children
    // already exist. The flags start with the opposite of the expected values, so a call that
    // never happened would be noticed.
    struct WithPlace : TestDialog {
        bool OnInitDialog() override {
            TestDialog::OnInitDialog();
            attached = place.SubclassDlgItem(kGridPlace, this);
            // No child has this id, so the call must answer false and leave the object unattached.
            missing = other.SubclassDlgItem(12345, this);
            return true;
        }
        CWnd place;
        CWnd other;
        bool attached = false;
        bool missing = true;
    } dialog;
    toolkit.onDialog(kTestDialogId, [&dialog](ScriptedDialog& user) {
        // The lookup by id now answers the member itself instead of the window that the template
        // created; text, class and scroll bar state came over with it.
        EXPECT_EQ(user.window(kGridPlace), &dialog.place);
        EXPECT_EQ(dialog.place.GetParent(), &dialog);
        EXPECT_EQ(dialog.place.GetWindowText(), "Grid");
        EXPECT_EQ(dialog.place.GetWindowClass(), "GXWND");
        EXPECT_TRUE(dialog.place.IsScrollBarVisible(SB_HORZ));
        EXPECT_EQ(dialog.GetChildren().back(), &dialog.place);  // same place in the order
        user.escape();
    });
    dialog.DoModal();
    EXPECT_TRUE(dialog.attached);
    EXPECT_FALSE(dialog.missing);
    EXPECT_FALSE(dialog.place.IsWindow());  // destroyed with the dialog, still an object
    // The member outlives the window it stood for, so its parent link must be cleared when the
    // dialog is destroyed.
    EXPECT_EQ(dialog.place.GetParent(), nullptr);
}

TEST_F(DialogTest, DialogWithoutParentIsOwnedByTheActiveDialog) {
    TestDialog outer;
    toolkit.onDialog(kTestDialogId, [&outer](ScriptedDialog& user) {
        // Constructed without a parent and run from within the outer dialog's script, so two modal
        // loops are nested here.
        TestDialog inner(kSecondDialogId);
        EXPECT_EQ(inner.DoModal(), IDOK);
        // Ending the inner dialog makes the outer one active again; once that ends too, no dialog
        // is active.
        EXPECT_EQ(AfxGetActiveDialog(), &outer);
        user.escape();
    });
    // Scripts are found by template id, so this one can be queued second. It has to be there
    // before outer.DoModal starts, because the inner dialog opens during that call.
    toolkit.onDialog(kSecondDialogId, [&outer](ScriptedDialog& user) {
        EXPECT_EQ(user.dialog().GetParent(), &outer);
        EXPECT_EQ(AfxGetActiveDialog(), &user.dialog());
        user.pressEnter();  // OK is the default button: CDialog::OnOK
    });
    outer.DoModal();
    EXPECT_EQ(AfxGetActiveDialog(), nullptr);
}

TEST_F(DialogTest, MovingByScreenRectanglesKeepsGeometryConsistent) {
    TestDialog dialog;
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        CDialog& d = user.dialog();
        CWnd* run = user.window(kRunButton);
        CRect before;
        run->GetWindowRect(&before);
        CRect moved = before;
        // GetWindowRect gives screen coordinates, while a child's GetPixelRect and MoveWindow use
        // the client area of its parent. Without this conversion the button would be moved by the
        // dialog's own position on the screen as well.
        d.ScreenToClient(&moved);
        EXPECT_EQ(moved, run->GetPixelRect());
        // Both edges move by the same 30 pixels, so the width is kept.
        moved.left -= 30;
        moved.right -= 30;
        run->MoveWindow(moved);
        CRect after;
        run->GetWindowRect(&after);
        EXPECT_EQ(after.left, before.left - 30);
        EXPECT_EQ(after.Width(), before.Width());
        EXPECT_EQ(after.top, before.top);

        CPoint point{5, 7};
        run->ClientToScreen(&point);  // through the toolkit
        EXPECT_EQ(point, (CPoint{after.left + 5, after.top + 7}));
        // The button's point (5, 7) has gone to the screen and comes back relative to the dialog,
        // so it now lies 5 and 7 pixels from the button's corner within its parent.
        d.ScreenToClient(&point);
        EXPECT_EQ(point, (CPoint{moved.left + 5, moved.top + 7}));

        // Shrinking the dialog by its screen rectangle shrinks its client area alike.
        CRect frame;
        d.GetWindowRect(&frame);
        CRect client;
        d.GetClientRect(&client);
        frame.right -= 40;
        // The dialog has no parent window here, so it takes a screen rectangle directly. The frame
        // around the client area keeps its size, and 40 pixels less outside are 40 less inside.
        d.MoveWindow(frame);
        CRect smaller;
        d.GetClientRect(&smaller);
        EXPECT_EQ(smaller.Width(), client.Width() - 40);
        user.escape();
    });
    dialog.DoModal();
}
