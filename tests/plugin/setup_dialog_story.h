#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"
#include "tests/plugin/grid_rows.h"
#include "tests/plugin/module_session.h"

// One run of the Property Flow Setup dialog through the loaded module, told as the
// user's story: the project's table, what the user does when the dialog opens, and what
// was shown and saved. Every message box the story meets is answered OK unless the test
// queues another answer; a Yes/No question without one is a failure of the story.
class SetupDialogStory : public TempDirTest {
  protected:
    void SetUp() override { toolkit.answerEveryOtherMessageBox(IDOK); }

    // Writes `table` as the project's propflow.txt, opens the dialog and runs `script`
    // in it; answers the dialog's result. The story must go as scripted.
    int run(const std::string& table, HeadlessToolkit::DialogScript script) {
        project.writeTable(table);
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, std::move(script));
        const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
        EXPECT_TRUE(outcome.called) << outcome.error;
        EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
        return outcome.result;
    }

    // Runs `script`, then presses OK; answers the saved propflow.txt.
    std::string saveAfter(const std::string& table,
                          const std::function<void(ScriptedDialog&, ScriptedGrid&)>& script) {
        EXPECT_EQ(run(table,
                      [&](ScriptedDialog& dialog) {
                          ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
                          script(dialog, grid);
                          dialog.press(IDC_SETUP_OK);
                      }),
                  1);
        return project.readTable();
    }

    // The texts of the message boxes shown so far; each must be a warning with OK.
    std::vector<std::string> warnings() const {
        std::vector<std::string> texts;
        for (const ShownMessageBox& box : toolkit.messageBoxes()) {
            EXPECT_EQ(box.buttons(), MB_OK) << box.text;
            EXPECT_EQ(box.icon(), MB_ICONEXCLAMATION) << box.text;
            texts.push_back(box.text);
        }
        return texts;
    }

    HeadlessToolkit toolkit;
    TestProject project{temp};
};

// A table of the given data lines.
inline std::string tableOf(std::initializer_list<const char*> lines) {
    std::string table = kTableHeader;
    for (const char* line : lines) table += std::string(line) + "\n";
    return table;
}

// The names of the data rows, top to bottom.
inline std::vector<std::string> shownNames(const CGXGridWnd& grid) {
    std::vector<std::string> names;
    for (const ShownRow& row : shownRows(grid)) names.push_back(row.name);
    return names;
}
