/*
 * Clicks, drags and types into a live grid view inside a test dialog, then compares what the grid
 * recorded and stored with what the Qt model, headers and editors show. Options such as the
 * entries or the answer to an edit are set on the dialog before withGrid hands the running view to
 * the test body. Grid coordinates include two header rows and the row-number column, while model
 * indexes start at the data, so grid cell (3, 5) is model index (1, 4). User actions travel from
 * view to grid and come back as recorded events; writes made on the grid travel the other way and
 * surface as model signals.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>

#include "platform/toolkit/qt/grid_item_delegate.h"
#include "platform/toolkit/qt/grid_table_model.h"
#include "platform/toolkit/qt/grid_view.h"
#include "platform/toolkit/qt/two_level_header_view.h"
#include "qt_test_support.h"

namespace {

using namespace qt_test;

// The names keep the order of recording, so comparing the whole vector also proves that no further
// event came in between.
std::vector<std::string> eventNames(const RecordingGrid& grid) {
    std::vector<std::string> names;
    for (const GridEvent& event : grid.events) names.push_back(event.name);
    return names;
}

// Searches from the newest event backwards and gives null when the name never occurred. The
// pointer refers into grid.events, so it must not be used after that list is cleared.
const GridEvent* lastEvent(const RecordingGrid& grid, const std::string& name) {
    for (auto it = grid.events.rbegin(); it != grid.events.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

// Null means either that no editor is open or that the open one is not a line edit, such as the
// Owner cell's combo box.
QLineEdit* openLineEditor(GridView& view) {
    return qobject_cast<QLineEdit*>(view.delegate().openEditor());
}

TEST(QtGridView, ShowsThePropertyTableWithItsHeadersAndRowNumbers) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        const GridTableModel& model = view.gridModel();
        ASSERT_EQ(model.rowCount(), 3);
        ASSERT_EQ(model.columnCount(), 5);
        EXPECT_EQ(model.headerLevels(), 2);
        // "Defined In" is one cell over Drafton and Vantrel (model columns 2 and 3).
        int first = -1;
        // Both ends start at -1, which is no column, so a headerSpan call that leaves them
        // untouched fails the checks below.
        int last = -1;
        // The question is put for column 3, the covered half of the cell, and must still give the
        // whole span 2 to 3.
        model.headerSpan(0, 3, first, last);
        EXPECT_EQ(first, 2);
        EXPECT_EQ(last, 3);
        EXPECT_EQ(model.headerText(0, 2), "Defined In");
        EXPECT_EQ(model.headerText(1, 0), "Name");
        EXPECT_EQ(model.headerText(1, 4), "Transfer");
        // Column 0 is the row-number header; the owner code shows as its choice.
        EXPECT_EQ(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), "3");
        EXPECT_EQ(model.index(0, 1).data().toString(), "Pin");
        EXPECT_EQ(model.index(1, 1).data().toString(), "Comp");
        // Model index (1, 4) is grid cell (3, 5). It is ticked and greyed at once, so the check
        // state has to be reported independently of the enabled flag.
        EXPECT_EQ(model.index(1, 4).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_FALSE(model.flags(model.index(1, 4)) & Qt::ItemIsEnabled);  // greyed Transfer
        EXPECT_TRUE(model.flags(model.index(0, 4)) & Qt::ItemIsEnabled);
        // Both header rows are in view above the data, and rows are uniform.
        EXPECT_EQ(view.columnHeader().height(), 2 * kGridRowHeightPixels);
        EXPECT_EQ(view.rowHeader().sectionResizeMode(0), QHeaderView::Fixed);
        EXPECT_EQ(view.rowHeader().width(), 25);
        EXPECT_EQ(view.columnHeader().sectionSize(0), 170);

        const QString path = QStringLiteral(PROPFLOW_TEST_ARTIFACT_DIR "/grid_view.png");
        // The check on the picture is only that it was saved and is not empty; its content is left
        // to a human eye.
        ASSERT_TRUE(view.window()->grab().save(path));
        EXPECT_GT(QFile(path).size(), 0);
    });
}

TEST(QtGridView, TypingIntoANameCellAndEnterDeliversTheTypedText) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        clickCell(view, 2, 1);  // makes it current
        // This key goes to the view, not to an editor: it has to open the editor and also become
        // its first character, replacing the old name. The following keys are sent to the editor
        // itself.
        QTest::keyClicks(&view, "c");
        QLineEdit* editor = openLineEditor(view);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "ost");
        // The umlaut is sent as a hand-built key event carrying its own text. It must reach the
        // grid as the two UTF-8 bytes C3 BC.
        QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier,
                         QString::fromUtf8("ü"));
        QApplication::sendEvent(editor, &umlaut);
        QTest::keyClick(editor, Qt::Key_Return);
        const GridEvent* ended = lastEvent(dialog.grid, "EditEnded");
        ASSERT_NE(ended, nullptr);
        EXPECT_EQ(ended->row, 2u);
        EXPECT_EQ(ended->col, 1u);
        EXPECT_EQ(ended->editorText, "cost\xC3\xBC");
        EXPECT_EQ(dialog.grid.ReadValue(2, 1), "cost\xC3\xBC");
        EXPECT_FALSE(dialog.grid.IsEditing());
        EXPECT_EQ(view.delegate().openEditor(), nullptr);
    });
}

// What the view shows after an edit whose handler answers `accept` and writes `written`
// into the edited cell while it runs.
struct EditOutcomeCase {
    const char* probe;
    bool accept;
    std::string written;
    // Expected both of the grid's IsEditing and of the delegate's editor, so the two sides cannot
    // disagree about whether an edit is running.
    bool editorStaysOpen;
    QString shown;  // the editor's text when open, else the cell's text
};

TEST(QtGridView, EndingAnEditFollowsTheHandlersAnswer) {
    const EditOutcomeCase cases[] = {
        {"refused: editor stays with the typed text", false, "", true, "bad name"},
        {"refused after writing: editor shows the written text", false, "OLD", true, "OLD"},
        {"accepted after writing: the cell shows the written text", true, "COST", false, "COST"},
    };
    for (const EditOutcomeCase& c : cases) {
        TestDialog dialog;
        dialog.grid.acceptEdits = c.accept;
        dialog.grid.writeDuringEdit = c.written;
        withGrid(dialog, [&](GridView& view) {
            clickCell(view, 3, 1);
            clickCell(view, 3, 1);  // a click on the current cell opens its editor
            QLineEdit* editor = openLineEditor(view);
            ASSERT_NE(editor, nullptr) << c.probe;
            // With everything selected, the typed text replaces the old name instead of being
            // added to it, so the refused case can expect exactly "bad name".
            editor->selectAll();
            QTest::keyClicks(editor, "bad name");
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_EQ(dialog.grid.IsEditing(), c.editorStaysOpen) << c.probe;
            // The editor is looked up again because Return may have closed it, and the earlier
            // pointer may then no longer be valid.
            QLineEdit* still = openLineEditor(view);
            EXPECT_EQ(still != nullptr, c.editorStaysOpen) << c.probe;
            // The null test is needed as well, since a failed EXPECT above does not stop the test
            // before still is used.
            if (c.editorStaysOpen && still != nullptr) {
                EXPECT_EQ(still->text(), c.shown) << c.probe;
                // A click elsewhere asks once more; refused again, the click goes nowhere.
                dialog.grid.events.clear();
                // The exact event list shows that the refused click is swallowed: a click that got
                // through would add SelectionStart and Click after EditEnded.
                clickCell(view, 4, 1);
                EXPECT_TRUE(dialog.grid.IsEditing()) << c.probe;
                EXPECT_EQ(eventNames(dialog.grid), std::vector<std::string>{"EditEnded"})
                    << c.probe;
            } else {
                EXPECT_EQ(view.gridModel().index(1, 0).data().toString(), c.shown) << c.probe;
            }
        });
    }
}

// An editor opens only where the grid lets one open; typing elsewhere changes nothing.
TEST(QtGridView, EditorsOpenOnlyWhereTheGridAllowsThem) {
    struct StartCase {
        const char* probe;
        bool allowEditing;
        ROWCOL row;
        ROWCOL col;
        bool opens;
    };
    const StartCase cases[] = {
        {"name cell", true, 2, 1, true},
        {"name cell, OnStartEditing refuses", false, 2, 1, false},
        {"check box cell", true, 2, 3, false},
    };
    for (const StartCase& c : cases) {
        TestDialog dialog;
        dialog.grid.allowEditing = c.allowEditing;
        withGrid(dialog, [&](GridView& view) {
            clickCell(view, c.row, c.col);  // current now (a check box toggles, too)
            // Sets the current cell explicitly, so the key typed below is aimed at this cell in
            // all three cases.
            dialog.grid.SetCurrentCell(c.row, c.col);
            // Read after the click on purpose: the click has already toggled the check box, and a
            // value taken earlier would make that toggle look like an effect of typing.
            const std::string before = dialog.grid.ReadValue(c.row, c.col);
            QTest::keyClicks(&view, "x");
            EXPECT_EQ(view.delegate().openEditor() != nullptr, c.opens) << c.probe;
            EXPECT_EQ(dialog.grid.IsEditing(), c.opens) << c.probe;
            // This holds for the case that opens an editor too: the typed x stays in the editor,
            // and the grid's value is untouched while the edit is still running.
            EXPECT_EQ(dialog.grid.ReadValue(c.row, c.col), before) << c.probe;  // nothing stored
        });
    }
}

TEST(QtGridView, UserTextStaysBytesUntilTheUserEditsIt) {
    TestDialog dialog;
    // The literal is split before the e because a hex escape swallows every hex digit that
    // follows, so \xDFe would be read as one escape.
    dialog.entries = {
        {"Gr\xFC\xDF"
         "e",
         4, 1, 1, 0}};  // Latin-1 bytes, not UTF-8
    withGrid(dialog, [&](GridView& view) {
        // The bytes FC DF are not valid UTF-8, so the display has to read them as Latin-1.
        EXPECT_EQ(view.gridModel().index(0, 0).data().toString(), QString::fromLatin1("Gr\xFC\xDF"
                                                                                      "e"));
        clickCell(view, 2, 1);
        clickCell(view, 2, 1);
        QLineEdit* editor = openLineEditor(view);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);  // ended without typing
        const GridEvent* ended = lastEvent(dialog.grid, "EditEnded");
        ASSERT_NE(ended, nullptr);
        // The five original bytes must come back. Sending the displayed text back as UTF-8 would
        // turn FC DF into C3 BC C3 9F and change a name the user never edited.
        EXPECT_EQ(ended->editorText,
                  "Gr\xFC\xDF"
                  "e");
        EXPECT_EQ(dialog.grid.ReadValue(2, 1),
                  "Gr\xFC\xDF"
                  "e");
    });
}

TEST(QtGridView, OwnerCellEditsWithItsChoiceList) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        clickCell(view, 2, 2);
        // The first click only makes the cell current; the second one, on the current cell, opens
        // the list.
        clickCell(view, 2, 2);
        auto* combo = qobject_cast<QComboBox*>(view.delegate().openEditor());
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->count(), 4);
        EXPECT_EQ(combo->itemText(0), "Comp");
        EXPECT_EQ(combo->currentText(), "Pin");  // value 4
        // Up moves from "Pin" to the entry before it, and that pick alone ends the edit: no Return
        // is sent.
        QTest::keyClick(combo, Qt::Key_Up);      // the user picks "Net"
        const GridEvent* ended = lastEvent(dialog.grid, "EditEnded");
        ASSERT_NE(ended, nullptr);
        // What is delivered and stored is the choice's value "3", while the model shows its text
        // "Net".
        EXPECT_EQ(ended->editorText, "3");
        EXPECT_EQ(dialog.grid.ReadValue(2, 2), "3");
        EXPECT_EQ(view.gridModel().index(0, 1).data().toString(), "Net");
        EXPECT_FALSE(dialog.grid.IsEditing());
    });
}

TEST(QtGridView, CheckBoxesToggleByClickAndSpaceUnlessDisabled) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        // One click is enough here even though the cell was not current before, unlike the text
        // and list cells, which need a second click to open an editor.
        clickCell(view, 2, 5);  // enabled Transfer, ticked
        EXPECT_EQ(dialog.grid.ReadValue(2, 5), "0");
        const GridEvent* changed = lastEvent(dialog.grid, "Changed");
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(changed->row, 2u);
        EXPECT_EQ(changed->col, 5u);
        EXPECT_EQ(view.gridModel().index(0, 4).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

        QTest::keyClick(&view, Qt::Key_Space);  // the box is the current cell now
        EXPECT_EQ(dialog.grid.ReadValue(2, 5), "1");

        // Drops the Changed events of the enabled box, so that the null check below speaks only
        // for the two disabled ones. One of those is ticked and one is not, which covers both
        // directions of a toggle.
        dialog.grid.events.clear();
        clickCell(view, 3, 5);  // disabled Transfer, ticked
        clickCell(view, 4, 5);  // disabled Transfer, unticked
        EXPECT_EQ(dialog.grid.ReadValue(3, 5), "1");
        EXPECT_EQ(dialog.grid.ReadValue(4, 5), "0");
        EXPECT_EQ(lastEvent(dialog.grid, "Changed"), nullptr);
    });
}

TEST(QtGridView, RightClickDeliversCellAndPointAndThePickedCommandIsPosted) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        clickCell(view, 3, 1);  // a current cell, as the property grid's menu wants
        QString menuTitles;
        // Starts as true so that the test fails if the menu never opens and the callback never
        // runs.
        bool commandWhileMenuOpen = true;
        // The callback has to be registered before the right click, because the menu is modal and
        // the click does not return until it has closed.
        whenModalOpens(view.window(), [&](QWidget& top) {
            auto* menu = qobject_cast<QMenu*>(&top);
            if (menu == nullptr) {
                // Anything other than a menu is closed at once, or the click that opened it would
                // stay blocked.
                top.close();
                return;
            }
            for (QAction* action : menu->actions()) menuTitles += action->text() + ";";
            commandWhileMenuOpen = !dialog.commands.empty();
            QAction* select = menu->actions().value(0);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(select).center());
        });
        clickCell(view, 4, 1, Qt::RightButton);
        const GridEvent* right = lastEvent(dialog.grid, "RightClick");
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(right->row, 4u);
        EXPECT_EQ(right->col, 1u);
        const QPoint centre = cellCentre(view, 4, 1);
        EXPECT_EQ(right->point, (CPoint{centre.x(), centre.y()}));
        // The event carries the point in the view's coordinates, while the menu needs it in screen
        // coordinates, hence the mapping.
        const QPoint screen = view.mapToGlobal(centre);
        EXPECT_EQ(dialog.grid.menuScreenPoint, (CPoint{screen.x(), screen.y()}));
        EXPECT_EQ(menuTitles, "Select;Deselect;");
        EXPECT_FALSE(commandWhileMenuOpen);
        // The command arrives after the right-click notification has returned.
        EXPECT_TRUE(dialog.commands.empty());
        // Waiting runs the event loop, which is what delivers the posted command; the wait gives
        // up with false if none arrives.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.commands.empty(); }));
        EXPECT_EQ(dialog.commands, (std::vector<unsigned>{kSelectCommand}));
    });
}

// A click on a header cell or a row number reaches the grid as that cell.
TEST(QtGridView, ClicksOnHeaderCellsReachTheGrid) {
    struct HeaderCase {
        const char* probe;
        ROWCOL row;
        ROWCOL col;
    };
    const HeaderCase cases[] = {
        {"Owner header", 1, 2},
        {"covered Defined In cell, right half", 0, 4},
        {"row number of the second data row", 3, 0},
        {"corner: column 0 of the second header row", 1, 0},
    };
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        for (const HeaderCase& c : cases) {
            dialog.grid.events.clear();
            clickCell(view, c.row, c.col);
            EXPECT_EQ(eventNames(dialog.grid),
                      (std::vector<std::string>{"SelectionStart", "Click"}))
                << c.probe;
            const GridEvent* click = lastEvent(dialog.grid, "Click");
            ASSERT_NE(click, nullptr) << c.probe;
            EXPECT_EQ(click->row, c.row) << c.probe;
            // For the covered cell this must be column 4, the one clicked, and not column 3, where
            // the "Defined In" cell begins.
            EXPECT_EQ(click->col, c.col) << c.probe;
        }
        // The grid's own double-click handling sorts by the Name header's column.
        doubleClickCell(view, 1, 1);
        EXPECT_EQ(dialog.grid.ReadValue(2, 1), "COST");
        EXPECT_EQ(dialog.grid.ReadValue(3, 1), "PART");
        EXPECT_EQ(view.gridModel().index(1, 0).data().toString(), "PART");
    });
}

TEST(QtGridView, DragShiftAndCtrlFeedTheSelectedRanges) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        dragCells(view, 2, 3, 4, 5);
        EXPECT_EQ(dialog.grid.GetSelectedRanges(), (std::vector<CGXRange>{CGXRange(2, 3, 4, 5)}));
        // Ctrl keeps the dragged block and appends the clicked cell as a range of its own, in the
        // order of selection.
        clickCell(view, 3, 1, Qt::LeftButton, Qt::ControlModifier);
        EXPECT_EQ(dialog.grid.GetSelectedRanges(),
                  (std::vector<CGXRange>{CGXRange(2, 3, 4, 5), CGXRange(3, 1, 3, 1)}));
        // The plain click drops both earlier ranges and sets the corner from which Shift extends:
        // (2, 1) to (4, 2) leaves one range.
        clickCell(view, 2, 1);
        clickCell(view, 4, 2, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(dialog.grid.GetSelectedRanges().size(), 1u);
        EXPECT_EQ(dialog.grid.GetSelectedRanges()[0].Normalized(), CGXRange(2, 1, 4, 2));
    });
}

TEST(QtGridView, WritesWithPaintingOffReachTheViewAsOneReset) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        // The spies count only signals sent after they are attached, so they have to exist before
        // the first write.
        QSignalSpy resets(&view.gridModel(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(&view.gridModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserts(&view.gridModel(), &QAbstractItemModel::rowsInserted);
        CGXGridWnd& grid = dialog.grid;
        grid.SetPainting(false);
        // Rows 5 to 49 are 45 insertions, which with the 3 rows at the start make 48. The last
        // one, grid row 49, is model row 47 and holds "P49".
        for (ROWCOL row = 5; row < 50; ++row) {
            grid.InsertRows(row, 1);
            grid.WriteStyle(CGXRange(row, 1), CGXStyle().SetValue("P" + std::to_string(row)));
        }
        // The grid already has the new rows, but the model still answers with its old count, so
        // the view stays consistent until the reset.
        EXPECT_EQ(view.gridModel().rowCount(), 3);  // nothing heard yet
        grid.SetPainting(true);
        grid.Redraw();
        EXPECT_EQ(resets.count(), 1);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_EQ(inserts.count(), 0);
        EXPECT_EQ(view.gridModel().rowCount(), 48);
        EXPECT_EQ(view.gridModel().index(47, 0).data().toString(), "P49");
        // With painting on, one write is one change, not a reset.
        grid.WriteStyle(CGXRange(2, 1), CGXStyle().SetValue("NEW"));
        // The spies keep counting from before: the single write adds one dataChanged and leaves
        // the resets at the one from the redraw.
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(resets.count(), 1);
    });
}

TEST(QtGridView, TheColumnHeadersSizeHintFollowsItsTextsAcrossResets) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        const QSize before = view.columnHeader().sizeHint();
        EXPECT_EQ(before.height(), 2 * kGridRowHeightPixels);
        // A redraw with unchanged texts must not move the hint, otherwise the header could grow a
        // little with every reset.
        view.grid().Redraw();
        EXPECT_EQ(view.columnHeader().sizeHint(), before);
        view.grid().WriteStyle(CGXRange(1, 5), CGXStyle().SetValue("A MUCH LONGER TRANSFER"));
        view.grid().Redraw();
        const QSize longer = view.columnHeader().sizeHint();
        EXPECT_GT(longer.width(), before.width());
        EXPECT_EQ(longer.height(), before.height());
        // Restoring the old text must shrink the hint again, so a hint that only remembers the
        // widest text so far would fail here.
        view.grid().WriteStyle(CGXRange(1, 5), CGXStyle().SetValue("Transfer"));
        view.grid().Redraw();
        EXPECT_EQ(view.columnHeader().sizeHint(), before);
    });
}

// The grid view as it draws itself now, its headers included.
QImage drawnView(GridView& view) {
    // The new image's pixels are undefined, so the comparisons below rely on render painting the
    // whole view, background and children included.
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
    return image;
}

TEST(QtGridView, CellsDrawnAgainAfterChangesLookAsInAViewThatNeverDrewThemBefore) {
    // Each step changes what some cells show. A view that drew every step keeps pictures
    // of what it drew; none of them may stand in for a cell that changed.
    struct Step {
        const char* what;
        std::function<void(GridView&)> act;
    };
    // The steps build on one another and are always run from the first, so changing their order
    // changes the later pictures.
    const Step steps[] = {
        {"cells selected", [](GridView& view) { dragCells(view, 2, 1, 3, 2); }},
        {"a name and a check box written",
         [](GridView& view) {
             view.grid().WriteStyle(CGXRange(3, 1), CGXStyle().SetValue("VERY_LONG_NAME"));
             view.grid().WriteStyle(CGXRange(2, 3), CGXStyle().SetValue("0"));
         }},
        {"the Name column narrowed, its texts elided",
         [](GridView& view) { view.columnHeader().resizeSection(0, 48); }},
        {"rows sorted by Name, the header showing it",
         [](GridView& view) {
             view.grid().SortRows(1);
             view.grid().Redraw();
         }},
        {"another cell current and selected", [](GridView& view) { clickCell(view, 4, 2); }},
    };
    // Every dialog opens as its template lays it out, not with the widths the last one left;
    // the guard gives the later tests the remembering toolkit back even when an assertion
    // ends this one early.
    struct LayoutForgottenHere {
        // The third step leaves the Name column 48 pixels wide. If that were remembered, the next
        // dialog would start narrow and its pictures would differ for a reason that has nothing to
        // do with drawing.
        LayoutForgottenHere() { toolkit().setRemembersLayout(false); }
        ~LayoutForgottenHere() { toolkit().setRemembersLayout(true); }
        // A copy would switch remembering back on as soon as it was destroyed, while the test
        // still needs it off.
        LayoutForgottenHere(const LayoutForgottenHere&) = delete;
        LayoutForgottenHere& operator=(const LayoutForgottenHere&) = delete;
    } layoutForgotten;
    // Entry 0 is the untouched view and entry i + 1 the view after step i, so five steps give six
    // pictures.
    std::vector<QImage> drawnEachStep;
    {
        TestDialog dialog;
        withGrid(dialog, [&](GridView& view) {
            drawnEachStep.push_back(drawnView(view));
            for (const Step& step : steps) {
                step.act(view);
                drawnEachStep.push_back(drawnView(view));
            }
        });
    }
    // Stops here if a picture is missing, because the loop below indexes the vector up to last +
    // 1.
    ASSERT_EQ(drawnEachStep.size(), std::size(steps) + 1);
    // Each round replays the steps in a fresh dialog and takes a picture only at the end: with
    // last = 2 it runs steps 0, 1 and 2 and compares with entry 3.
    for (size_t last = 0; last < std::size(steps); ++last) {
        TestDialog dialog;
        withGrid(dialog, [&](GridView& view) {
            for (size_t i = 0; i <= last; ++i) steps[i].act(view);
            const QImage drawnOnce = drawnView(view);
            // Entry last is the picture from before this step. If the step changed nothing
            // visible, a stale picture would pass the next check unnoticed, so the step has to
            // show a difference.
            EXPECT_NE(drawnOnce, drawnEachStep[last]) << steps[last].what << " shows nothing new";
            EXPECT_EQ(drawnOnce, drawnEachStep[last + 1]) << steps[last].what;
        });
    }
}

}  // namespace
