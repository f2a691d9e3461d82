#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/framework/win_app.h"
#include "platform/toolkit/qt/grid_view.h"
#include "platform/toolkit/qt/qt_toolkit.h"
#include "platform/toolkit/qt/text_window.h"
#include "tests/plugin/module_session.h"

// The module's Property Flow Setup dialog on the Qt toolkit, offscreen, driven by the
// real keys: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, Ctrl+C, Ctrl+V and Ctrl+D.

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

void clickCell(GridView& view, ROWCOL row, ROWCOL col) {
    const QPoint centre = view.cellRect(row, col).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.viewport()->mapFrom(&view, centre));
}

void key(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(&target, key, modifiers);
}

TEST(QtSetupDialogHistory, TheKeysUndoRedoCopyPasteAndShowTheChanges) {
    CWinApp application("Qt Module Test Host");
    QtToolkit toolkit;
    SetToolkit(&toolkit);
    TempDir temp;
    TestProject project(temp);
    project.writeTable(std::string(kTableHeader) + "ALPHA!4!1!1!0!0!0!\n");

    std::string copied;
    std::string filterAfterUndo;
    bool screenshotSaved = false;
    std::vector<std::string> values;
    QString summary;
    QColor addedBackground;
    whenModalOpens(nullptr, [&](QWidget& dialog) {
        auto* view = dialog.findChild<GridView*>();
        ASSERT_NE(view, nullptr);
        CGXGridWnd& grid = view->grid();
        clickCell(*view, 2, 4);  // Vantrel of ALPHA: unticked, Transfer disabled
        values.push_back(grid.ReadValue(2, 4) + (grid.ReadStyle(2, 5).GetEnabled() ? "e" : "d"));
        key(*view, Qt::Key_Z);
        values.push_back(grid.ReadValue(2, 4) + (grid.ReadStyle(2, 5).GetEnabled() ? "e" : "d"));
        key(*view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        values.push_back(grid.ReadValue(2, 4));
        key(*view, Qt::Key_Z);
        key(*view, Qt::Key_Y);
        values.push_back(grid.ReadValue(2, 4));
        key(*view, Qt::Key_Z);

        key(*view, Qt::Key_C);
        copied = QGuiApplication::clipboard()->text().toStdString();
        QGuiApplication::clipboard()->setText("PASTED\tNet\t1\t1\t1\n");
        key(*view, Qt::Key_V);
        values.push_back(grid.ReadValue(3, 1));

        whenModalOpens(&dialog, [&](QWidget& window) {
            auto* text = qobject_cast<TextWindow*>(&window);
            ASSERT_NE(text, nullptr) << "Ctrl+D opens the read-only text window";
            EXPECT_TRUE(text->view().isReadOnly());
            const QTextDocument& document = *text->view().document();
            summary = document.firstBlock().text();
            for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
                if (block.text() == "+PASTED!3!1!1!1!0!0!") {
                    addedBackground = block.blockFormat().background().color();
                }
            }
            // For a look at the colours: the window as the user sees it.
            screenshotSaved =
                text->grab().save(QStringLiteral(PROPFLOW_TEST_ARTIFACT_DIR "/show_changes.png"));
            key(text->view(), Qt::Key_Escape, Qt::NoModifier);
        });
        key(*view, Qt::Key_D);
        EXPECT_FALSE(summary.isEmpty()) << "the window closed on Esc and the dialog goes on";

        // In the Name filter, Ctrl+Z is the field's own: the paste stays.
        QLineEdit* nameFilter = nullptr;
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            if (field->text() == "*") nameFilter = field;
        }
        ASSERT_NE(nameFilter, nullptr);
        nameFilter->setFocus();
        nameFilter->end(false);
        QTest::keyClicks(nameFilter, "X");
        key(*nameFilter, Qt::Key_Z);
        filterAfterUndo = nameFilter->text().toStdString();
        values.push_back(grid.ReadValue(3, 1));
        click(dialog, "OK");
    });
    const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
    SetToolkit(nullptr);

    EXPECT_EQ(outcome.result, 1) << outcome.error;
    EXPECT_EQ(values, (std::vector<std::string>{"0d", "1e", "0", "0", "PASTED", "PASTED"}));
    EXPECT_EQ(filterAfterUndo, "*");
    EXPECT_EQ(copied, "Name\tOwner\tDrafton\tVantrel\tTransfer\nALPHA\tPin\t1\t1\t0\n");
    // No zodID.txt on disk yet: all of it is new.
    EXPECT_TRUE(summary.startsWith("1 property added, 0 removed, 0 changed; zodID.txt: "))
        << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(" lines added, 0 removed")) << summary.toStdString();
    EXPECT_TRUE(screenshotSaved);
    EXPECT_TRUE(addedBackground.isValid());
    EXPECT_GT(addedBackground.green(), addedBackground.red()) << "added lines are green";
    EXPECT_EQ(project.readTable(),
              std::string(kTableHeader) + "ALPHA!4!1!1!0!0!0!\nPASTED!3!1!1!1!0!0!\n");
}

// In the Name filter, Ctrl+D opens the changes window too: the field has no use for it
// on the platform, though Qt's line edit deletes a character with it under X11's key
// bindings (run this test with QT_QPA_PLATFORM=xcb to see that case). The field keeps
// its text.
TEST(QtSetupDialogHistory, CtrlDInATextFieldShowsTheChanges) {
    CWinApp application("Qt Module Test Host");
    QtToolkit toolkit;
    SetToolkit(&toolkit);
    TempDir temp;
    TestProject project(temp);
    project.writeTable(std::string(kTableHeader) + "ALPHA!4!1!1!0!0!0!\n");

    bool windowOpened = false;
    QString filterAfter;
    whenModalOpens(nullptr, [&](QWidget& dialog) {
        QLineEdit* nameFilter = nullptr;
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            if (field->text() == "*") nameFilter = field;
        }
        ASSERT_NE(nameFilter, nullptr);
        nameFilter->setFocus();
        nameFilter->home(false);  // a deleting Ctrl+D would take the "*" after the cursor
        whenModalOpens(&dialog, [&](QWidget& window) {
            windowOpened = qobject_cast<TextWindow*>(&window) != nullptr;
            key(window, Qt::Key_Escape, Qt::NoModifier);
        });
        key(*nameFilter, Qt::Key_D);
        filterAfter = nameFilter->text();
        click(dialog, "Cancel");
    });
    const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
    SetToolkit(nullptr);

    EXPECT_EQ(outcome.result, 0) << outcome.error;
    EXPECT_TRUE(windowOpened);
    EXPECT_EQ(filterAfter, "*");
}

}  // namespace
