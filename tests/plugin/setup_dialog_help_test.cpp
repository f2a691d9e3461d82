/*
 * Checks two links between the setup dialog and the host application: Help leads to the right
 * page, and message boxes bear the host's name. A viewer that only records its calls stands behind
 * the application, so pages can be compared without opening any. One test goes through the dialog,
 * the other calls the application's help entry directly with known and unknown contexts.
 */
#include <gtest/gtest.h>

#include "host/host_application.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"
#include "tests/plugin/module_session.h"

// Help asks the host's help system for the dialog's own page, and message boxes carry
// the host application's name.

namespace {

// Keeps the title and path of each request in call order, so tests can check both the number of
// pages and their targets.
struct RecordingViewer : HelpViewer {
    void showHelpPage(const std::string& title, const std::filesystem::path& page) override {
        shown.emplace_back(title, page);
    }
    std::vector<std::pair<std::string, std::filesystem::path>> shown;
};

TEST(SetupDialogHelp, HelpShowsTheDialogsPageAndMessagesCarryTheHostName) {
    TempDir temp;
    TestProject project(temp);
    project.writeTable(std::string(kTableHeader) + "COST!1!1!1!1!0!0!\n");
    // The viewer is declared before the application that calls it, so it is destroyed after it.
    RecordingViewer viewer;
    HostApplication application(viewer, "/help");
    HeadlessToolkit toolkit;
    // Queued before the dialog runs, because the question comes up inside the OK press. Yes
    // continues past the failed table write, which is why the outcome below is still 1.
    toolkit.answerMessageBox(IDYES);
    toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [&](ScriptedDialog& dialog) {
        dialog.press(IDC_SETUP_HELP);
        // A read-only table makes OK ask; the question is captioned with the host's name.
        std::filesystem::permissions(project.tablePath, std::filesystem::perms::owner_read);
        dialog.press(IDC_SETUP_OK);
    });

    const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
    ASSERT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(viewer.shown[0].first, "Property Flow Setup");
    EXPECT_EQ(viewer.shown[0].second, "/help/property-flow-setup.html");
    ASSERT_EQ(toolkit.messageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.messageBoxes()[0].caption, HostApplication::kName);
}

// A dialog's context is HID_BASE_RESOURCE plus its resource ID. An offset with no page, such as
// 999, falls back to the same index page that HELP_INDEX asks for.
TEST(HostHelp, EachContextHasItsPageAndOthersTheIndex) {
    RecordingViewer viewer;
    HostApplication application(viewer, "/h");
    application.WinHelp(HID_BASE_RESOURCE + IDD_IMPORT_FROM, HELP_CONTEXT);
    application.WinHelp(HID_BASE_RESOURCE + 999, HELP_CONTEXT);
    application.WinHelp(0, HELP_INDEX);
    ASSERT_EQ(viewer.shown.size(), 3u);
    EXPECT_EQ(viewer.shown[0].second, "/h/import-from.html");
    EXPECT_EQ(viewer.shown[1].second, "/h/index.html");
    EXPECT_EQ(viewer.shown[2].second, "/h/index.html");
}

}  // namespace
