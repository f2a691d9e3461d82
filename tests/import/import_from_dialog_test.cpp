/*
 * Exercises the dialog that chooses what to import: an extract file or a directory of packaged
 * files. Its constructor proposes paths from what exists around the work directory, the radio
 * buttons choose between the two sources, and OK checks the chosen one before handing it on. The
 * fixture keeps the source and path that the dialog writes back, so each test can tell a changed
 * choice from an untouched one. Scripts run inside DoModal on a headless toolkit, which also
 * records the message boxes that the tests compare.
 */
#include "import/import_from_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "import/import_source.h"
#include "model/project_directory.h"
#include "platform/framework/win_app.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"
#include "tests/import/test_module_resources.h"
#include "tests/support/temp_dir.h"

namespace {

// Only the text after the last separator is replaced and the separator itself is kept, so the
// result never mixes in a kind that the input did not have at that place.
struct SiblingCase {
    const char* workDirectory;
    const char* packaged;
};

TEST(PackagedSibling, TakesTheWorkDirectoryUpToItsLastSeparatorOfEitherKind) {
    const SiblingCase cases[] = {
        {"/p/worklib/physical", "/p/worklib/packaged"},  // the host's form
        {"C:\\p\\worklib\\physical", "C:\\p\\worklib\\packaged"},
        {"/p/worklib\\physical", "/p/worklib\\packaged"},  // the last separator counts
        {"C:\\p\\worklib/physical", "C:\\p\\worklib/packaged"},
        {"/p/physical/", "/p/physical/packaged"},  // a trailing separator: inside
        {"C:\\p\\physical\\", "C:\\p\\physical\\packaged"},
        {"physical", "packaged"},  // no separator at all
    };
    for (const SiblingCase& c : cases) {
        EXPECT_EQ(packagedDirectoryOf(c.workDirectory), c.packaged) << c.workDirectory;
    }
}

class ImportFromDialogTest : public TempDirTest {
  protected:
    // The dialog templates must be registered before a dialog runs. Message boxes without a script
    // of their own are answered with OK, so a refusal does not hold up the test.
    void SetUp() override {
        registerModuleResources();
        toolkit.answerEveryOtherMessageBox(IDOK);
    }

    // Only names the directory; a test that needs it on disk creates it. Its sibling
    // design/packaged is where the dialog looks for packaged files.
    std::string work() const { return temp.file("design/physical"); }

    // The content is a mere "x": the dialog is tested on whether the files can be opened, not on
    // what they say.
    void writePackaged(std::vector<const char*> files) const {
        for (const char* file : files) temp.write(std::string("design/packaged/") + file, "x");
    }

    // Also checks that each box offers nothing but an OK button, so every test that compares texts
    // covers this too.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const ShownMessageBox& box : toolkit.messageBoxes()) {
            EXPECT_EQ(box.buttons(), MB_OK) << box.text;
            texts.push_back(box.text);
        }
        return texts;
    }

    HeadlessToolkit toolkit;
    // An earlier choice, which only a successful OK replaces.
    int importSource = ImportSource::PackagedDirectory;
    std::string importPath = "earlier";
};

TEST_F(ImportFromDialogTest, ProposesOnlySourcesThatCanBeOpened) {
    temp.makeDirectory("design/physical");
    // The proposals are made in the constructor, so no DoModal is needed, and each change on disk
    // calls for a new dialog object. The earlier choice was the packaged directory, yet the
    // extract file is the source selected at first.
    ImportFromDialog nothing(nullptr, work(), importSource, importPath);
    EXPECT_EQ(nothing.selectedSource, ImportSource::ExtractFile);
    EXPECT_EQ(nothing.extractFilePath, "");
    EXPECT_EQ(nothing.packagedDirectory, "");

    writePackaged({"pstxprt.dat", "pstxnet.dat"});  // pstchip.dat is the one probed
    ImportFromDialog withoutChipFile(nullptr, work(), importSource, importPath);
    EXPECT_EQ(withoutChipFile.packagedDirectory, "");

    writePackaged({"pstchip.dat"});
    temp.write("design/physical/zodID.txt", "NET\n");
    ImportFromDialog both(nullptr, work(), importSource, importPath);
    EXPECT_EQ(both.packagedDirectory, temp.file("design/packaged"));
    // The file name is joined with a backslash even to a path with forward slashes, so whatever
    // opens this path has to accept both kinds.
    EXPECT_EQ(both.extractFilePath, work() + "\\zodID.txt");
}

TEST_F(ImportFromDialogTest, RadioButtonsSwitchWhichPairIsEnabledAndKeepTheTexts) {
    temp.write("design/physical/zodID.txt", "NET\n");
    writePackaged({"pstchip.dat"});
    ImportFromDialog dialog(nullptr, work(), importSource, importPath);
    // Answers the states in the order extract path, its browse button, packaged path, its browse
    // button; the expected vectors below rely on that order.
    const auto enabled = [](ScriptedDialog& user) {
        std::vector<bool> states;
        for (int id : {IDC_ZODID_FILE_PATH, IDC_BROWSE_ZODID_FILE, IDC_PACKAGED_DIRECTORY_PATH,
                       IDC_BROWSE_PACKAGED_DIRECTORY}) {
            states.push_back(user.window(id)->IsWindowEnabled());
        }
        return states;
    };
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& user) {
        EXPECT_EQ(user.window(IDC_ZODID_FILE_RADIO)->GetCheck(), 1);
        EXPECT_EQ(user.window(IDC_ZODID_FILE_PATH)->GetWindowText(), work() + "\\zodID.txt");
        EXPECT_EQ(user.window(IDC_PACKAGED_DIRECTORY_PATH)->GetWindowText(),
                  temp.file("design/packaged"));
        EXPECT_EQ(enabled(user), (std::vector<bool>{true, true, false, false}));
        user.check(IDC_PACKAGED_DIRECTORY_RADIO);
        // The member follows the click at once and does not wait for OK.
        EXPECT_EQ(dialog.selectedSource, ImportSource::PackagedDirectory);
        EXPECT_EQ(enabled(user), (std::vector<bool>{false, false, true, true}));
        user.check(IDC_ZODID_FILE_RADIO);
        EXPECT_EQ(enabled(user), (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(user.window(IDC_PACKAGED_DIRECTORY_PATH)->GetWindowText(),
                  temp.file("design/packaged"));
        user.press(IDCANCEL);
    });
    // Cancelling answers 0 here, not IDCANCEL, and the caller's source and path stay as they were.
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(importSource, ImportSource::PackagedDirectory);
    EXPECT_EQ(importPath, "earlier");
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
}

// Stands in for the application so that a help request is recorded instead of opening a viewer.
// The dialog is never handed this object, so it must be constructed before the dialog runs.
struct RecordingApp : CWinApp {
    RecordingApp() : CWinApp("host") {}
    void WinHelp(unsigned long data, unsigned command) override {
        asked.emplace_back(data, command);
    }
    std::vector<std::pair<unsigned long, unsigned>> asked;
};

TEST_F(ImportFromDialogTest, HelpAsksForThePageOfTheDialogAndLeavesItOpen) {
    RecordingApp app;
    ImportFromDialog dialog(nullptr, work(), importSource, importPath);
    toolkit.onDialog(IDD_IMPORT_FROM, [](ScriptedDialog& user) {
        user.press(IDC_IMPORT_HELP);
        EXPECT_FALSE(user.dialog().IsEnded());
        user.closeBox();
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    // The help page is numbered from the dialog's own template id added to a fixed base, so
    // renumbering the template moves the page as well.
    EXPECT_EQ(app.asked, (std::vector<std::pair<unsigned long, unsigned>>{
                             {HID_BASE_RESOURCE + IDD_IMPORT_FROM, HELP_CONTEXT}}));
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
}

// One press of OK. An empty list of expected messages means that the source must be accepted;
// otherwise the dialog must refuse it and stay open. The typed text comes from a function because
// the temporary directory is not known until the fixture exists.
struct OkCase {
    const char* what;
    bool packaged;  // the radio button chosen
    std::vector<const char*> packagedFiles;
    bool writeExtractFile;
    std::function<std::string(const TempDir&)> typed;  // the text typed into the edit box
    std::vector<std::string> expectedMessages;         // "" in place of the typed path
};

class ImportFromDialogOk : public ImportFromDialogTest,
                           public ::testing::WithParamInterface<OkCase> {};

TEST_P(ImportFromDialogOk, RefusesASourceThatCannotBeOpenedAndHandsOnOneThatCan) {
    const OkCase& c = GetParam();
    temp.makeDirectory("design/physical");
    writePackaged(c.packagedFiles);
    // Written away from the work directory, so the dialog cannot have proposed it by itself and
    // the typed path alone decides.
    if (c.writeExtractFile) temp.write("elsewhere/zodID.txt", "NET\n");
    const std::string typed = c.typed(temp);

    ImportFromDialog dialog(nullptr, work(), importSource, importPath);
    bool stayedOpen = false;
    toolkit.onDialog(IDD_IMPORT_FROM, [&](ScriptedDialog& user) {
        if (c.packaged) user.check(IDC_PACKAGED_DIRECTORY_RADIO);
        user.type(c.packaged ? IDC_PACKAGED_DIRECTORY_PATH : IDC_ZODID_FILE_PATH, typed);
        user.press(IDOK);
        stayedOpen = !user.dialog().IsEnded();
        // A refusal leaves the dialog open, so the script has to cancel it for DoModal to return.
        if (stayedOpen) user.press(IDCANCEL);
    });
    const int result = dialog.DoModal();
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());

    // The message names the resolved path, the one the file system was given: "@" the
    // extract file, "#" the first packaged file that is missing.
    std::vector<std::string> expected;
    // Each mark is replaced at most once. For the typed path elsewhere\a\..\zodID.txt, "Unable to
    // open @file to Import" becomes the resolved path ending in elsewhere/zodID.txt, followed
    // directly by "file".
    for (std::string text : c.expectedMessages) {
        for (const auto& [mark, path] :
             {std::pair{'@', temp.file("elsewhere/zodID.txt")},
              std::pair{'#', temp.file("design/packaged/pstxprt.dat")}}) {
            const std::size_t at = text.find(mark);
            if (at != std::string::npos) text.replace(at, 1, path);
        }
        expected.push_back(text);
    }
    EXPECT_EQ(messages(), expected);
    if (expected.empty()) {
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(importSource,
                  c.packaged ? ImportSource::PackagedDirectory : ImportSource::ExtractFile);
        // The path handed on is the text as typed, backslashes included; the resolved form appears
        // only in messages.
        EXPECT_EQ(importPath, typed);
    } else {
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(importSource, ImportSource::PackagedDirectory);
        EXPECT_EQ(importPath, "earlier");
    }
}

// Lets gtest describe a failing row by its words instead of the raw bytes of the struct.
void PrintTo(const OkCase& c, std::ostream* out) { *out << c.what; }

std::string nothingTyped(const TempDir&) { return ""; }

// The descriptions contain blanks and punctuation, which gtest does not allow in test names, so
// the rows are named by index: case0, case1 and so on.
INSTANTIATE_TEST_SUITE_P(
    Sources, ImportFromDialogOk,
    ::testing::Values(
        OkCase{"no extract file named",
               false,
               {},
               false,
               nothingTyped,
               {"Please select the zodID.txt file to Import"}},
        OkCase{"an extract file that is not there: resolved, no blank before \"file\"",
               false,
               {},
               false,
               [](const TempDir& t) { return t.file("elsewhere") + "\\a\\..\\zodID.txt"; },
               {"Unable to open @file to Import"}},
        OkCase{"an extract file that opens",
               false,
               {},
               true,
               [](const TempDir& t) { return t.file("elsewhere") + "\\zodID.txt"; },
               {}},
        OkCase{"no packaged directory named",
               true,
               {},
               false,
               nothingTyped,
               {"Please select the Packaged Directory to Import"}},
        OkCase{"two of the three packaged files: one message naming the missing one",
               true,
               {"pstchip.dat", "pstxnet.dat"},
               false,
               [](const TempDir& t) { return t.file("design/packaged"); },
               {"Unable to open packaged files to Import\n    #\nNo such file or directory"}},
        OkCase{"all three packaged files: the directory as typed",
               true,
               {"pstchip.dat", "pstxprt.dat", "pstxnet.dat"},
               false,
               [](const TempDir& t) { return t.file("design/packaged"); },
               {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
