/*
 * Drives the setup dialog through whole user sessions, one or more per test. The fixture writes a
 * table of three properties, and its run() opens the dialog on it, hands the live window and grid
 * to the test's script and ends the dialog afterwards. Scripts act inside the dialog's own event
 * loop, so an answer to a nested message box or menu has to be set up before the key or click that
 * opens it. Grid rows 0 and 1 are headers: the first property is in row 2, and column 1 is its
 * name.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>

#include "platform/toolkit/qt/grid_item_delegate.h"
#include "platform/toolkit/qt/grid_table_model.h"
#include "platform/toolkit/qt/grid_view.h"
#include "platform/toolkit/qt/two_level_header_view.h"
#include "qt_test_support.h"
#include "resources/resource_ids.h"
#include "tests/plugin/module_session.h"

// The module's Property Flow Setup dialog on the Qt toolkit, worked with real key and
// mouse events as a user works it: the Tab order, keys in the grid and in the filter,
// Delete and Add from the keyboard, the focus after a message box, a drag and a right
// click, and the resizable window that remembers its size and column widths.

namespace {

using namespace qt_test;

// A, B and C land in grid rows 2, 3 and 4. The three zeros after the owner leave every box
// unticked, so a test can tell which boxes it has ticked.
const char* const kThreeRows =
    "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n"
    "A!4!0!0!0!0!0!\n"
    "B!4!0!0!0!0!0!\n"
    "C!4!0!0!0!0!0!\n";

// Holds the project and the settings file for one test. The settings file lies outside the project
// directory, so it is removed separately both before and after each test.
class QtSetupDialog : public TempDirTest {
  protected:
    // Each test starts without remembered sizes: every run keeps its own on closing.
    void SetUp() override {
        // Removing a file that does not exist is no error, so this also works when nothing was
        // remembered.
        std::filesystem::remove(settingsFile());
        project.writeTable(kThreeRows);
    }
    void TearDown() override { std::filesystem::remove(settingsFile()); }

    // XDG_CONFIG_HOME has to be set before the tests start, because the path is built directly
    // from its value.
    static std::filesystem::path settingsFile() {
        return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "propflow-setup" /
               "dialogs.ini";
    }

    // Opens the dialog on the project; `script` runs once it is shown and active. A
    // dialog the script left open is ended as by Cancel, without its question.
    int run(const std::function<void(DialogWindow&, GridView&)>& script) {
        QtToolkit& qt = toolkit();
        // runOnProperties blocks while the dialog is open, so the script is posted first and runs
        // from the dialog's event loop. Capturing by reference works because this function is
        // still waiting in that call.
        QTimer::singleShot(0, [&] {
            DialogWindow* window = qt.innermostWindow();
            if (window == nullptr) {
                ADD_FAILURE() << "the dialog did not open";
                return;
            }
            window->activateWindow();
            // Until the window is active there is no reliable focus widget, and the scripts send
            // keys to whichever widget has the focus.
            if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "the dialog is not active";
            GridView* view = gridViewOf(*window);
            if (view == nullptr) {
                ADD_FAILURE() << "no grid";
            } else {
                script(*window, *view);
            }
            // A failed ASSERT leaves only the script's lambda, so control still gets here and the
            // modal loop ends instead of hanging the test. The check keeps a result already set by
            // OK or Cancel.
            if (!window->dialog().IsEnded()) window->dialog().EndDialog(0);
        });
        const PropertiesOutcome outcome = runOnProperties(project.workDirectory.string());
        EXPECT_TRUE(outcome.called) << outcome.error;
        return outcome.result;
    }

    // The id must belong to a control of the dialog, since the result of GetDlgItem is
    // dereferenced at once.
    static QWidget* widget(DialogWindow& window, int id) {
        return window.widgetOf(*window.dialog().GetDlgItem(id));
    }
    static CGXGridWnd& grid(GridView& view) { return view.grid(); }
    // Reads the names in the order shown, so filtering, sorting, inserting and deleting can all be
    // checked by comparing one list.
    static std::vector<std::string> names(GridView& view) {
        std::vector<std::string> shown;
        for (ROWCOL row = 2; row <= grid(view).GetRowCount(); ++row) {
            shown.push_back(grid(view).ReadValue(row, 1));
        }
        return shown;
    }
    // Gives {0, 0} when there is no current cell, which no property cell can equal because those
    // start at row 2, column 1.
    static std::pair<ROWCOL, ROWCOL> current(GridView& view) {
        ROWCOL row = 0, col = 0;
        return grid(view).GetCurrentCell(row, col) ? std::pair{row, col} : std::pair{0u, 0u};
    }

    // Built from the base class's temp, which is constructed before the members of this class.
    TestProject project{temp};
};

TEST_F(QtSetupDialog, TabGoesFilterApplyGridAddAndTheGridGetsACell) {
    run([&](DialogWindow& window, GridView& view) {
        EXPECT_EQ(QApplication::focusWidget(), widget(window, IDC_NAME_FILTER));
        EXPECT_FALSE(widget(window, IDC_DELETE)->isEnabled());
        // The focus starts in the name filter, so the list begins with the stop after it and takes
        // five Tabs to reach Add.
        const int stops[] = {IDC_OWNER_FILTER, IDC_TRANSFER_FILTER, IDC_APPLY, IDC_PROPERTY_GRID,
                             IDC_ADD};
        for (const int id : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The focus may be on the control itself or on a child inside it; both count as that
            // stop.
            EXPECT_TRUE(focus == widget(window, id) || widget(window, id)->isAncestorOf(focus))
                << id;
            if (id == IDC_PROPERTY_GRID) {
                // The first data cell has the focus frame, and Delete can act on it.
                EXPECT_EQ(view.currentIndex(), view.gridModel().indexOf(2, 1));
                EXPECT_TRUE(widget(window, IDC_DELETE)->isEnabled());
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_TRUE(view.hasFocus());
    });
}

TEST_F(QtSetupDialog, EnterInTheGridMovesDownButInTheFilterApplies) {
    run([&](DialogWindow& window, GridView& view) {
        auto* nameFilter = qobject_cast<QLineEdit*>(widget(window, IDC_NAME_FILTER));
        ASSERT_NE(nameFilter, nullptr);
        // Selecting all first makes the typed B replace the pattern instead of adding to it. It
        // stays unapplied while Enter goes to the grid, so an Enter that also applied the filter
        // would cut the list to B.
        nameFilter->selectAll();
        QTest::keyClicks(nameFilter, "B");
        clickCell(view, 2, 1);
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_EQ(current(view), std::pair(3u, 1u));
        EXPECT_EQ(names(view), (std::vector<std::string>{"A", "B", "C"}));  // not applied
        QTest::keyClick(nameFilter, Qt::Key_Return);
        EXPECT_EQ(names(view), (std::vector<std::string>{"B"}));
    });
}

TEST_F(QtSetupDialog, DeleteKeyDeletesAndAddHandsTheNewNameCellToTheKeyboard) {
    run([&](DialogWindow& window, GridView& view) {
        // Row 3 is B, and column 2 is its owner: the key removes the whole property although the
        // name is not the current cell.
        clickCell(view, 3, 2);
        QTest::keyClick(&view, Qt::Key_Delete);
        EXPECT_EQ(names(view), (std::vector<std::string>{"A", "C"}));
        QTest::mouseClick(widget(window, IDC_ADD), Qt::LeftButton);
        EXPECT_TRUE(view.hasFocus());
        EXPECT_EQ(current(view), std::pair(3u, 1u));  // below the current row, Name
        // Each key goes where the keyboard is: the first opens the editor, which then
        // has the focus.
        for (const char key : std::string("cost")) {
            QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(key)));
        }
        ASSERT_NE(view.delegate().openEditor(), nullptr);
        QTest::keyClick(view.delegate().openEditor(), Qt::Key_Return);
        // After the deletion A is in row 2 and C in row 3. The new row takes row 3 and moves C to
        // row 4, and the name typed in small letters is kept in capitals.
        EXPECT_EQ(names(view), (std::vector<std::string>{"A", "COST", "C"}));
    });
}

TEST_F(QtSetupDialog, AfterARefusedNameTheFocusIsBackOnTheRefusedCell) {
    QString message;
    run([&](DialogWindow&, GridView& view) {
        // This comes before the edit because the Return key below does not come back until the
        // message box has been answered.
        whenModalOpens(view.window(), [&](QWidget& top) {
            if (auto* box = qobject_cast<QMessageBox*>(&top)) message = box->text();
            clickButton(top, "OK");
        });
        clickCell(view, 3, 1);
        QTest::keyClick(&view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(view.delegate().openEditor());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "a");  // the name of row 2: a duplicate
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(message.isEmpty());
        // Activation comes back through the window system, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == view.window(); }));
        // The grid or a child of it, such as a reopened editor, may hold the focus.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == &view || view.isAncestorOf(focus));
        EXPECT_EQ(current(view), std::pair(3u, 1u));
        EXPECT_EQ(names(view), (std::vector<std::string>{"A", "B", "C"}));
    });
}

TEST_F(QtSetupDialog, ADragOverBoxesThenARightClickSelectsThem) {
    bool itemsEnabled = false;
    run([&](DialogWindow&, GridView& view) {
        // The drag runs from row 2, column 3 to row 3, column 4, which makes a block of four
        // boxes: Drafton and Vantrel of A and B.
        dragCells(view, 2, 3, 3, 4);
        whenModalOpens(view.window(), [&](QWidget& top) {
            auto* menu = qobject_cast<QMenu*>(&top);
            if (menu == nullptr) {
                // Any other window is closed, so that the modal loop ends and the test fails on
                // itemsEnabled rather than waiting forever.
                top.close();
                return;
            }
            // Set only once a menu has been seen, then cleared by any disabled item. A false at
            // the end therefore also covers the case where no menu came.
            itemsEnabled = true;
            for (QAction* action : menu->actions()) {
                if (action->text() == "Select" || action->text() == "Deselect") {
                    itemsEnabled &= action->isEnabled();
                }
            }
            QAction* select = menu->actions().value(0);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(select).center());
        });
        clickCell(view, 3, 3, Qt::RightButton);
        // The command may take effect only after the menu has closed, so the last cell of the
        // block is polled before all four are compared.
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid(view).ReadValue(3, 4) == "1"; }));
        for (const auto& [row, col] : {std::pair{2u, 3u}, {2u, 4u}, {3u, 3u}, {3u, 4u}}) {
            EXPECT_EQ(grid(view).ReadValue(row, col), "1") << row << "," << col;
        }
        // Row 4 lies outside the drag and must keep its old value.
        EXPECT_EQ(grid(view).ReadValue(4, 3), "0");
    });
    EXPECT_TRUE(itemsEnabled);
}

TEST_F(QtSetupDialog, TheSortedColumnShowsItsIndicatorUntilApplyRebuildsTheRows) {
    project.writeTable(
        "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n"
        "C!4!0!0!0!0!0!\nA!1!0!0!0!0!0!\nB!2!0!0!0!0!0!\n");
    run([&](DialogWindow& window, GridView& view) {
        TwoLevelHeaderView& header = view.columnHeader();
        EXPECT_FALSE(header.isSortIndicatorShown());
        clickCell(view, 1, 1);  // the Name header sorts in one click
        EXPECT_EQ(names(view), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_TRUE(header.isSortIndicatorShown());
        // Header sections count from 0 without the row header, so section 0 is grid column 1.
        EXPECT_EQ(header.sortIndicatorSection(), 0);
        QTest::mouseClick(widget(window, IDC_APPLY), Qt::LeftButton);
        EXPECT_FALSE(header.isSortIndicatorShown());
    });
}

TEST_F(QtSetupDialog, TheGridTakesTheExtraRoomAndTheButtonsKeepToTheEdges) {
    run([&](DialogWindow& window, GridView& view) {
        const QSize start = window.size();
        // Gives the left, right and bottom distances and the size, in that order, which the
        // std::get indexes below rely on. QRect::right() is left + width - 1, so a widget at 10
        // with width 50 in a window 100 wide gives 41, not 40; the same offset is in both
        // measurements and cancels out.
        const auto distances = [&](int id) {
            const QRect rect = widget(window, id)->geometry();
            return std::tuple{rect.left(), window.width() - rect.right(),
                              window.height() - rect.bottom(), rect.size()};
        };
        const auto okBefore = distances(IDC_SETUP_OK);
        const auto helpBefore = distances(IDC_SETUP_HELP);
        const QRect gridBefore = view.geometry();
        // Each filter label keeps its distance to the field it names.
        const auto labelGaps = [&] {
            std::vector<int> gaps;
            for (const auto& [text, id] : {std::pair{"Name:", IDC_NAME_FILTER},
                                           {"Owner:", IDC_OWNER_FILTER},
                                           {"Transfer:", IDC_TRANSFER_FILTER}}) {
                for (QLabel* label : window.findChildren<QLabel*>()) {
                    if (label->text() == text) {
                        gaps.push_back(widget(window, id)->x() - label->x());
                    }
                }
            }
            return gaps;
        };
        const std::vector<int> gapsBefore = labelGaps();
        // Without this count, two empty lists would compare equal and the label check would prove
        // nothing.
        ASSERT_EQ(gapsBefore.size(), 3u);
        window.resize(start + QSize(200, 120));
        EXPECT_EQ(labelGaps(), gapsBefore);
        // Only the right and bottom edges move, by the full growth of the window; the top left
        // corner stays.
        EXPECT_EQ(view.geometry(), gridBefore.adjusted(0, 0, 200, 120));
        // OK keeps its left and bottom distances, Help its right and bottom ones.
        const auto okAfter = distances(IDC_SETUP_OK);
        const auto helpAfter = distances(IDC_SETUP_HELP);
        EXPECT_EQ(std::get<0>(okAfter), std::get<0>(okBefore));
        EXPECT_EQ(std::get<2>(okAfter), std::get<2>(okBefore));
        EXPECT_EQ(std::get<1>(helpAfter), std::get<1>(helpBefore));
        EXPECT_EQ(std::get<2>(helpAfter), std::get<2>(helpBefore));
        EXPECT_EQ(std::get<3>(helpAfter), std::get<3>(helpBefore));
        // The template's size is the smallest.
        window.resize(start - QSize(50, 50));
        EXPECT_EQ(window.size(), start);
    });
}

TEST_F(QtSetupDialog, SizeAndColumnWidthsAreKeptInTheUsersSettingsForTheNextRun) {
    QSize chosen;
    run([&](DialogWindow& window, GridView& view) {
        // Differs from the starting size in both directions, so the second run cannot match it by
        // just opening at the default.
        chosen = window.size() + QSize(80, 40);
        window.resize(chosen);
        view.columnHeader().resizeSection(0, 260);  // as a drag of the border does
        EXPECT_EQ(grid(view).GetColWidth(1), 260);
    });
    // The first run has closed the dialog by now, and closing is what writes the file.
    EXPECT_TRUE(std::filesystem::exists(settingsFile()));
    run([&](DialogWindow& window, GridView& view) {
        EXPECT_EQ(window.size(), chosen);
        EXPECT_EQ(grid(view).GetColWidth(1), 260);
        EXPECT_EQ(view.columnHeader().sectionSize(0), 260);
        // Column 2 was not resized, so it must come back with its usual width, not with that of
        // its neighbour.
        EXPECT_EQ(grid(view).GetColWidth(2), 70);
    });
    // Nothing of it went into the project.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project.root)) {
        EXPECT_NE(entry.path().extension(), ".ini") << entry.path();
    }
}

}  // namespace
