#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <string>

#include "platform/framework/win_app.h"
#include "platform/toolkit/qt/qt_toolkit.h"
#include "tests/plugin/module_session.h"

// The module's Property Flow Setup dialog on the Qt toolkit, offscreen, where the user
// sees a message: the warning about a damaged table comes once, on top, as it opens.

namespace {

// Runs `answer` on the next visible modal window other than `below`.
void whenModalOpens(QWidget* below, std::function<void(QWidget&)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, below, answer = std::move(answer)] {
        QWidget* top = QApplication::activeModalWidget();
        if (top == nullptr || top == below || !top->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        answer(*top);
    });
    poll->start(10);
}

void click(QWidget& window, const QString& text) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == text && button->isVisible()) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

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
        QWidget* closed = box;
        click(*box, "OK");
        whenModalOpens(closed, [&](QWidget& dialog) {
            dialogSeen = qobject_cast<QMessageBox*>(&dialog) == nullptr;
            EXPECT_EQ(dialog.windowTitle(), "Property Flow Setup");
            click(dialog, "Cancel");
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
