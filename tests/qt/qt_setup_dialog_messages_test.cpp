/*
 * Writes a table with one unreadable row, opens the properties dialog through the module and
 * answers two modal windows in turn. The answers are set up before runOnProperties, which does not
 * return until the dialog has ended. The second wait is started from inside the first answer, so
 * the order of the windows is checked as well as the text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include <string>

#include "platform/framework/win_app.h"
#include "platform/toolkit/qt/qt_toolkit.h"
#include "qt_test_support.h"
#include "tests/plugin/module_session.h"

// The module's Property Flow Setup dialog on the Qt toolkit, offscreen, where the user
// sees a message: the warning about a damaged table comes once, on top, as it opens.

namespace {

using qt_test::clickButton;
using qt_test::whenModalOpens;

TEST(QtSetupDialogMessages, ADamagedTableIsToldInOneWarningBeforeTheDialogIsUsed) {
    CWinApp application("Qt Module Test Host");
    QtToolkit toolkit;
    SetToolkit(&toolkit);
    TempDir temp;
    TestProject project(temp);
    project.writeTable(std::string(kTableHeader) + "GOOD!4!1!1!1!0!0!\nBROKEN\n");

    QString warning;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool dialogSeen = false;
    whenModalOpens(nullptr, [&](QWidget& first) {
        auto* box = qobject_cast<QMessageBox*>(&first);
        ASSERT_NE(box, nullptr) << "the warning comes first";
        warning = box->text();
        icon = box->icon();
        // The answered box is handed to the next wait as the window to look past, so that wait is
        // about a different window.
        QWidget* closed = box;
        EXPECT_TRUE(clickButton(*box, "OK"));
        whenModalOpens(closed, [&](QWidget& dialog) {
            dialogSeen = qobject_cast<QMessageBox*>(&dialog) == nullptr;
            EXPECT_EQ(dialog.windowTitle(), "Property Flow Setup");
            EXPECT_TRUE(clickButton(dialog, "Cancel"));
        });
    });
    const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
    SetToolkit(nullptr);

    EXPECT_EQ(outcome.result, 0) << outcome.error;
    EXPECT_TRUE(dialogSeen) << "no second message box";
    EXPECT_EQ(warning.toStdString(), "1 line of the property table cannot be read:\n    " +
                                         project.tablePath.string() +
                                         "\nline 3\n\nIt will not be saved.");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

}  // namespace
