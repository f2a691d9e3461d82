#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"
#include "tests/plugin/module_session.h"

// OK writes zodID.txt into the work directory and then propflow.txt into the project,
// asking "Continue ?" for a file it cannot write; Cancel writes nothing.

namespace {

const std::string kTable = std::string(kTableHeader) +
                           "NET_WIDTH!3!1!1!1!0!0!\n"
                           "COST!1!1!1!0!0!0!\n"
                           "SWAP!4!1!1!1!0!0!\n";
// The writer's order is Pin, Function, Comp, Net.
const std::string kSavedTable = std::string(kTableHeader) +
                                "SWAP!4!1!1!1!0!0!\n"
                                "COST!1!1!1!0!0!0!\n"
                                "NET_WIDTH!3!1!1!1!0!0!\n";

std::string cannotWrite(const std::filesystem::path& path) {
    return "Cannot write file:\n    " + path.string() + "\n\nContinue ?";
}

class SetupDialogClosing : public TempDirTest {
  protected:
    void SetUp() override { project.writeTable(kTable); }

    // Opens the dialog, presses OK (again after each No), and answers the questions.
    int pressOk(std::vector<int> answers, int presses = 1) {
        for (int answer : answers) {
            toolkit.answerMessageBox(answer);
        }
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [presses](ScriptedDialog& dialog) {
            for (int i = 0; i < presses && !dialog.dialog().IsEnded(); ++i) {
                dialog.press(IDC_SETUP_OK);
            }
            if (!dialog.dialog().IsEnded()) {
                dialog.press(IDC_SETUP_CANCEL);
            }
        });
        const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
        EXPECT_TRUE(outcome.called) << outcome.error;
        EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
        return outcome.result;
    }

    std::vector<std::string> questions() const {
        std::vector<std::string> texts;
        for (const ShownMessageBox& box : toolkit.messageBoxes()) {
            EXPECT_EQ(box.buttons(), MB_YESNO);
            EXPECT_EQ(box.icon(), 0u);
            texts.push_back(box.text);
        }
        return texts;
    }

    HeadlessToolkit toolkit;
    TestProject project{temp};
};

TEST_F(SetupDialogClosing, OkWritesBothFilesFromTheModel) {
    EXPECT_EQ(pressOk({}), 1);
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(project.readTable(), kSavedTable);
    const std::string extract = project.readExtractFile();
    EXPECT_NE(extract.find("LOGICAL_PIN\n"), std::string::npos);
    EXPECT_NE(extract.find("   PIN_SWAP\n"), std::string::npos);
    EXPECT_NE(extract.find("   NET_NET_WIDTH\n"), std::string::npos);
    // COST does not transfer.
    EXPECT_EQ(extract.find("COMP_COST"), std::string::npos);
}

TEST_F(SetupDialogClosing, ReadOnlyExtractFileAsksAndNoKeepsTheDialogOpen) {
    const std::string oldExtract = "old extract\n";
    { std::ofstream(project.extractPath) << oldExtract; }
    chmod(project.extractPath.c_str(), 0444);

    // No, then OK again and Yes: the table is saved, the extract file is left alone.
    EXPECT_EQ(pressOk({IDNO, IDYES}, 2), 1);
    // The path as the file system takes it, not as the module joined it.
    const std::string question = cannotWrite(project.extractPath);
    EXPECT_EQ(questions(), (std::vector<std::string>{question, question}));
    EXPECT_EQ(project.readExtractFile(), oldExtract);
    EXPECT_EQ(project.readTable(), kSavedTable);
}

TEST_F(SetupDialogClosing, UnwritableTableAfterTheExtractFileWasWritten) {
    chmod(project.tablePath.c_str(), 0444);

    EXPECT_EQ(pressOk({IDNO}), 0);
    // Resolved: no "\..\..\..\" of the project directory's derivation.
    EXPECT_EQ(questions(), std::vector<std::string>{cannotWrite(project.tablePath)});
    // The extract file was written before the question; the table is untouched.
    EXPECT_NE(project.readExtractFile().find("END\n"), std::string::npos);
    EXPECT_EQ(project.readTable(), kTable);
}

TEST_F(SetupDialogClosing, BothFilesUnwritableAndYesToBoth) {
    { std::ofstream(project.extractPath) << "x"; }
    chmod(project.extractPath.c_str(), 0444);
    chmod(project.tablePath.c_str(), 0444);

    EXPECT_EQ(pressOk({IDYES, IDYES}), 1);
    EXPECT_EQ(questions().size(), 2u);
    EXPECT_EQ(project.readExtractFile(), "x");
    EXPECT_EQ(project.readTable(), kTable);
}

}  // namespace
