#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/framework/accelerator.h"
#include "tests/plugin/setup_dialog_story.h"

// Show changes (Ctrl+D and the context menu) on the demo project: a summary of what OK
// would change and a unified diff of each file against the disk, in a read-only window.

namespace {

namespace fs = std::filesystem;

class ShowChanges : public TempDirTest {
  protected:
    void SetUp() override {
        toolkit.answerEveryOtherMessageBox(IDOK);
        fs::copy(PROPFLOW_DEMO_PROJECT, demo, fs::copy_options::recursive);
    }

    // Runs the setup dialog on the demo with `script`; answers its result.
    int run(HeadlessToolkit::DialogScript script) {
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, std::move(script));
        const PropertiesOutcome outcome = runOnProperties(work.string());
        EXPECT_TRUE(outcome.called) << outcome.error;
        EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
        return outcome.result;
    }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The lines of the last window, with the marked ones as "+ ..." and "- ...".
    std::vector<std::string> shownLines() const {
        std::vector<std::string> lines;
        for (const TextWindowLine& line : toolkit.textWindows().back().lines) {
            const char* mark = line.kind == TextLineKind::Added     ? "added: "
                               : line.kind == TextLineKind::Removed ? "removed: "
                                                                    : "";
            lines.push_back(mark + line.text);
        }
        return lines;
    }

    HeadlessToolkit toolkit;
    fs::path demo = temp.path() / "demo";
    fs::path work = demo / "worklib" / "cpu_board" / "physical";
};

TEST_F(ShowChanges, BeforeTheFirstOkTheWholeExtractFileIsNewAndNothingIsWritten) {
    const std::string table = read(demo / "tqxsetup" / "propflow.txt");
    EXPECT_EQ(run([](ScriptedDialog& dialog) {
                  EXPECT_TRUE(dialog.pressKey('D', FCONTROL));
                  dialog.press(IDC_SETUP_CANCEL);
              }),
              0);
    ASSERT_EQ(toolkit.textWindows().size(), 1u);
    EXPECT_EQ(toolkit.textWindows()[0].caption, "Show changes");
    const std::vector<std::string> lines = shownLines();
    // The demo's table is as OK writes it; the extract file is all new.
    EXPECT_EQ(lines.at(2), "tqxsetup/propflow.txt: no changes");
    EXPECT_EQ(lines.at(4), "--- zodID.txt (on disk)");
    EXPECT_EQ(lines.at(5), "+++ zodID.txt (after OK)");
    EXPECT_EQ(lines.at(0),
              "0 properties added, 0 removed, 0 changed; zodID.txt: 87 lines added, 0 removed");
    EXPECT_EQ(lines.at(6), "@@ -0,0 +1,87 @@");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "added: +   PIN_PIN_SWAP_GROUP"), lines.end());
    EXPECT_EQ(read(demo / "tqxsetup" / "propflow.txt"), table);
    EXPECT_FALSE(fs::exists(work / "zodID.txt"));
}

TEST_F(ShowChanges, SummaryAndDiffOfEditsAfterAnOk) {
    EXPECT_EQ(run([](ScriptedDialog& dialog) { dialog.press(IDC_SETUP_OK); }), 1);
    EXPECT_EQ(run([&](ScriptedDialog& dialog) {
                  ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
                  // Rows: the transferring entries first (PIN_SWAP_GROUP, ROOM, COST,
                  // MAX_VIA_COUNT, MIN_LINE_WIDTH), then the others.
                  ASSERT_EQ(grid.get()->ReadValue(4, 1), "COST");
                  grid.toggle(4, 5);  // COST no longer transfers
                  ASSERT_EQ(grid.get()->ReadValue(10, 1), "VALUE");
                  grid.click(10, 1);
                  dialog.press(IDC_DELETE);
                  dialog.press(IDC_ADD);  // below row 9, where the current cell went
                  EXPECT_TRUE(grid.edit(10, 1, "new_prop"));
                  grid.toggle(10, 5);
                  toolkit.chooseMenuCommand(ID_SHOW_CHANGES);
                  grid.rightClick(2, 1);
                  toolkit.answerMessageBox(IDYES);  // after the Delete, Cancel asks
                  dialog.press(IDC_SETUP_CANCEL);
              }),
              0);
    const std::vector<std::string> lines = shownLines();
    EXPECT_EQ(lines.at(0),
              "1 property added, 1 removed, 1 changed; zodID.txt: 1 line added, 1 removed");
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("--- tqxsetup/propflow.txt (on disk)"));
    EXPECT_TRUE(has("+++ tqxsetup/propflow.txt (after OK)"));
    EXPECT_TRUE(has("added: +NEW_PROP!4!1!1!1!0!0!"));
    EXPECT_TRUE(has("removed: -COST!1!1!1!1!0!0!"));
    EXPECT_TRUE(has("added: +COST!1!1!1!0!0!0!"));
    EXPECT_TRUE(has("removed: -VALUE!1!1!1!0!0!0!"));
    EXPECT_TRUE(has("added: +   PIN_NEW_PROP"));
    EXPECT_TRUE(has("removed: -   COMP_COST"));
    // Every added or removed line is marked; the file headers are not.
    for (const std::string& line : lines) {
        if (line.starts_with("--- ") || line.starts_with("+++ ")) continue;
        EXPECT_FALSE(line.starts_with("+") || line.starts_with("-")) << "unmarked: " << line;
    }
}

}  // namespace
