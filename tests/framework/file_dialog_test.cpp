/*
 * Checks how filter strings are split and how the file dialog behaves in its two styles. With
 * OFN_EXPLORER set, the toolkit answers DoModal from a queue of prepared answers; with the flag
 * cleared, the dialog is an ordinary framework dialog with controls, which a script operates. The
 * flags and the initial directory in m_ofn are read when DoModal runs, so the tests adjust them
 * between construction and that call. Opening a directory in the older style changes the process's
 * current directory, which the tests have to take into account.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/framework/file_dialog.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

TEST(FileFilterTest, ParsesLabelPatternPairs) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> filters;
    };
    // The fields between the bars are read two at a time. In "A|*.a|B" the third field has no
    // partner and is dropped, which leaves one filter; a semicolon does not split, so "*.b;*.c"
    // stays one pattern.
    const Case cases[] = {
        {"zodID Files (*.txt)|*.txt||", {{"zodID Files (*.txt)", "*.txt"}}},
        {"Files (*.*)|*.*", {{"Files (*.*)", "*.*"}}},  // no closing bars
        {"A|*.a|B|*.b;*.c||", {{"A", "*.a"}, {"B", "*.b;*.c"}}},
        {"A|*.a||B|*.b||", {{"A", "*.a"}}},  // "||" ends the list
        {"Lonely label", {}},                // a label needs a pattern
        {"A|*.a|B", {{"A", "*.a"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> parsed;
        // Turned into plain pairs, which can be compared with the expected list and printed when
        // they differ.
        for (const FileFilter& f : ParseFileFilter(c.text)) parsed.emplace_back(f.label, f.pattern);
        EXPECT_EQ(parsed, c.filters) << c.text;
    }
}

class FileDialogTest : public TempDirTest {
  protected:
    HeadlessToolkit toolkit;
};

TEST_F(FileDialogTest, ExplorerStyleTakesThePathTheUserConfirms) {
    const std::string existing = temp.write("dir/zodID.txt", "x");
    const unsigned long flags =
        OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_LONGNAMES;
    // The answers are used up in order, one for each DoModal below: an existing file, a missing
    // one, and a cancel.
    toolkit.answerFileDialog(existing);
    toolkit.answerFileDialog(temp.file("dir/missing.txt"));  // must exist: refused
    toolkit.cancelFileDialog();

    CFileDialog dialog(true, nullptr, "start.txt", flags, "zodID Files (*.txt)|*.txt||");
    dialog.m_ofn.lpstrInitialDir = temp.path().string();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), existing);
    EXPECT_EQ(dialog.GetFileName(), "zodID.txt");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The refused answer must not leave the path of the first, successful run behind.
    EXPECT_EQ(dialog.GetPathName(), "");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    ASSERT_EQ(toolkit.fileDialogs().size(), 3u);
    const ShownFileDialog& shown = toolkit.fileDialogs()[0];
    EXPECT_TRUE(shown.explorerStyle);
    // The caller did not pass OFN_EXPLORER; the constructor adds it, so this style is the default.
    EXPECT_EQ(shown.flags, flags | OFN_EXPLORER);
    EXPECT_EQ(shown.initialDirectory, temp.path().string());
    EXPECT_EQ(shown.initialFileName, "start.txt");
    ASSERT_EQ(shown.filters.size(), 1u);
    EXPECT_EQ(shown.filters[0].pattern, "*.txt");
    EXPECT_EQ(toolkit.failures(),
              std::vector<std::string>{"file dialog refused " + temp.file("dir/missing.txt")});
}

TEST(FileDialogPathTest, FileNameIsTheLastComponentOfEitherSeparator) {
    HeadlessToolkit toolkit;
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {{"/a/b/c.txt", "c.txt"}, {"a\\b\\zodID.txt", "zodID.txt"}, {"x", "x"}};
    for (const Case& c : cases) {
        toolkit.answerFileDialog(c.path);
        // OFN_FILEMUSTEXIST is not given, so these made-up paths are accepted although no such
        // files exist.
        CFileDialog dialog(true, nullptr, nullptr, OFN_HIDEREADONLY);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetFileName(), c.name);
    }
}

namespace {

// A directory chooser built on the older dialog: its file column moves out of view,
// and the answer is the directory last opened.
class TestDirectoryChooser : public CFileDialog {
  public:
    explicit TestDirectoryChooser(const std::string& initialDirectory)
        : CFileDialog(true, nullptr, nullptr,
                      OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_LONGNAMES,
                      "Files (*.*)|*.*") {
        // The base constructor has set this flag, so it can be cleared only here in the body;
        // DoModal then takes the older style.
        m_ofn.Flags &= ~OFN_EXPLORER;
        m_ofn.lpstrInitialDir = initialDirectory;
    }

    bool OnInitDialog() override {
        // The base class goes first, so that the title and label set below are not overwritten by
        // its own initialisation.
        CFileDialog::OnInitDialog();
        SetWindowText("Choose Directory");
        CWnd* files = GetDlgItem(lst1);
        if (files == nullptr) return true;
        CRect rect;
        files->GetWindowRect(&rect);
        // The width of the file list plus a gap of 20 pixels. The dialog becomes narrower by this
        // amount and the controls move left by it, so a list 100 pixels wide would give a shift of
        // 120.
        shift = rect.Width() + 20;
        GetWindowRect(&rect);
        rect.right -= shift;
        MoveWindow(rect);
        for (int id : {IDOK, IDCANCEL, lst1, lst2, cmb1, cmb2, edt1, stc1, stc2, stc3, stc4, -1,
                       pshHelp, psh14}) {
            CWnd* control = GetDlgItem(id);
            // The list names controls that this template need not contain, so absent ones are
            // passed over.
            if (control == nullptr) continue;
            control->GetWindowRect(&rect);
            // The rectangle was read in screen coordinates, but a child is moved within the
            // dialog's client area. Leaving this out would add the dialog's screen position to
            // each control.
            ScreenToClient(&rect);
            control->MoveWindow(rect.left - shift, rect.top, rect.Width(), rect.Height());
        }
        GetDlgItem(-1)->SetWindowText("Directory Name");
        return true;
    }

    // Does not call the base version, which keeps the dialog open while no file name is typed. The
    // current directory is read here, before DoModal returns and the earlier directory is
    // restored.
    void OnOK() override {
        chosen = fs::current_path().string();
        EndDialog(IDOK);
    }

    int shift = 0;
    std::string chosen;
};

// Compares left and right edges only, since the chooser moves its controls sideways. The control's
// rectangle is relative to the dialog's client area, whose left edge is 0.
bool InsideClient(const CWnd& dialog, const CWnd& control) {
    CRect client;
    dialog.GetClientRect(&client);
    const CRect& r = control.GetPixelRect();
    return r.left >= 0 && r.right <= client.right;
}

}  // namespace

TEST_F(FileDialogTest, OlderStyleIsAFrameworkDialogWhoseOpenedDirectoryIsCurrent) {
    temp.makeDirectory("start/sub/deeper");
    temp.write("start/file.txt", "x");
    const std::string start = temp.file("start");
    const fs::path before = fs::current_path();

    TestDirectoryChooser chooser(start);
    toolkit.onDialog(IDD_OLD_FILE_DIALOG, [&](ScriptedDialog& user) {
        const CDialog& d = user.dialog();
        EXPECT_EQ(d.GetWindowText(), "Choose Directory");
        EXPECT_EQ(user.window(-1)->GetWindowText(), "Directory Name");
        // The label shows the directory with symbolic links resolved, so the expected path is made
        // canonical before the comparison.
        EXPECT_EQ(user.window(stc1)->GetWindowText(), fs::canonical(start).string());
        EXPECT_EQ(user.window(lst2)->GetItems(), (std::vector<std::string>{"..", "sub"}));
        EXPECT_EQ(user.window(lst1)->GetItems(), std::vector<std::string>{"file.txt"});
        // The file column left the client area; the directory list took its place.
        for (int id : {lst1, edt1, cmb1}) EXPECT_FALSE(InsideClient(d, *user.window(id))) << id;
        for (int id : {lst2, -1, stc1, cmb2, IDOK, IDCANCEL}) {
            EXPECT_TRUE(InsideClient(d, *user.window(id))) << id;
        }
        user.openDirectory("sub");
        user.openDirectory("deeper");
        // The path goes from start to sub, to deeper and back to sub, which is therefore the
        // directory chosen on OK.
        user.openDirectory("..");
        EXPECT_EQ(user.window(lst2)->GetItems(), (std::vector<std::string>{"..", "deeper"}));
        user.press(IDOK);
    });
    ASSERT_EQ(chooser.DoModal(), IDOK);
    // The shift is 0 if the file list was not found and 20 if it had no width; a larger value
    // proves that the layout code really ran.
    EXPECT_GT(chooser.shift, 20);
    EXPECT_EQ(chooser.chosen, fs::canonical(temp.file("start/sub")).string());
    EXPECT_EQ(fs::current_path(), before);  // OFN_NOCHANGEDIR gave the directory back
    // The streamed text is evaluated only when the expectation fails, so the first element is not
    // read from an empty list.
    EXPECT_TRUE(toolkit.failures().empty()) << toolkit.failures()[0];
    ASSERT_EQ(toolkit.fileDialogs().size(), 1u);
    EXPECT_FALSE(toolkit.fileDialogs()[0].explorerStyle);
}

TEST_F(FileDialogTest, OlderStyleDefaultOkJoinsTheTypedNameToTheCurrentDirectory) {
    const CurrentDirectoryGuard guard(temp.path());
    // The first argument false asks for a save dialog. No flag demands an existing file, so
    // "out.txt" can be accepted before anything has been written.
    CFileDialog dialog(false, nullptr, nullptr, OFN_HIDEREADONLY);
    dialog.m_ofn.Flags &= ~OFN_EXPLORER;
    toolkit.onDialog(IDD_OLD_FILE_DIALOG, [](ScriptedDialog& user) {
        EXPECT_EQ(user.dialog().GetWindowText(), "Save As");
        user.press(IDOK);  // no name yet: stays open
        EXPECT_FALSE(user.dialog().IsEnded());
        user.type(edt1, "out.txt");
        user.pressEnter();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), (fs::current_path() / "out.txt").string());
    EXPECT_TRUE(toolkit.failures().empty());
}
