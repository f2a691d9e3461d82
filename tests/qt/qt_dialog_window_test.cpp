/*
 * Drives real Qt windows with simulated keys and clicks and checks that the framework's dialog
 * objects and the widgets standing for their controls stay in step. A test typically builds a
 * TestDialog, runs it with runWithScript and acts on its DialogWindow inside the script. Where an
 * action opens a further modal window, whenModalOpens is set up first, because the opening call
 * does not return until that window closes. Results are gathered in variables outside the callback
 * and checked once the nested window is gone, or after the dialog has ended.
 */
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolTip>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "platform/toolkit/qt/elided_label.h"
#include "platform/toolkit/qt/group_frame.h"

#include <filesystem>

#include "platform/framework/menu.h"
#include "platform/toolkit/qt/control_peer.h"
#include "platform/toolkit/qt/help_window.h"
#include "qt_test_support.h"

namespace {

using namespace qt_test;

// Goes from control id to framework window to Qt widget. The result is null when the dialog has no
// such control and also when its widget is of another class, so a check for null tests the
// widget's type as well.
template <class Widget>
Widget* widgetOf(DialogWindow& window, int id) {
    const CWnd* child = window.dialog().GetDlgItem(id);
    return child != nullptr ? qobject_cast<Widget*>(window.widgetOf(*child)) : nullptr;
}

TEST(QtDialogWindow, PlacesControlsFromDialogUnitsInTemplateTabOrder) {
    TestDialog dialog;
    runWithScript(dialog, [&](DialogWindow& window) {
        EXPECT_EQ(window.windowTitle(), "Qt Toolkit Test");
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(window.size(), QSize(client.Width(), client.Height()));
        auto* name = widgetOf<QLineEdit>(window, kNameEdit);
        ASSERT_NE(name, nullptr);
        // The expected place is converted at run time and not written in pixels, because the size
        // of a dialog unit depends on the dialog's font.
        const CRect expected = DialogUnitsToPixels(DialogUnitRect{32, 6, 70, 14});
        EXPECT_EQ(name->geometry(),
                  QRect(expected.left, expected.top, expected.Width(), expected.Height()));
        // Tab goes through the tab stops in template order.
        auto* owner = widgetOf<QComboBox>(window, kOwnerCombo);
        auto* apply = widgetOf<QPushButton>(window, kApplyButton);
        EXPECT_EQ(name->nextInFocusChain(), owner);
        EXPECT_TRUE(apply->isDefault());
        EXPECT_EQ(widgetOf<QPushButton>(window, kBrowseButton)->text(), "&Browse...");
        // The group box lies behind the radio buttons it frames and takes no clicks.
        auto* group = widgetOf<GroupFrame>(window, kGroupBox);
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Asks which child is found at the centre of the second radio button. It must be the
        // button and not the frame around it.
        EXPECT_EQ(window.childAt(widgetOf<QRadioButton>(window, kSecondRadio)->geometry().center()),
                  widgetOf<QRadioButton>(window, kSecondRadio));
        // A label's mnemonic leads to the next control that takes the focus.
        QLabel* nameLabel = nullptr;
        // The label is looked up by its text, in which the ampersand marks the mnemonic N used
        // below.
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == "&Name:") nameLabel = label;
        }
        ASSERT_NE(nameLabel, nullptr);
        EXPECT_EQ(nameLabel->buddy(), name);
        // The focus is moved away first; if the name field already had it, Alt+N would prove
        // nothing.
        owner->setFocus();
        QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(name->hasFocus());
        // The sorted combo box shows the items in the framework's order.
        QStringList items;
        for (int i = 0; i < owner->count(); ++i) items << owner->itemText(i);
        EXPECT_EQ(items, (QStringList{"Comp", "Net", "Pin"}));
    });
}

TEST(QtDialogWindow, TypedTextReachesTheWindowAndEnterPressesTheDefaultButton) {
    TestDialog dialog;
    runWithScript(dialog, [&](DialogWindow& window) {
        auto* name = widgetOf<QLineEdit>(window, kNameEdit);
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, "cost");
        // Read from the framework's window and not from the widget, to show that each typed
        // character was passed on.
        EXPECT_EQ(dialog.GetDlgItem(kNameEdit)->GetWindowText(), "cost");
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(dialog.applyCount, 1);
        // The handler's upper-cased text is shown, and not taken as typing.
        EXPECT_EQ(name->text(), "COST");
        // Both sides are compared after the handler has changed the text: the widget must show it
        // and the framework's copy must agree.
        EXPECT_EQ(dialog.GetDlgItem(kNameEdit)->GetWindowText(), "COST");
        // The combo box's edit field and list reach the window too.
        auto* owner = widgetOf<QComboBox>(window, kOwnerCombo);
        // The keys go to the combo box's inner line edit, which is the widget that takes typing in
        // an editable combo box.
        QTest::keyClicks(owner->lineEdit(), "Fun");
        EXPECT_EQ(dialog.GetDlgItem(kOwnerCombo)->GetWindowText(), "Fun");
        QTest::keyClick(owner->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(dialog.applyCount, 2);
        // An editable QComboBox by default adds the typed text to its list on Enter, so a count of
        // 3 shows that this does not happen here.
        EXPECT_EQ(owner->count(), 3);  // Enter added no item
    });
}

TEST(QtDialogWindow, RadioGroupFollowsTheFrameworkAndCodeChangesSendNoCommand) {
    TestDialog dialog;
    runWithScript(dialog, [&](DialogWindow& window) {
        auto* one = widgetOf<QRadioButton>(window, kFirstRadio);
        auto* two = widgetOf<QRadioButton>(window, kSecondRadio);
        QTest::mouseClick(one, Qt::LeftButton);
        QTest::mouseClick(two, Qt::LeftButton);
        // One command for each click, two in all. The count serves as the baseline for the change
        // made by code further down.
        EXPECT_EQ(dialog.radioCommands, 2);
        EXPECT_EQ(dialog.GetCheckedRadioButton(kFirstRadio, kSecondRadio), kSecondRadio);
        EXPECT_FALSE(one->isChecked());
        EXPECT_TRUE(two->isChecked());
        // The arguments are the first and last button of the group and then the one to check. The
        // widgets must follow, and the count must stay at 2, or a handler would take the program's
        // own change for a click.
        dialog.CheckRadioButton(kFirstRadio, kSecondRadio, kFirstRadio);
        EXPECT_TRUE(one->isChecked());
        EXPECT_FALSE(two->isChecked());
        EXPECT_EQ(dialog.radioCommands, 2);
        // A disabled button shows disabled and ignores the user.
        dialog.GetDlgItem(kApplyButton)->EnableWindow(false);
        auto* apply = widgetOf<QPushButton>(window, kApplyButton);
        EXPECT_FALSE(apply->isEnabled());
        // The click is sent to the disabled widget on purpose; the count of 0 shows that it never
        // reaches the handler.
        QTest::mouseClick(apply, Qt::LeftButton);
        EXPECT_EQ(dialog.applyCount, 0);
    });
}

// Esc and the close box ask the dialog's OnCancel, which ends it.
TEST(QtDialogWindow, EscAndTheCloseBoxReachOnCancel) {
    // Both actions must take the same way out, so the checks are shared and only the trigger
    // differs.
    const std::pair<const char*, std::function<void(DialogWindow&)>> cases[] = {
        {"Esc", [](DialogWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"close box", [](DialogWindow& window) { window.close(); }},
    };
    for (const auto& [probe, action] : cases) {
        TestDialog dialog;
        bool endedByAction = false;
        const int result = runWithScript(dialog, [&](DialogWindow& window) {
            action(window);
            // Read right after the action, while the script still runs. After runWithScript has
            // returned, the dialog is over in any case and this could not be told apart.
            endedByAction = dialog.IsEnded();
        });
        EXPECT_TRUE(endedByAction) << probe;
        EXPECT_EQ(dialog.cancelCount, 1) << probe;
        EXPECT_EQ(result, IDCANCEL) << probe;
    }
}

// A message box shows the caption, text, icon and buttons given, and answers the button
// the user clicked.
TEST(QtDialogWindow, MessageBoxesAnswerTheClickedButton) {
    struct BoxCase {
        const char* probe;
        unsigned type;
        QString click;
        int answer;
        QMessageBox::Icon icon;
        int buttons;
    };
    const BoxCase cases[] = {
        {"Yes/No, no icon, No", MB_YESNO, "No", IDNO, QMessageBox::NoIcon, 2},
        {"Yes/No, Yes", MB_YESNO, "Yes", IDYES, QMessageBox::NoIcon, 2},
        {"warning with OK", MB_OK | MB_ICONEXCLAMATION, "OK", IDOK, QMessageBox::Warning, 1},
    };
    for (const BoxCase& c : cases) {
        TestDialog dialog;
        runWithScript(dialog, [&](DialogWindow& window) {
            QString caption;
            QString text;
            // Critical is expected by none of the cases, so a box that never appears cannot pass
            // by accident.
            QMessageBox::Icon icon = QMessageBox::Critical;
            int buttons = 0;
            // Has to come before the call to MessageBox, which waits for an answer and would
            // otherwise never get one.
            whenModalOpens(&window, [&](QWidget& top) {
                auto* box = qobject_cast<QMessageBox*>(&top);
                // A window of another kind is closed so that the waiting call can return; the test
                // then fails on the values left unset instead of hanging.
                if (box == nullptr) {
                    top.close();
                    return;
                }
                caption = box->windowTitle();
                text = box->text();
                icon = box->icon();
                buttons = static_cast<int>(box->buttons().size());
                EXPECT_TRUE(clickButton(*box, c.click)) << c.probe;
            });
            // The caption is passed as null, and the box is then expected to carry the
            // application's name.
            const int answer =
                dialog.MessageBox("Cannot write file:\n    C:\\x\n\nContinue ?", nullptr, c.type);
            EXPECT_EQ(answer, c.answer) << c.probe;
            EXPECT_EQ(caption, kAppName) << c.probe;
            EXPECT_EQ(text, "Cannot write file:\n    C:\\x\n\nContinue ?") << c.probe;
            EXPECT_EQ(icon, c.icon) << c.probe;
            EXPECT_EQ(buttons, c.buttons) << c.probe;
        });
    }
}

// The Explorer-style file dialog starts in the given directory with the given filter and
// answers the file the user picked; Cancel answers IDCANCEL.
TEST(QtDialogWindow, ExplorerFileDialogIsAnsweredByClicks) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    for (const char* name : {"zodID.txt", "notes.txt", "design.dat"}) {
        QFile file(directory.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // One round picks a file and the other cancels, each with a fresh dialog so that no result is
    // carried over.
    for (const bool confirm : {true, false}) {
        TestDialog dialog;
        dialog.browseStartDirectory = directory.path().toStdString();
        runWithScript(dialog, [&](DialogWindow& window) {
            // Filled while the file dialog is open and checked after it has closed, when the
            // dialog object itself should no longer be used.
            QStringList filters;
            QString shownDirectory;
            whenModalOpens(&window, [&](QWidget& top) {
                auto* chooser = qobject_cast<QFileDialog*>(&top);
                if (chooser == nullptr) {
                    top.close();
                    return;
                }
                filters = chooser->nameFilters();
                shownDirectory = chooser->directory().absolutePath();
                if (!confirm) {
                    EXPECT_TRUE(clickButton(*chooser, "Cancel"));
                    return;
                }
                // The name is that of the line edit inside Qt's own file dialog. A native dialog
                // of the desktop would have no such child, so the test relies on Qt's version
                // being used.
                auto* nameField = chooser->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(nameField, nullptr);
                // Typing adds to what is already in the field, so any suggested name is removed
                // first.
                nameField->clear();
                QTest::keyClicks(nameField, "zodID.txt");
                EXPECT_TRUE(clickButton(*chooser, "Open"));
            });
            // Does not return until the callback above has closed the file dialog, which is why
            // the checks can follow directly.
            QTest::mouseClick(widgetOf<QPushButton>(window, kBrowseButton), Qt::LeftButton);
            EXPECT_EQ(filters, QStringList{"zodID Files (*.txt)"});
            EXPECT_EQ(shownDirectory, QDir(directory.path()).absolutePath());
        });
        if (confirm) {
            EXPECT_EQ(dialog.browseResult, IDOK);
            EXPECT_EQ(dialog.browsedPath, directory.filePath("zodID.txt").toStdString());
        } else {
            // Cancel must leave the path untouched as well as answer IDCANCEL, so that a caller
            // cannot pick up a half-made choice.
            EXPECT_EQ(dialog.browseResult, IDCANCEL);
            EXPECT_TRUE(dialog.browsedPath.empty());
        }
    }
}

// The directory chooser shows only its directory list, the label and the buttons; the
// answer is the directory last opened there, and the current directory comes back after.
TEST(QtDialogWindow, DirectoryChooserAnswersTheDirectoryLastOpened) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    ASSERT_TRUE(QDir(directory.path()).mkpath("alpha/inner"));
    ASSERT_TRUE(QDir(directory.path()).mkpath("beta"));
    // The current directory belongs to the whole process, so a chooser that left it changed would
    // affect code far from this dialog; the last line of the test compares it again.
    const std::string before = std::filesystem::current_path().string();
    TestDialog dialog;
    dialog.directoryStart = directory.path().toStdString();
    runWithScript(dialog, [&](DialogWindow& window) {
        QString caption;
        QString label;
        QString pathLabel;
        QString pathShown;
        // Both flags start as true so that a chooser that never opens fails the checks for hidden
        // controls.
        bool fileListShown = true;
        bool nameFieldShown = true;
        whenModalOpens(&window, [&](QWidget& top) {
            // Unlike the Explorer-style dialog, this chooser is a DialogWindow with framework
            // controls, so its parts are reached by control id.
            auto* chooser = qobject_cast<DialogWindow*>(&top);
            if (chooser == nullptr) {
                top.close();
                return;
            }
            caption = chooser->windowTitle();
            CWnd& chooserDialog = chooser->dialog();
            if (const CWnd* unnumbered = chooserDialog.GetDlgItem(-1)) {
                if (auto* shown = qobject_cast<QLabel*>(chooser->widgetOf(*unnumbered))) {
                    // A hidden label counts as empty text, so the comparison below covers
                    // visibility and wording together.
                    label = shown->isVisible() ? shown->text() : QString();
                }
            }
            // The unused controls are expected to exist and be hidden, not to be missing: the
            // result of GetDlgItem is dereferenced here without a check.
            fileListShown = chooser->widgetOf(*chooserDialog.GetDlgItem(lst1))->isVisible();
            nameFieldShown = chooser->widgetOf(*chooserDialog.GetDlgItem(edt1))->isVisible();
            auto* directories =
                qobject_cast<QListWidget*>(chooser->widgetOf(*chooserDialog.GetDlgItem(lst2)));
            ASSERT_NE(directories, nullptr);
            ASSERT_TRUE(directories->isVisible());
            // Open "alpha", then "inner", then ".." back up: "alpha" is the answer. A
            // directory that is only highlighted is not.
            for (const char* name : {"alpha", "inner", ".."}) {
                // Looked up anew each round, because opening a directory refills the list and
                // items found earlier are no longer valid.
                const auto found = directories->findItems(name, Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1) << name;
                directories->doItemsLayout();  // lists lay their items out lazily
                // The position is taken after the layout has been brought up to date; before that,
                // the rectangle could be empty and the click would miss.
                const QPoint at = directories->visualItemRect(found.first()).center();
                // A click and then a double click, as a user's mouse would send them; the double
                // click is what opens the directory.
                QTest::mouseClick(directories->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(directories->viewport(), Qt::LeftButton, {}, at);
                // Lets work that was queued by the double click finish before the next name is
                // searched for.
                QCoreApplication::processEvents();
            }
            const auto beta = directories->findItems("beta", Qt::MatchExactly);
            ASSERT_EQ(beta.size(), 0);  // the list now shows alpha's contents
            const auto inner = directories->findItems("inner", Qt::MatchExactly);
            ASSERT_EQ(inner.size(), 1);
            directories->doItemsLayout();
            // "inner" is highlighted but not opened, so the state before OK is: alpha open, inner
            // selected. The answer checked below must be alpha and not alpha/inner.
            QTest::mouseClick(directories->viewport(), Qt::LeftButton, {},
                              directories->visualItemRect(inner.first()).center());
            // The current-directory label holds the whole path, shown elided in the middle
            // when it does not fit.
            auto* path =
                qobject_cast<ElidedLabel*>(chooser->widgetOf(*chooserDialog.GetDlgItem(stc1)));
            ASSERT_NE(path, nullptr);
            pathLabel = path->text();
            // Kept apart from the full text, because the label may show a shortened form while
            // still holding the whole path.
            pathShown = path->shownText();
            EXPECT_TRUE(clickButton(*chooser, "OK"));
        });
        QTest::mouseClick(widgetOf<QPushButton>(window, kDirectoryButton), Qt::LeftButton);
        EXPECT_EQ(caption, "Choose Directory");
        EXPECT_EQ(label, "Directory Name");
        EXPECT_FALSE(fileListShown);
        EXPECT_FALSE(nameFieldShown);
        EXPECT_EQ(pathLabel, QDir(directory.path()).filePath("alpha"));
        // Whether the path fits depends on the length of the temporary directory's name and on the
        // font, so both forms are accepted. The shortened one must contain the ellipsis and still
        // end with the directory's name.
        EXPECT_TRUE(pathShown == pathLabel ||
                    (pathShown.contains(QChar(0x2026)) && pathShown.endsWith("alpha")))
            << pathShown.toStdString();
    });
    EXPECT_EQ(dialog.directoryResult, IDOK);
    // Compared as paths and not as strings, so a doubled separator makes no difference.
    EXPECT_EQ(std::filesystem::path(dialog.chosenDirectory),
              std::filesystem::path(directory.path().toStdString()) / "alpha");
    EXPECT_EQ(std::filesystem::current_path().string(), before);
}

// From the keyboard alone: Enter on a highlighted directory opens it (the chooser stays
// open and lists its contents) instead of pressing OK on the directory shown before.
TEST(QtDialogWindow, DirectoryChooserEnterOpensTheHighlightedDirectory) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    ASSERT_TRUE(QDir(directory.path()).mkpath("alpha/inner"));
    ASSERT_TRUE(QDir(directory.path()).mkpath("beta"));
    TestDialog dialog;
    dialog.directoryStart = directory.path().toStdString();
    runWithScript(dialog, [&](DialogWindow& window) {
        // Both start as false, so the test also fails if the chooser never opens.
        bool stillOpen = false;
        bool listsInner = false;
        whenModalOpens(&window, [&](QWidget& top) {
            auto* chooser = qobject_cast<DialogWindow*>(&top);
            if (chooser == nullptr) {
                top.close();
                return;
            }
            auto* directories =
                qobject_cast<QListWidget*>(chooser->widgetOf(*chooser->dialog().GetDlgItem(lst2)));
            ASSERT_NE(directories, nullptr);
            // The keys below act on the current item of the list, so the list needs the focus as
            // it would have for a user without a mouse.
            directories->setFocus();
            // "..", "alpha", "beta": Home, then Down highlights "alpha".
            QTest::keyClick(directories, Qt::Key_Home);
            QTest::keyClick(directories, Qt::Key_Down);
            ASSERT_EQ(directories->currentItem()->text(), "alpha");
            // Enter in a dialog normally presses the default button. Here the highlighted
            // directory must come first, or the chooser would close with the directory it started
            // in.
            QTest::keyClick(directories, Qt::Key_Return);
            QCoreApplication::processEvents();
            stillOpen = chooser->isVisible();
            listsInner = directories->findItems("inner", Qt::MatchExactly).size() == 1;
            // OK is pressed only if the chooser survived Enter. If it closed, the two flags report
            // the failure after the click on the directory button has returned.
            if (stillOpen) {
                EXPECT_TRUE(clickButton(*chooser, "OK"));
            }
        });
        QTest::mouseClick(widgetOf<QPushButton>(window, kDirectoryButton), Qt::LeftButton);
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(listsInner);
    });
    // The final answer comes from the explicit OK, and alpha is the answer because Enter opened it
    // before.
    EXPECT_EQ(dialog.directoryResult, IDOK);
    EXPECT_EQ(std::filesystem::path(dialog.chosenDirectory),
              std::filesystem::path(directory.path().toStdString()) / "alpha");
}

// A greyed menu item shows grey and cannot be chosen; an enabled one answers its id.
TEST(QtDialogWindow, PopupMenuAnswersOnlyEnabledItems) {
    // The last argument of AppendItem tells whether the item is enabled. Nothing here changes the
    // menu, so both rounds share it.
    CMenu menu;
    menu.AppendItem(kSelectCommand, "Select", false);
    menu.AppendItem(kDeselectCommand, "Deselect", true);
    for (const bool clickGreyFirst : {true, false}) {
        TestDialog dialog;
        runWithScript(dialog, [&](DialogWindow& window) {
            bool greyShownDisabled = false;
            whenModalOpens(&window, [&](QWidget& top) {
                auto* popup = qobject_cast<QMenu*>(&top);
                if (popup == nullptr) {
                    top.close();
                    return;
                }
                const QList<QAction*> actions = popup->actions();
                // Checks both items at once: the first must be disabled and the second enabled, so
                // a menu that greys everything fails as well.
                greyShownDisabled = !actions.value(0)->isEnabled() && actions.value(1)->isEnabled();
                if (clickGreyFirst) {
                    QTest::mouseClick(popup, Qt::LeftButton, {},
                                      popup->actionGeometry(actions.value(0)).center());
                    EXPECT_TRUE(popup->isVisible());  // a grey item does not close the menu
                    // The click on the grey item leaves the menu open, so it has to be closed
                    // another way or TrackPopupMenu would go on waiting.
                    QTest::keyClick(popup, Qt::Key_Escape);
                } else {
                    QTest::mouseClick(popup, Qt::LeftButton, {},
                                      popup->actionGeometry(actions.value(1)).center());
                }
            });
            // Called directly on the toolkit and waits until the menu is gone, so the callback
            // above must already be in place.
            const unsigned chosen = toolkit().TrackPopupMenu(menu, CPoint{40, 40}, &dialog);
            EXPECT_TRUE(greyShownDisabled);
            // 0 stands for nothing chosen, which is what Esc after the click on the grey item must
            // give.
            EXPECT_EQ(chosen, clickGreyFirst ? 0u : kDeselectCommand);
        });
    }
}

TEST(QtDialogWindow, HelpPageShowsInAWindowUsableBesideTheModalDialog) {
    TestDialog dialog;
    runWithScript(dialog, [&](DialogWindow& window) {
        // Returns while the page is still shown, unlike the modal windows in the tests above, so
        // the window can be examined without a callback.
        toolkit().showHelpPage("Property Flow Setup",
                               "<h1>Setup</h1><p>Choose the properties.</p>");
        HelpWindow* help = toolkit().helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), "Property Flow Setup");
        EXPECT_TRUE(help->pageText().contains("Choose the properties."));
        // A window of the modal dialog is not blocked by it.
        EXPECT_EQ(help->window()->parentWidget(), &window);
    });
}

// Tests ElidedLabel by itself, without a dialog. The widths are derived from the label's own font,
// so the test does not depend on which font is installed.
TEST(QtDialogWindow, ALabelTooNarrowForItsTextElidesTheMiddleAndTellsAllInItsTooltip) {
    const QString path = "/home/designer/projects/cpu_board/worklib/cpu_board/packaged";
    ElidedLabel label;
    label.setText(path);
    // Half of the width the full path needs, so the text cannot fit whatever the font.
    label.resize(label.fontMetrics().horizontalAdvance(path) / 2, 20);
    label.show();
    ASSERT_TRUE(label.isElided());
    EXPECT_TRUE(label.shownText().startsWith("/home"));
    EXPECT_TRUE(label.shownText().endsWith("packaged"));
    EXPECT_TRUE(label.shownText().contains(QChar(0x2026)));  // the ellipsis
    const auto tooltip = [&] {
        // The tooltip request is sent straight to the label instead of hovering over it, which
        // would depend on the pointer and on a delay. The event carries the same point in the
        // label's and in screen coordinates.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&label, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltip(), path);
    // Wide enough: the whole text and no tooltip of its own.
    QToolTip::hideText();
    // hideText may take the tooltip away only after a short delay. Without this wait, the last
    // check could still see the first tooltip and fail for a label that behaves correctly.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // 20 pixels more than the text needs, to leave room for any margin of the label.
    label.resize(label.fontMetrics().horizontalAdvance(path) + 20, 20);
    EXPECT_FALSE(label.isElided());
    EXPECT_EQ(label.shownText(), path);
    EXPECT_EQ(tooltip(), QString());
}

}  // namespace
