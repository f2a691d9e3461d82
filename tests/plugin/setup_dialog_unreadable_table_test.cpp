/*
 * These tests put something unreadable or partly damaged where the property table belongs, open
 * the setup dialog through runOnProperties, and check the messages shown and what is left on disk.
 * Answers and dialog callbacks are given to a HeadlessToolkit before the run, because the boxes
 * and the dialog come and go before runOnProperties returns. The unreadable cases run inside
 * runWithFilePermissions and compare the path's state, or the bytes of the table, before and
 * after. The damaged cases share a fixture that writes a table, presses OK once and hands back the
 * message texts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"
#include "tests/plugin/grid_rows.h"
#include "tests/plugin/module_session.h"
#include "tests/support/file_permissions.h"

// A table that is there but cannot be read, and one with damaged lines: the dialog says
// so once when it opens, and nothing the user had is lost.

namespace {

namespace fs = std::filesystem;

// The entries are well formed, so in the tests that use them it is the file mode alone that keeps
// the table from being read.
std::string tenEntries() {
    std::string table = kTableHeader;
    for (int i = 0; i < 10; ++i) table += "NAME_" + std::to_string(i) + "!4!1!1!1!0!0!\n";
    return table;
}

// What stands at a path, to see that opening the dialog changed nothing there.
struct PathState {
    // A path with nothing at it keeps these defaults, so two looks at a missing path compare
    // equal, and a file that appears in between makes them differ.
    bool there = false;
    mode_t mode = 0;
    uid_t owner = 0;
    off_t size = 0;
    timespec modified{};

    // Uses lstat and not stat, so a symbolic link is described itself and not its target. The link
    // to nowhere therefore counts as there, and putting a regular file in place of the link to the
    // device shows up as a changed mode.
    static PathState of(const fs::path& path) {
        PathState state;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) return state;
        state = {true, info.st_mode, info.st_uid, info.st_size, info.st_mtim};
        return state;
    }
    // The modification time is compared down to the nanosecond, so writing the same bytes again
    // still counts as a change even though size, mode and owner stay equal.
    bool operator==(const PathState& other) const {
        return there == other.there && mode == other.mode && owner == other.owner &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// One kind of obstacle at the table's path. It holds plain pointers only, so the lambdas that fill
// `make` must not capture anything and take what they need from the project passed in.
struct UnreadableCase {
    const char* what;
    void (*make)(const TestProject& project);
    // The line the warning shows under the path, compared word for word.
    const char* reason;
};

// GoogleTest finds this overload through the parameter's namespace and prints the description when
// a case fails, instead of the raw bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.what; }

// Each case gets its own directory: `temp` comes from the base class, which is constructed before
// `project`, so the project can be built on it.
class UnreadableTable : public TempDirTest, public ::testing::WithParamInterface<UnreadableCase> {
  protected:
    TestProject project{temp};
};

TEST_P(UnreadableTable, IsNamedOnceWhenTheDialogOpensAndOkNeverReplacesIt) {
    const UnreadableCase& c = GetParam();
    // The `make` functions create the table entry itself and nothing above it, so its directory
    // has to exist first.
    fs::create_directories(project.tablePath.parent_path());
    c.make(project);
    // Mode 000 does not stop a process with root's rights, so the dialog is opened inside this
    // helper. The obstacle is made before it, outside the block.
    runWithFilePermissions([&] {
        const PathState before = PathState::of(project.tablePath);
        HeadlessToolkit toolkit;
        // The answers are used up in the order the boxes appear, so these three lines must keep
        // the order warning, first question, second question.
        toolkit.answerMessageBox(IDOK);   // the warning
        toolkit.answerMessageBox(IDNO);   // the first OK: stay
        toolkit.answerMessageBox(IDYES);  // the second OK: close without the table
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [&](ScriptedDialog& dialog) {
            // A failed ASSERT here leaves only this callback, not the test; the checks after the
            // run still take place.
            ASSERT_EQ(toolkit.messageBoxes().size(), 1u) << "the warning comes as it opens";
            // One row numbered 1 with an empty name: the grid shows none of the ten entries and is
            // still ready for input.
            EXPECT_EQ(shownRows(*dialog.grid(IDC_PROPERTY_GRID).get()),
                      (std::vector<ShownRow>{{"1", "", "4", "1", "1", "0", true}}));
            // This press takes the queued IDNO, so the dialog must still be open afterwards. The
            // next press takes IDYES and lets it close.
            dialog.press(IDC_SETUP_OK);
            EXPECT_FALSE(dialog.dialog().IsEnded());
            dialog.press(IDC_SETUP_OK);
        });
        const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
        EXPECT_EQ(outcome.result, 1) << outcome.error;
        EXPECT_EQ(toolkit.failures(), std::vector<std::string>());

        // Both presses of OK must ask exactly this, which shows that a No does not alter or
        // silence the question the second time.
        const std::string question =
            "Cannot write file:\n    " + project.tablePath.string() + "\n\nContinue ?";
        // An ASSERT and not an EXPECT, because the lines below index the boxes 0 to 2 and would
        // read past the end if fewer had been shown.
        ASSERT_EQ(toolkit.messageBoxes().size(), 3u);
        const ShownMessageBox& warning = toolkit.messageBoxes()[0];
        EXPECT_EQ(warning.text, "Cannot read the property table:\n    " +
                                    project.tablePath.string() + "\n" + c.reason +
                                    "\n\nThe table starts empty, and OK will not replace "
                                    "this file.");
        EXPECT_EQ(warning.buttons(), MB_OK);
        EXPECT_EQ(warning.icon(), MB_ICONEXCLAMATION);
        EXPECT_EQ(toolkit.messageBoxes()[1].text, question);
        EXPECT_EQ(toolkit.messageBoxes()[2].text, question);
        EXPECT_EQ(toolkit.messageBoxes()[2].buttons(), MB_YESNO);

        // Works for the file of mode 000 too: lstat needs no right to read the file, only to
        // search the directories leading to it.
        EXPECT_TRUE(PathState::of(project.tablePath) == before) << "the table was touched";
        // Going on without the table skips the table only; the extract file is still written to
        // its end.
        EXPECT_NE(project.readExtractFile().find("END\n"), std::string::npos)
            << "Yes closes with zodID.txt written";
    });
}

// The lambda at the end names each case by its index, since the descriptions contain spaces and
// commas, which GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableTable,
    ::testing::Values(
        UnreadableCase{"ten entries in a file of mode 000 owned by the user",
                       [](const TestProject& project) {
                           // The entries are written before the mode is taken away; the other way
                           // round an ordinary user could no longer open the file for writing.
                           project.writeTable(tenEntries());
                           ::chmod(project.tablePath.c_str(), 0000);
                       },
                       "Permission denied"},
        UnreadableCase{"a directory",
                       [](const TestProject& project) { fs::create_directory(project.tablePath); },
                       "Is a directory"},
        UnreadableCase{"a FIFO, which must not hold the dialog",
                       [](const TestProject& project) {
                           // Opening a FIFO for reading normally blocks until a writer comes, and
                           // none comes here. A dialog that simply opened the path would hang the
                           // test, so the kind of file has to be found out without such an open.
                           ASSERT_EQ(::mkfifo(project.tablePath.c_str(), 0644), 0);
                       },
                       "not a regular file (a FIFO)"},
        UnreadableCase{
            "a device",
            [](const TestProject& project) { fs::create_symlink("/dev/null", project.tablePath); },
            "not a regular file (a device)"},
        UnreadableCase{"a link that leads nowhere",
                       [](const TestProject& project) {
                           // The target is never created. The link itself exists, so lstat sees
                           // it, while opening it fails as for a missing file.
                           fs::create_symlink(project.root / "gone.txt", project.tablePath);
                       },
                       "No such file or directory"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Goes one step further than the state comparison above: it reads the table back and compares its
// bytes, which needs the mode restored first.
TEST(UnreadableTableFile, TheTenEntriesAreStillThereAfterOk) {
    TempDir temp;
    TestProject project{temp};
    const std::string table = tenEntries();
    project.writeTable(table);
    ::chmod(project.tablePath.c_str(), 0000);
    runWithFilePermissions([&] {
        HeadlessToolkit toolkit;
        // IDOK is the answer for boxes beyond the queued ones. The two queued answers go to the
        // warning and to the question after OK, and since that question gets Yes at once, a single
        // press closes the dialog.
        toolkit.answerEveryOtherMessageBox(IDOK);
        toolkit.answerMessageBox(IDOK);
        toolkit.answerMessageBox(IDYES);
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP,
                         [](ScriptedDialog& dialog) { dialog.press(IDC_SETUP_OK); });
        EXPECT_EQ(runOnProperties(project.workDirectory.string()).result, 1);
    });
    ::chmod(project.tablePath.c_str(), 0644);
    // Must come after the chmod to 0644 just above, or an ordinary user could not read the file
    // back.
    EXPECT_EQ(project.readTable(), table);
}

// Here the file itself can be read and only some of its lines cannot, so OK does replace it.
class DamagedTable : public TempDirTest {
  protected:
    // Opens the dialog on `table`, presses OK; answers the messages shown.
    std::vector<std::string> openAndSave(const std::string& table) {
        project.writeTable(table);
        HeadlessToolkit toolkit;
        // No answer is queued by number, because the tests differ in how many boxes they expect;
        // the count is judged from the returned texts.
        toolkit.answerEveryOtherMessageBox(IDOK);
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP,
                         [](ScriptedDialog& dialog) { dialog.press(IDC_SETUP_OK); });
        EXPECT_EQ(runOnProperties(project.workDirectory.string()).result, 1);
        EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
        std::vector<std::string> texts;
        // The texts keep the order in which the boxes were shown, and an empty result means that
        // opening and saving went by without any message.
        for (const ShownMessageBox& box : toolkit.messageBoxes()) {
            EXPECT_EQ(box.icon(), MB_ICONEXCLAMATION) << box.text;
            texts.push_back(box.text);
        }
        return texts;
    }

    TestProject project{temp};
};

TEST_F(DamagedTable, OneWarningNamesTheFileTheCountAndTheFirstLines) {
    std::string longLine = "LONG!4!1!1!1!0!0!";
    // The first 17 characters are a complete entry; the padding of 1483 x characters comes after
    // its last separator. The line is counted as damaged once, although it is read in two pieces,
    // and its sound beginning is still saved as LONG.
    longLine.resize(1500, 'x');
    const std::string table = std::string(kTableHeader) +
                              "GOOD!4!1!1!1!0!0!\n"   // 2
                              "NOSEPARATOR\n"         // 3
                              "SHORT!4!1!\n"          // 4
                              "\n"                    // 5: empty, nothing lost
                              "OWNER!7!1!1!1!0!0!\n"  // 6
                              + longLine +
                              "\n"                        // 7, read in two pieces
                              "TAB\tNAME!4!1!1!1!0!0!\n"  // 8
                              "!3!1!1!1!0!0!\n";          // 9
    EXPECT_EQ(openAndSave(table),
              std::vector<std::string>{"6 lines of the property table cannot be read:\n    " +
                                       project.tablePath.string() +
                                       "\nlines 3, 4, 6, 7, 8 and 1 more\n\nThey will not be "
                                       "saved."});
    // What the warning said: only the lines the table can hold are saved.
    EXPECT_EQ(project.readTable(),
              std::string(kTableHeader) + "GOOD!4!1!1!1!0!0!\nLONG!4!1!1!1!0!0!\n");
}

// An empty line and a reserved name are both left out without being reported, so neither may be
// mistaken for damage.
TEST_F(DamagedTable, ACleanTableOpensWithoutAWord) {
    const std::string table = std::string(kTableHeader) + "GOOD!4!1!1!1!0!0!\n\n" +
                              "REFDES!1!1!1!1!0!0!\n";  // reserved: dropped by rule
    EXPECT_EQ(openAndSave(table), std::vector<std::string>());
}

TEST_F(DamagedTable, OneDamagedLineIsToldInTheSingular) {
    EXPECT_EQ(
        openAndSave(std::string(kTableHeader) + "BROKEN\n"),
        std::vector<std::string>{"1 line of the property table cannot be read:\n    " +
                                 project.tablePath.string() + "\nline 2\n\nIt will not be saved."});
}

}  // namespace
