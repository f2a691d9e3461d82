/*
 * Opens the setup dialog through the module's entry point and checks what the user first sees:
 * filter defaults, grid layout, row order and which Transfer boxes are enabled. The fixture queues
 * a script for the dialog, calls the module on the project's work directory and passes back the
 * result, 1 for OK and 0 for Cancel. Tables are written to disk before the call, since the module
 * reads them from there. Further tests cover a project without a table, leaving without saving,
 * and work directories that are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"
#include "tests/plugin/grid_rows.h"
#include "tests/plugin/module_session.h"

// The Property Flow Setup dialog as the host opens it: through the loaded module's
// CZodIdPsClass::OnProperties, with a scripted user.

namespace {

// Each test gets its own temporary project and toolkit. Tests prepare the table themselves,
// because a project that has none is one of the cases.
class SetupDialogOpening : public TempDirTest {
  protected:
    // Runs OnProperties on the project; `script` acts in the dialog when it opens.
    int open(HeadlessToolkit::DialogScript script) {
        // The script must be registered before the module runs, because the dialog opens and ends
        // within that call.
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, std::move(script));
        const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
        EXPECT_TRUE(outcome.called) << outcome.error;
        // Problems the toolkit noted during the run are not exceptions or return values, so they
        // have to be checked here for a test to fail on them.
        EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
        return outcome.result;
    }

    // The rows shown when the dialog opens on `table`; the user then cancels.
    std::vector<ShownRow> rowsShownFor(const std::string& table) {
        project.writeTable(table);
        std::vector<ShownRow> rows;
        // The rows are copied out while the dialog is open, since its grid is reachable only
        // through the script's argument. Cancel then ends the dialog without saving the table
        // under test.
        open([&](ScriptedDialog& dialog) {
            rows = shownRows(*dialog.grid(IDC_PROPERTY_GRID).get());
            dialog.press(IDC_SETUP_CANCEL);
        });
        return rows;
    }

    HeadlessToolkit toolkit;
    TestProject project{temp};
};

TEST_F(SetupDialogOpening, ShowsFilterDefaultsHeaderRowsAndDisabledDelete) {
    project.writeTable(std::string(kTableHeader) + "COST!1!1!1!1!0!0!\n");
    const int result = open([](ScriptedDialog& dialog) {
        EXPECT_EQ(dialog.dialog().GetWindowText(), "Property Flow Setup");
        EXPECT_EQ(dialog.window(IDC_NAME_FILTER)->GetWindowText(), "*");
        EXPECT_EQ(dialog.window(IDC_OWNER_FILTER)->GetWindowText(), "All");
        EXPECT_EQ(dialog.window(IDC_TRANSFER_FILTER)->GetWindowText(), "All");
        EXPECT_FALSE(dialog.window(IDC_DELETE)->IsWindowEnabled());

        const CGXGridWnd& grid = *dialog.grid(IDC_PROPERTY_GRID).get();
        // Column 0, which holds the row numbers, is not part of this count; the title and width
        // loops therefore run from 0 to 5.
        EXPECT_EQ(grid.GetColCount(), 5u);
        EXPECT_TRUE(grid.IsHeaderRow(1));
        EXPECT_FALSE(grid.IsHeaderRow(2));
        CGXRange cover;
        // Asking at column 4 finds the cell that starts at column 3: "Defined In" spans the two
        // tool columns in the top header row.
        ASSERT_TRUE(grid.GetCoverAt(0, 4, cover));
        EXPECT_EQ(cover, CGXRange(0, 3, 0, 4));
        EXPECT_EQ(grid.ReadValue(0, 3), "Defined In");
        const char* titles[] = {"", "Name", "Owner", "Drafton", "Vantrel", "Transfer"};
        for (ROWCOL col = 0; col <= 5; ++col) {
            EXPECT_EQ(grid.ReadValue(1, col), titles[col]) << "column " << col;
        }
        const int widths[] = {25, 170, 70, 65, 65, 65};
        for (ROWCOL col = 0; col <= 5; ++col) {
            EXPECT_EQ(grid.GetColWidth(col), widths[col]) << "column " << col;
        }
        // No data row is current: the current cell stays on the second header row.
        ROWCOL row = 0, col = 0;
        ASSERT_TRUE(grid.GetCurrentCell(row, col));
        EXPECT_EQ(row, 1u);
        EXPECT_TRUE(grid.IsPainting());
        dialog.press(IDC_SETUP_CANCEL);
    });
    EXPECT_EQ(result, 0);
}

// B and D have their transfer flag set, the third digit after the owner code, so they come before
// A and C. Within each pair the file's order stays.
TEST_F(SetupDialogOpening, ListsTransferringEntriesFirstEachGroupInFileOrder) {
    const std::vector<ShownRow> rows = rowsShownFor(std::string(kTableHeader) +
                                                    "A!1!1!1!0!0!0!\n"
                                                    "B!2!1!1!1!0!0!\n"
                                                    "C!3!1!0!0!0!0!\n"
                                                    "D!4!1!0!1!0!0!\n");
    // The last member tells whether the Transfer box is enabled, which takes both tools: D has 1
    // and 0, so its box is disabled although ticked, while A has 1 and 1 and can be ticked.
    const std::vector<ShownRow> expected = {
        {"1", "B", "2", "1", "1", "1", true},
        // Transfers but lacks a tool: ticked and disabled.
        {"2", "D", "4", "1", "0", "1", false},
        {"3", "A", "1", "1", "1", "0", true},
        {"4", "C", "3", "1", "0", "0", false},
    };
    EXPECT_EQ(rows, expected);
}

// A table whose entries are all dropped must look the same as one with only a header: a single new
// row with owner code 4, both tools ticked and Transfer off. The lower-case "net_name" shows that
// reserved names match in any case.
TEST_F(SetupDialogOpening, ShowsOneBlankPinRowForAnEmptyTable) {
    const ShownRow blank = {"1", "", "4", "1", "1", "0", true};
    // Reserved names are dropped when the table is read.
    EXPECT_EQ(rowsShownFor(std::string(kTableHeader) + "REFDES!1!1!1!1!0!0!\n"
                                                       "net_name!3!1!1!1!0!0!\n"),
              std::vector<ShownRow>{blank});
    EXPECT_EQ(rowsShownFor(kTableHeader), std::vector<ShownRow>{blank});
}

// Opening alone creates the project's table: after Cancel the file exists and holds just the
// header. The blank row is only on screen and does not reach the file.
TEST_F(SetupDialogOpening, ProjectWithoutTableGetsTheSiteDefault) {
    std::vector<ShownRow> rows;
    open([&](ScriptedDialog& dialog) {
        rows = shownRows(*dialog.grid(IDC_PROPERTY_GRID).get());
        dialog.press(IDC_SETUP_CANCEL);
    });
    // This program's site default has no entries.
    EXPECT_EQ(rows, (std::vector<ShownRow>{{"1", "", "4", "1", "1", "0", true}}));
    EXPECT_EQ(project.readTable(), kTableHeader);
}

// Works on a copy, because OK writes files into the project and the demo itself must stay
// unchanged.
TEST_F(SetupDialogOpening, DemoProjectShowsItsTable) {
    std::filesystem::copy(PROPFLOW_DEMO_PROJECT, temp.path() / "demo",
                          std::filesystem::copy_options::recursive);
    // The fixture's open() takes the work directory from the project at call time, so changing it
    // here points the module at the copied demo.
    project.workDirectory = temp.path() / "demo" / "worklib" / "cpu_board" / "physical";
    std::vector<ShownRow> rows;
    EXPECT_EQ(open([&](ScriptedDialog& dialog) {
                  rows = shownRows(*dialog.grid(IDC_PROPERTY_GRID).get());
                  dialog.press(IDC_SETUP_OK);
              }),
              1);
    // Rows 1 to 5 transfer and rows 6 to 10 do not, with numbering running on across the two
    // groups. MIN_LINE_WIDTH lacks Vantrel, so it is listed among the transferring rows with its
    // box disabled.
    const std::vector<ShownRow> expected = {
        {"1", "PIN_SWAP_GROUP", "4", "1", "1", "1", true},
        {"2", "ROOM", "2", "1", "1", "1", true},
        {"3", "COST", "1", "1", "1", "1", true},
        {"4", "MAX_VIA_COUNT", "3", "1", "1", "1", true},
        {"5", "MIN_LINE_WIDTH", "3", "1", "0", "1", false},
        {"6", "TERMINATION", "4", "1", "1", "0", true},
        {"7", "VOLTAGE", "2", "1", "0", "0", false},
        {"8", "PACKAGE_HEIGHT", "1", "0", "1", "0", false},
        {"9", "VALUE", "1", "1", "1", "0", true},
        {"10", "DIFF_PAIR", "3", "1", "1", "0", true},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(std::filesystem::exists(project.workDirectory / "zodID.txt"));
}

// Both calls run in one process with the same project, so a table kept in memory from the first
// call would show FIRST again.
TEST_F(SetupDialogOpening, EachCallReadsTheTableFromDisk) {
    EXPECT_EQ(rowsShownFor(std::string(kTableHeader) + "FIRST!1!1!1!1!0!0!\n").at(0).name, "FIRST");
    EXPECT_EQ(rowsShownFor(std::string(kTableHeader) + "SECOND!1!1!1!1!0!0!\n").at(0).name,
              "SECOND");
}

// Both ways out must return 0 and leave the table as it was. The extract file must not appear at
// all, as only OK creates it.
TEST_F(SetupDialogOpening, EscapeAndCloseBoxCancelWithoutWriting) {
    const std::string table = std::string(kTableHeader) + "COST!1!1!1!1!0!0!\n";
    project.writeTable(table);
    EXPECT_EQ(open([](ScriptedDialog& dialog) { dialog.escape(); }), 0);
    EXPECT_EQ(open([](ScriptedDialog& dialog) { dialog.closeBox(); }), 0);
    EXPECT_EQ(project.readTable(), table);
    EXPECT_FALSE(std::filesystem::exists(project.extractPath));
}

// Three levels above these work directories is the root: the module says so and opens
// no dialog, so nothing is copied or written there.
TEST_F(SetupDialogOpening, AWorkDirectoryTooCloseToTheRootIsRefused) {
    const std::filesystem::path rootTable = "/tqxsetup";
    // The test proves its point by the absence of this file, so one that already exists would make
    // the result meaningless.
    if (std::filesystem::exists(rootTable)) GTEST_SKIP() << rootTable << " is there already";
    // Builds a path that looks deep but resolves to the root: one "/.." for each directory in the
    // work path, so "/tmp/x" becomes "/tmp/x/../..". With "/a/b" added it lies only two levels
    // down, which a check that merely counts the path's parts would miss.
    std::string climbing = project.workDirectory.string();
    for (const auto& step : project.workDirectory) {
        if (step != "/") climbing += "/..";
    }
    for (const std::string& work : {std::string("/"), std::string("/tmp"), climbing + "/a/b"}) {
        HeadlessToolkit user;  // this case's own, in place of the fixture's
        user.answerMessageBox(IDOK);
        const PropertiesOutcome outcome = runOnProperties(work);
        EXPECT_TRUE(outcome.called) << outcome.error;
        EXPECT_EQ(outcome.result, 0) << work;
        ASSERT_EQ(user.messageBoxes().size(), 1u) << work;
        const ShownMessageBox& shown = user.messageBoxes().back();
        // rfind with position 0 can match only at the start, so this tests that the message begins
        // with the path exactly as it was passed in, "/.." parts included.
        EXPECT_EQ(shown.text.rfind("Cannot use work directory:\n    " + work + "\n\n", 0), 0u)
            << shown.text;
        EXPECT_NE(shown.text.find("would be the root of the file system"), std::string::npos);
        EXPECT_EQ(shown.buttons(), MB_OK);
        EXPECT_EQ(shown.icon(), MB_ICONEXCLAMATION);
        EXPECT_TRUE(user.openedDialogs().empty()) << work;
        EXPECT_EQ(user.failures(), std::vector<std::string>());
        // A refusal has to come before any file work, so neither the default table nor zodID.txt
        // may turn up in the root.
        EXPECT_FALSE(std::filesystem::exists(rootTable)) << work;
        EXPECT_FALSE(std::filesystem::exists("/zodID.txt")) << work;
    }
}

}  // namespace
