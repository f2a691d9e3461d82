/*
 * Drives the directory chooser without a display. A script registered for the dialog's template
 * runs during DoModal, plays the user and inspects the live controls, so it must be registered
 * before DoModal is called. One test follows a walk through directories to the answer handed back;
 * the other measures how the window and its controls are moved against the template.
 */
#include "import/directory_chooser_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/framework/old_file_dialog_template.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Whether `control` lies within the dialog's client area horizontally.
bool inView(const CWnd& dialog, const CWnd& control) {
    // Only the left and right edges count, since the chooser hides controls by shifting them
    // sideways: one pushed off to the left has a negative left edge.
    CRect client;
    dialog.GetClientRect(&client);
    const CRect& r = control.GetPixelRect();
    return r.left >= 0 && r.right <= client.right;
}

class DirectoryChooserTest : public TempDirTest {
  protected:
    HeadlessToolkit toolkit;
};

TEST_F(DirectoryChooserTest, ShowsOnlyTheDirectoriesAndAnswersTheOneOpenedLast) {
    temp.makeDirectory("start/sub/deeper");
    temp.makeDirectory("start/other");
    temp.write("start/file.txt", "x");
    const fs::path before = fs::current_path();

    DirectoryChooserDialog chooser(nullptr, temp.file("start"));
    toolkit.onDialog(IDD_OLD_FILE_DIALOG, [&](ScriptedDialog& user) {
        const CDialog& dialog = user.dialog();
        EXPECT_EQ(dialog.GetWindowText(), "Choose Directory");
        EXPECT_EQ(user.window(-1)->GetWindowText(), "Directory Name");
        // These controls are out of sight but still exist, so the lookup by id must succeed for
        // them too.
        for (int id : {lst1, edt1, cmb1, stc2, stc3}) {
            EXPECT_FALSE(inView(dialog, *user.window(id))) << id;
        }
        for (int id : {lst2, -1, stc1, cmb2, IDOK, IDCANCEL}) {
            EXPECT_TRUE(inView(dialog, *user.window(id))) << id;
        }
        user.openDirectory("sub");
        user.openDirectory("deeper");
        user.openDirectory("..");
        user.press(IDOK);
    });
    ASSERT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(fs::path(chooser.chosenDirectory), fs::canonical(temp.file("start/sub")));
    // The current directory belongs to the whole process, so the chooser must leave it as it found
    // it, even after walking through others.
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
}

TEST_F(DirectoryChooserTest, NarrowedAndShiftedByTheFileListWidthAndTwentyPixels) {
    DirectoryChooserDialog chooser(nullptr, temp.path().string());
    const DialogTemplate& layout = OldFileDialogTemplate();
    toolkit.onDialog(IDD_OLD_FILE_DIALOG, [&](ScriptedDialog& user) {
        // With a file list 100 pixels wide the shift is 120, and a control placed at 150 ends up
        // at 30.
        const int shift = user.window(lst1)->GetPixelRect().Width() + 20;
        const CRect full = DialogUnitsToPixels(DialogUnitRect{0, 0, layout.cx, layout.cy});
        CRect rect;
        user.dialog().GetWindowRect(&rect);
        // The template gives the size of the client area while the window rectangle includes a
        // border on both sides, hence twice the border.
        EXPECT_EQ(rect.Width(), full.Width() + 2 * kDialogBorderPixels - shift);
        for (const ControlTemplate& control : layout.controls) {
            const CRect placed = DialogUnitsToPixels(control.rect);
            const CRect& now = user.window(control.id)->GetPixelRect();
            EXPECT_EQ(now.left, placed.left - shift) << control.id;
            EXPECT_EQ(now.top, placed.top) << control.id;
            EXPECT_EQ(now.Width(), placed.Width()) << control.id;
        }
        user.escape();
    });
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
}

}  // namespace
