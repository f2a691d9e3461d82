/*
 * Drives the Import command end to end with scripted dialogs in place of a user. A test registers
 * a script for the Import From dialog, then calls runAndSave, whose own script presses Import in
 * the setup dialog; that press opens Import From, and its script runs in the middle of the outer
 * one. Checks on the grid happen inside the scripts, while the saved table and the message boxes
 * are checked once the run is over. Scripts for the same dialog are used in the order they were
 * registered, one for each opening.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"
#include "tests/plugin/grid_rows.h"
#include "tests/plugin/module_session.h"

// Import... through the loaded module: the Import From dialog, the merge into the table,
// and the rows shown through the filter afterwards.

namespace {

namespace fs = std::filesystem;

// The starting table has one row of owner 4 and one of owner 1, so a filter on pins can hide one
// and show the other. A run that imports nothing must save exactly this text again.
const std::string kTable = std::string(kTableHeader) +
                           "FOO!4!1!0!0!0!0!\n"
                           "COST!1!1!1!0!0!0!\n";

// PIN_foo must match the existing FOO in spite of its case, PIN_NEW and COMP_X must add rows of
// owner 4 and owner 1, and PIN_NUMBER must add none.
const std::string kExtractFile =
    "# an extract control file\n"
    "LOGICAL_PIN\n"
    "   PIN_NUMBER\n"
    "   PIN_foo\n"
    "   PIN_NEW\n"
    "END\n"
    "COMPONENT\n"
    "   COMP_X\n"
    "END\n";

// Binary mode keeps each "\n" a single byte on any platform. The stream is a temporary, so the
// file is flushed and closed before the function returns.
void writeFile(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// For tests that care only about which rows are shown and in what order, not about their cells.
std::vector<std::string> names(const CGXGridWnd& grid) {
    std::vector<std::string> shown;
    for (const ShownRow& row : shownRows(grid)) shown.push_back(row.name);
    return shown;
}

// Gives each test a fresh project with the small table above and a toolkit that records what the
// module shows.
class ImportCommand : public TempDirTest {
  protected:
    void SetUp() override {
        // Message boxes are answered with OK so that a run goes on past them; a test then finds
        // their texts through messages().
        toolkit.answerEveryOtherMessageBox(IDOK);
        project.writeTable(kTable);
    }

    // Opens the setup dialog, runs `script` in it and presses OK; answers the saved table.
    std::string runAndSave(HeadlessToolkit::DialogScript script) {
        // Only registers the script. The dialog opens during runOnProperties below, while `script`
        // is still alive, which makes the capture by reference valid.
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [&](ScriptedDialog& dialog) {
            script(dialog);
            dialog.press(IDC_SETUP_OK);
        });
        const PropertiesOutcome outcome = runOnProperties(work());
        // Result 1 is what a run closed with OK gives; a cancelled one gives 0, as the last test
        // shows.
        EXPECT_EQ(outcome.result, 1) << outcome.error;
        EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
        // Read only after the run, since the table is saved on OK.
        return project.readTable();
    }

    std::string work() const { return project.workDirectory.string(); }
    // The Import From dialog's default: the work directory, a backslash, the file name.
    std::string defaultExtractPath() const { return work() + "\\zodID.txt"; }
    // The sibling of the work directory, which Import From proposes by itself as the packaged
    // directory.
    fs::path packaged() const { return project.workDirectory.parent_path() / "packaged"; }
    // The files are empty, which is enough for tests that only need them to exist when the dialog
    // checks for them.
    void writePackaged(std::vector<const char*> files) const {
        fs::create_directories(packaged());
        for (const char* file : files) writeFile(packaged() / file, "");
    }

    // The texts of the message boxes so far, in the order shown. Also checks that each box offers
    // OK alone, so none of them asked a question.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const ShownMessageBox& box : toolkit.messageBoxes()) {
            EXPECT_EQ(box.buttons(), MB_OK) << box.text;
            texts.push_back(box.text);
        }
        return texts;
    }

    HeadlessToolkit toolkit;
    // Built from the base class's temporary directory, which already exists when the members are
    // made.
    TestProject project{temp};
};

TEST_F(ImportCommand, ExtractFileRowsAppearThroughTheFilterAndAllAreSaved) {
    writeFile(project.extractPath, kExtractFile);
    // Registered before the run, because the Import press inside the outer script opens this
    // dialog at once.
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        EXPECT_EQ(from.window(IDC_ZODID_FILE_PATH)->GetWindowText(), defaultExtractPath());
        from.press(IDOK);
    });
    const std::string saved = runAndSave([](ScriptedDialog& dialog) {
        dialog.choose(IDC_OWNER_FILTER, "Pin");  // not applied before Import
        dialog.press(IDC_IMPORT);
        // Import applies the chosen filter without a press of Apply, so the two rows of owner 4
        // remain. FOO went from 1, 0, 0 to 1, 1, 1 because the file names it; NEW starts with the
        // same values.
        EXPECT_EQ(shownRows(*dialog.grid(IDC_PROPERTY_GRID).get()),
                  (std::vector<ShownRow>{{"1", "FOO", "4", "1", "1", "1", true},
                                         {"2", "NEW", "4", "1", "1", "1", true}}));
    });
    // COST and the imported X are hidden by the filter, but in the table.
    EXPECT_EQ(saved, std::string(kTableHeader) +
                         "FOO!4!1!1!1!0!0!\n"
                         "NEW!4!1!1!1!0!0!\n"
                         "COST!1!1!1!0!0!0!\n"
                         "X!1!1!1!1!0!0!\n");
    // A merge that succeeds shows no message.
    EXPECT_EQ(messages(), std::vector<std::string>());
}

TEST_F(ImportCommand, CancelReappliesTheFilterAndImportsNothingAfterAnEarlierImport) {
    writeFile(project.extractPath, kExtractFile);
    toolkit.onDialog(IDD_IMPORT_FROM, [](ScriptedDialog& from) { from.press(IDOK); });
    // The second script rewrites the extract file while the dialog is open and then cancels. If
    // Cancel still imported, or the file were read again later, LATER would turn up in the saved
    // table.
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        // A name that the second run would import.
        writeFile(project.extractPath, "NET\n   NET_LATER\nEND\n");
        from.press(IDCANCEL);
    });
    const std::string saved = runAndSave([](ScriptedDialog& dialog) {
        dialog.press(IDC_IMPORT);
        dialog.type(IDC_NAME_FILTER, "N");  // typed, not applied
        dialog.press(IDC_IMPORT);
        // The table now holds FOO, NEW, COST and X, and only NEW has an N in it, so Cancel must
        // have applied the typed filter.
        EXPECT_EQ(names(*dialog.grid(IDC_PROPERTY_GRID).get()), std::vector<std::string>{"NEW"});
    });
    EXPECT_EQ(saved.find("LATER"), std::string::npos);
    // The row X from the first import is still there: cancelling the second one does not undo it.
    EXPECT_NE(saved.find("X!1!1!1!1!0!0!\n"), std::string::npos);
}

TEST_F(ImportCommand, SourcesThatVanishAfterOkAreReportedAndTheGridStaysAsItWas) {
    writeFile(project.extractPath, kExtractFile);
    writePackaged({"pstchip.dat", "pstxprt.dat", "pstxnet.dat"});
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        // The file still exists when OK checks it and is removed before the import reads it, so
        // the failure comes from the import and not from the dialog.
        from.press(IDOK);
        fs::remove(project.extractPath);
    });
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        from.check(IDC_PACKAGED_DIRECTORY_RADIO);
        from.press(IDOK);
        // Only one of the three files goes, so the message must name that one and not just the
        // directory.
        fs::remove(packaged() / "pstxprt.dat");
    });
    const std::string saved = runAndSave([](ScriptedDialog& dialog) {
        // A filter that would hide every row, were it applied.
        dialog.type(IDC_NAME_FILTER, "ZZZ");
        dialog.press(IDC_IMPORT);
        dialog.press(IDC_IMPORT);
        // Both imports failed, so unlike after a Cancel the typed filter is not applied and both
        // rows stay in view.
        EXPECT_EQ(names(*dialog.grid(IDC_PROPERTY_GRID).get()),
                  (std::vector<std::string>{"FOO", "COST"}));
    });
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "Cannot find zodID.txt file\n    " + project.extractPath.string() +
                      "\nNo such file or directory",
                  "Cannot find packaged directory\n    " + (packaged() / "pstxprt.dat").string() +
                      "\nNo such file or directory"}));
    EXPECT_EQ(saved, std::string(kTableHeader) +
                         "FOO!4!1!0!0!0!0!\n"
                         "COST!1!1!1!0!0!0!\n");
}

// A packaged source that cannot be read, in one of several ways, while the Import From
// dialog's OK is pressed: one message names what is wrong, nothing is imported, the
// grid and the saved table stay as they were.
struct BrokenSource {
    // Describes the case in gtest's output; it is not part of any check.
    const char* what;
    // Relative to the packaged directory. It may name something below one of the three files, and
    // when empty it stands for the directory itself.
    const char* file;      // removed, then written with `contents` unless that is null
    const char* contents;  //
    // The directory is known only at run time, so the test puts its path in place of <dir>.
    std::string message;   // with <dir> for the packaged directory
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// BrokenSource. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenSource& c, std::ostream* out) { *out << c.what; }

class ImportOfABrokenPackagedDesign : public ImportCommand,
                                      public ::testing::WithParamInterface<BrokenSource> {};

TEST_P(ImportOfABrokenPackagedDesign, ShowsOneMessageAndImportsNothing) {
    const BrokenSource& c = GetParam();
    // The design starts out complete, so that OK accepts it. Its properties NEW and WIDTH are not
    // in the table, so a partial import would have something to add.
    writeFile(packaged() / "pstchip.dat", "FORMAT chip 1\nPART GATE\nPIN A\n");
    writeFile(packaged() / "pstxprt.dat", "FORMAT part 1\nINSTANCE u1 GATE\nPROPERTY NEW 1\n");
    writeFile(packaged() / "pstxnet.dat", "FORMAT net 1\nNET n1 SIG\nPROPERTY WIDTH 1\n");
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        from.check(IDC_PACKAGED_DIRECTORY_RADIO);
        from.press(IDOK);
        const fs::path file(c.file);
        // Removes the first component of the path: for "pstxnet.dat/inner" that is the file
        // pstxnet.dat, which must go before a directory of that name can be made. An empty path
        // has no first component to dereference, so there the whole packaged directory is removed.
        fs::remove_all(file.empty() ? packaged() : packaged() / *file.begin());
        // Null leaves the file missing, while an empty text still creates it, together with the
        // directories above it.
        if (c.contents != nullptr) writeFile(packaged() / file, c.contents);
    });
    const std::string saved = runAndSave([](ScriptedDialog& dialog) {
        dialog.type(IDC_NAME_FILTER, "ZZZ");  // would hide every row, were it applied
        dialog.press(IDC_IMPORT);
        EXPECT_EQ(names(*dialog.grid(IDC_PROPERTY_GRID).get()),
                  (std::vector<std::string>{"FOO", "COST"}));
    });
    std::string expected = c.message;
    // The 5 is the length of "<dir>". Each message must contain it, since replace throws when find
    // has answered npos.
    expected.replace(expected.find("<dir>"), 5, packaged().string());
    EXPECT_EQ(messages(), std::vector<std::string>{expected});
    EXPECT_EQ(saved, kTable);
}

// Errors in the contents give the file, the line and the note that nothing was imported; for
// example, PACKAGE with an unknown part is the fourth line of its file. Sources that cannot be
// opened or read give the path and the system's reason, with no line. The tests are named by index
// because gtest allows no blanks in a name, which rules out the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Sources, ImportOfABrokenPackagedDesign,
    ::testing::Values(
        BrokenSource{"an unknown part in the part file", "pstxprt.dat",
                     "FORMAT part 1\nINSTANCE u1 GATE\nPROPERTY NEW 1\nPACKAGE U1 NOPART\n",
                     "Error while loading packaged files\n    <dir>/pstxprt.dat, line 4\n"
                     "unknown part NOPART\n\nNothing was imported."},
        BrokenSource{"an unterminated quote in the net file", "pstxnet.dat",
                     "FORMAT net 1\nNET n1 SIG\nPROPERTY WIDTH \"1\n",
                     "Error while loading packaged files\n    <dir>/pstxnet.dat, line 3\n"
                     "unterminated quoted value\n\nNothing was imported."},
        BrokenSource{"a missing chip file", "pstchip.dat", nullptr,
                     "Cannot find packaged directory\n    <dir>/pstchip.dat\n"
                     "No such file or directory"},
        BrokenSource{"a net file that became a directory", "pstxnet.dat/inner", "",
                     "Cannot find packaged directory\n    <dir>/pstxnet.dat\nIs a directory"},
        BrokenSource{"a vanished directory", "", nullptr,
                     "Cannot find packaged directory\n    <dir>\nNo such file or directory"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ImportCommand, NamesTheTableCannotHoldAreSkippedWholeAndToldInOneMessage) {
    // Four characters of prefix and 106 of T make the 110 that the message reports.
    const std::string longToken = "PIN_" + std::string(106, 'T');  // a 110-character token
    // The piece with the NUL is given its length, 13 bytes: three blanks, PIN_NUL, the NUL, Z and
    // the line end. Built from the pointer alone, the string would stop at the NUL and lose the
    // rest of that line.
    writeFile(project.extractPath,
              "LOGICAL_PIN\n"
              "   PIN_A!B\n"
              "   " +
                  longToken +
                  "\n"
                  "   PIN_TAB\tX\n" +
                  std::string("   PIN_NUL\0Z\n", 13) +
                  "   PIN_GOOD\n"
                  "END\n");
    toolkit.onDialog(IDD_IMPORT_FROM, [](ScriptedDialog& from) { from.press(IDOK); });
    const std::string saved = runAndSave([](ScriptedDialog& dialog) {
        dialog.press(IDC_IMPORT);
        // Only GOOD is added. A name that is refused must not come in shortened either, so there
        // is no row for A, TAB or NUL.
        EXPECT_EQ(names(*dialog.grid(IDC_PROPERTY_GRID).get()),
                  (std::vector<std::string>{"FOO", "GOOD", "COST"}));
    });
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "4 names were not imported because the property table cannot hold them\n"
                  "(a \"!\", a control character, or too long):\n"
                  "    \"PIN_A!B\"\n"
                  "    \"PIN_TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT...\" (110 characters)\n"
                  "    \"PIN_TAB\\tX\"\n"
                  "    \"PIN_NUL\\x00Z\""});
    EXPECT_EQ(saved, std::string(kTableHeader) +
                         "FOO!4!1!0!0!0!0!\n"
                         "GOOD!4!1!1!1!0!0!\n"
                         "COST!1!1!1!0!0!0!\n");
    // The extract file as it stands after the save must hold the good name and no piece of the
    // long token, whether whole or cut.
    const std::string extract = project.readExtractFile();
    EXPECT_NE(extract.find("   PIN_GOOD\n"), std::string::npos);
    EXPECT_EQ(extract.find("TTTT"), std::string::npos) << "no tail of the long token";
}

TEST_F(ImportCommand, DefaultsFromTheHostsPathAndTheRadioButtons) {
    // The host's path has "/" only: the packaged sibling is still found.
    writePackaged({"pstchip.dat"});
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        EXPECT_EQ(from.dialog().GetWindowText(), "Import From");
        // The zodID file is the default choice, although no such file exists here and its path is
        // therefore empty. The controls of the other choice are disabled until its radio button is
        // checked.
        EXPECT_EQ(from.window(IDC_ZODID_FILE_RADIO)->GetCheck(), 1);
        EXPECT_EQ(from.window(IDC_ZODID_FILE_PATH)->GetWindowText(), "");
        EXPECT_EQ(from.window(IDC_PACKAGED_DIRECTORY_PATH)->GetWindowText(), packaged().string());
        EXPECT_FALSE(from.window(IDC_PACKAGED_DIRECTORY_PATH)->IsWindowEnabled());
        EXPECT_FALSE(from.window(IDC_BROWSE_PACKAGED_DIRECTORY)->IsWindowEnabled());
        // Checking this button swaps the two sides: its own browse button is enabled and that of
        // the zodID file is disabled.
        from.check(IDC_PACKAGED_DIRECTORY_RADIO);
        EXPECT_TRUE(from.window(IDC_BROWSE_PACKAGED_DIRECTORY)->IsWindowEnabled());
        EXPECT_FALSE(from.window(IDC_BROWSE_ZODID_FILE)->IsWindowEnabled());
        // The other two files are missing: OK refuses once and stays open.
        from.press(IDOK);
        // The dialog is still open after the refusal, so the script has to close it itself.
        EXPECT_FALSE(from.dialog().IsEnded());
        from.escape();
    });
    runAndSave([](ScriptedDialog& dialog) { dialog.press(IDC_IMPORT); });
    // Two files are missing, but the message names only pstxprt.dat, the first of them.
    EXPECT_EQ(messages(), std::vector<std::string>{"Unable to open packaged files to Import\n    " +
                                                   (packaged() / "pstxprt.dat").string() +
                                                   "\nNo such file or directory"});
}

TEST_F(ImportCommand, BrowsingAcceptsOnlyAFileNamedExactlyZodIdTxt) {
    // The two names differ in case only, and the first must be refused for that alone.
    const std::string wrong = temp.write("other/ZODID.TXT", "NET\n");
    const std::string right = temp.write("other/zodID.txt", "NET\n   NET_FROM_BROWSE\n");
    // The answers are used in order: the first browse gets the wrong file, the second the right
    // one.
    toolkit.answerFileDialog(wrong);
    toolkit.answerFileDialog(right);
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        from.type(IDC_ZODID_FILE_PATH, "typed but not read");
        from.press(IDC_BROWSE_ZODID_FILE);
        // A refused choice leaves the text of the field as it was.
        EXPECT_EQ(from.window(IDC_ZODID_FILE_PATH)->GetWindowText(), "typed but not read");
        from.press(IDC_BROWSE_ZODID_FILE);
        EXPECT_EQ(from.window(IDC_ZODID_FILE_PATH)->GetWindowText(), right);
        from.press(IDOK);
    });
    const std::string saved = runAndSave([](ScriptedDialog& dialog) { dialog.press(IDC_IMPORT); });
    EXPECT_EQ(messages(), std::vector<std::string>{"Please select only zodID.txt file"});
    // The row comes from a NET section, which gives owner 3. The file has no END line, and the
    // name before its end is still imported.
    EXPECT_NE(saved.find("FROM_BROWSE!3!1!1!1!0!0!\n"), std::string::npos);

    ASSERT_EQ(toolkit.fileDialogs().size(), 2u);
    const ShownFileDialog& shown = toolkit.fileDialogs()[0];
    EXPECT_TRUE(shown.explorerStyle);
    EXPECT_EQ(shown.initialFileName, "");  // the stored path, not the typed text
    // The host ran the module in the work directory, not in the test's own.
    EXPECT_NE(fs::current_path(), fs::canonical(project.workDirectory));
    // Compared in canonical form, because a temporary directory may be reached through a symbolic
    // link while the current directory is reported resolved.
    EXPECT_EQ(shown.initialDirectory, fs::canonical(project.workDirectory).string());
    ASSERT_EQ(shown.filters.size(), 1u);
    EXPECT_EQ(shown.filters[0].label, "zodID Files (*.txt)");
    EXPECT_EQ(shown.filters[0].pattern, "*.txt");
    EXPECT_NE(shown.flags & OFN_FILEMUSTEXIST, 0u);
}

TEST_F(ImportCommand, TheDirectoryChooserAnswersTheDirectoryOpenedLast) {
    // The two directories are siblings, so "../second" leads to the right place only when taken
    // from "first".
    const fs::path designs = temp.path() / "designs";
    fs::create_directories(designs / "first");
    fs::create_directories(designs / "second");
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        from.check(IDC_PACKAGED_DIRECTORY_RADIO);
        // This text must not become the chooser's starting point.
        from.type(IDC_PACKAGED_DIRECTORY_PATH, designs.string());
        // The chooser starts from the stored (empty) directory: the current one.
        from.press(IDC_BROWSE_PACKAGED_DIRECTORY);
        // Pressing the browse button runs the chooser's whole script before it returns, so the
        // path is already filled in here.
        EXPECT_EQ(from.window(IDC_PACKAGED_DIRECTORY_PATH)->GetWindowText(),
                  fs::canonical(designs / "second").string());
        // Leaves without importing, so the empty directory chosen above is never checked and no
        // message appears.
        from.escape();
    });
    toolkit.onDialog(IDD_OLD_FILE_DIALOG, [&](ScriptedDialog& chooser) {
        EXPECT_EQ(chooser.dialog().GetWindowText(), "Choose Directory");
        chooser.openDirectory((designs / "first").string());
        // A relative path counts from the directory opened just before: designs/first/../second is
        // designs/second.
        chooser.openDirectory("../second");
        chooser.press(IDOK);
    });
    runAndSave([](ScriptedDialog& dialog) { dialog.press(IDC_IMPORT); });
    EXPECT_EQ(messages(), std::vector<std::string>());
}

TEST_F(ImportCommand, PackagedDesignOfTheDemoClearsVantrelAndTransferOfWhatItFinds) {
    const fs::path demo = temp.path() / "demo";
    // The run works on a copy, so the demo project in the source tree stays unchanged.
    fs::copy(PROPFLOW_DEMO_PROJECT, demo, fs::copy_options::recursive);
    const fs::path demoWork = demo / "worklib" / "cpu_board" / "physical";
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& from) {
        EXPECT_EQ(from.window(IDC_PACKAGED_DIRECTORY_PATH)->GetWindowText(),
                  (demoWork.parent_path() / "packaged").string());
        from.check(IDC_PACKAGED_DIRECTORY_RADIO);
        from.press(IDOK);
    });
    // Registered directly instead of through runAndSave, because this run ends with Cancel and
    // runAndSave would press OK and expect result 1.
    toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [](ScriptedDialog& dialog) {
        dialog.choose(IDC_OWNER_FILTER, "Pin");
        dialog.press(IDC_IMPORT);
        // Unlike a zodID file, which sets all three flags to 1, a packaged design leaves the names
        // it finds with 1, 0, 0. The transfer cell is disabled as well.
        EXPECT_EQ(shownRows(*dialog.grid(IDC_PROPERTY_GRID).get()),
                  (std::vector<ShownRow>{{"1", "PIN_SWAP_GROUP", "4", "1", "0", "0", false},
                                         {"2", "TERMINATION", "4", "1", "0", "0", false},
                                         {"3", "INPUT_LOAD", "4", "1", "0", "0", false}}));
        // None of them transfers any more.
        dialog.choose(IDC_TRANSFER_FILTER, "Transfer");
        // A filter changed after the import needs Apply. It works together with the owner filter,
        // which is still set to Pin, so the three rows above drop out and none is left.
        dialog.press(IDC_APPLY);
        EXPECT_EQ(shownRows(*dialog.grid(IDC_PROPERTY_GRID).get()), std::vector<ShownRow>());
        dialog.press(IDC_SETUP_CANCEL);
    });
    // Result 0 is that of a cancelled dialog.
    EXPECT_EQ(runOnProperties(demoWork.string()).result, 0);
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
    EXPECT_EQ(messages(), std::vector<std::string>());
}

}  // namespace
