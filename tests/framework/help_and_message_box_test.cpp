/*
 * Checks where help requests and message boxes get their application data from. Creating a CWinApp
 * object makes it the one that the framework asks, so the tests control this through the lifetime
 * of a RecordingApp. Help requests end up in its list, while message boxes are answered from the
 * toolkit's queue and recorded there.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/framework/message_box.h"
#include "platform/framework/win_app.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "tests/framework/test_module.h"

namespace {

// Overrides WinHelp to store each request as a pair of data and command, so no help viewer is
// involved.
class RecordingApp : public CWinApp {
  public:
    RecordingApp() : CWinApp("Test App") {}
    void WinHelp(unsigned long data, unsigned command) override {
        requests.emplace_back(data, command);
    }
    std::vector<std::pair<unsigned long, unsigned>> requests;
};

}  // namespace

TEST(HelpTest, HelpButtonAsksTheApplicationForTheDialogsContext) {
    RegisterTestModule();
    HeadlessToolkit toolkit;
    RecordingApp app;
    TestDialog dialog;
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        user.press(kHelpButton);  // the handler is CWnd::OnHelp, run on the dialog
        user.escape();
    });
    dialog.DoModal();
    // The help context is the dialog's template id added to 0x20000, which shows that the button's
    // handler used the dialog's id and not the id of the button.
    const std::vector<std::pair<unsigned long, unsigned>> expected = {
        {0x20000 + kTestDialogId, HELP_CONTEXT}};
    EXPECT_EQ(app.requests, expected);
    EXPECT_TRUE(toolkit.failures().empty());
}

TEST(HelpTest, WindowWithoutHelpIdAsksForTheIndex) {
    RecordingApp app;
    CWnd window;
    window.OnHelp();
    const std::vector<std::pair<unsigned long, unsigned>> expected = {{0, HELP_INDEX}};
    EXPECT_EQ(app.requests, expected);
}

TEST(MessageBoxTest, CaptionIsTheApplicationsNameOnceThereIsOne) {
    HeadlessToolkit toolkit;
    // One answer for each of the three boxes below, in the order in which they open.
    toolkit.answerMessageBox(IDOK);
    toolkit.answerMessageBox(IDNO);
    toolkit.answerMessageBox(IDOK);
    EXPECT_EQ(AfxMessageBox("before the application"), IDOK);
    {
        // The application exists only within this block: the box before it falls back to the
        // default caption, and the ones inside can use "Test App". The toolkit keeps its records
        // after the application is gone.
        RecordingApp app;
        EXPECT_EQ(AfxMessageBox("Continue ?", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
        CWnd window;
        EXPECT_EQ(window.MessageBox("own caption", "Mine"), IDOK);
    }
    const auto& shown = toolkit.messageBoxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, kDefaultMessageCaption);
    EXPECT_EQ(shown[1].caption, "Test App");
    EXPECT_EQ(shown[1].text, "Continue ?");
    // The style is passed as one combined value; buttons() and icon() take it apart again.
    EXPECT_EQ(shown[1].buttons(), MB_YESNO);
    EXPECT_EQ(shown[1].icon(), MB_ICONEXCLAMATION);
    EXPECT_EQ(shown[2].caption, "Mine");
    EXPECT_EQ(shown[2].buttons(), MB_OK);
    EXPECT_EQ(shown[2].icon(), 0u);
    EXPECT_TRUE(toolkit.failures().empty());
}
