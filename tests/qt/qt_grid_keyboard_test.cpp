#include <gtest/gtest.h>

#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QToolTip>

#include <optional>

#include "platform/toolkit/qt/grid_item_delegate.h"
#include "platform/toolkit/qt/grid_table_model.h"
#include "platform/toolkit/qt/grid_view.h"
#include "platform/toolkit/qt/two_level_header_view.h"
#include "qt_test_support.h"

// The grid view with real key, focus and mouse events: keys reach the grid, Tab leaves
// it, the focus gives it a cell, the Menu key opens the menu at the current cell, the
// Owner list opens in one click or from the keyboard; columns resize, cut texts show
// tooltips, the row numbers fit and the sorted column shows its indicator.

namespace {

using namespace qt_test;
using Cell = std::pair<ROWCOL, ROWCOL>;

std::optional<Cell> currentOf(const CGXGridWnd& grid) {
    ROWCOL row = 0, col = 0;
    if (!grid.GetCurrentCell(row, col)) return std::nullopt;
    return Cell{row, col};
}

// The view's combo-box editor with its list shown, if there is one.
bool listShown(GridView& view) {
    auto* combo = qobject_cast<QComboBox*>(view.delegate().openEditor());
    return combo != nullptr && combo->view()->isVisible();
}

TEST(QtGridKeyboard, KeysMoveSelectAndToggleThroughTheGrid) {
    const struct {
        const char* what;
        Cell from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Cell to;
        std::vector<CGXRange> selected;
    } cases[] = {
        {"Down", {2, 1}, Qt::Key_Down, {}, {3, 1}, {}},
        {"Right", {2, 1}, Qt::Key_Right, {}, {2, 2}, {}},
        {"End", {3, 2}, Qt::Key_End, {}, {3, 5}, {}},
        {"Ctrl+End", {2, 2}, Qt::Key_End, Qt::ControlModifier, {4, 2}, {}},
        {"Page Up", {4, 3}, Qt::Key_PageUp, {}, {2, 3}, {}},
        {"Shift+Down", {2, 3}, Qt::Key_Down, Qt::ShiftModifier, {3, 3}, {CGXRange(2, 3, 3, 3)}},
        {"Ctrl+A", {3, 2}, Qt::Key_A, Qt::ControlModifier, {3, 2}, {CGXRange(2, 1, 4, 5)}},
        {"Enter moves down", {2, 4}, Qt::Key_Return, {}, {3, 4}, {}},
    };
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        view.setFocus();
        for (const auto& c : cases) {
            dialog.grid.userMouseDown(c.from.first, c.from.second, MK_LBUTTON, CPoint{});
            QTest::keyClick(&view, c.key, c.modifiers);
            EXPECT_EQ(currentOf(dialog.grid), c.to) << c.what;
            EXPECT_EQ(dialog.grid.GetSelectedRanges(), c.selected) << c.what;
            EXPECT_EQ(view.currentIndex(), view.gridModel().indexOf(c.to.first, c.to.second))
                << c.what;
        }
        // Enter never reaches the dialog's default button.
        EXPECT_EQ(dialog.applyCount, 0);
        // Space toggles the current box.
        dialog.grid.userMouseDown(4, 3, MK_LBUTTON, CPoint{});
        QTest::keyClick(&view, Qt::Key_Space);
        EXPECT_EQ(dialog.grid.ReadValue(4, 3), "1");
    });
}

TEST(QtGridKeyboard, TabEntersWithTheFirstDataCellAndLeavesToTheNextControl) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        auto* before = qobject_cast<QWidget*>(view.window()->findChildren<QRadioButton*>().last());
        ASSERT_NE(before, nullptr);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(view.hasFocus());
        EXPECT_EQ(currentOf(dialog.grid), Cell(2, 1));
        EXPECT_EQ(view.currentIndex(), view.gridModel().indexOf(2, 1));
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Tab);
        EXPECT_FALSE(view.hasFocus());
        EXPECT_EQ(currentOf(dialog.grid), Cell(3, 1));  // Tab moved no cell
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_TRUE(view.hasFocus());
        EXPECT_EQ(currentOf(dialog.grid), Cell(3, 1));  // coming back keeps the cell
    });
}

TEST(QtGridKeyboard, MenuKeyAndShiftF10OpenTheMenuAtTheCurrentCell) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"Menu key", Qt::Key_Menu, {}}, {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        view.setFocus();
        for (const auto& c : cases) {
            dialog.grid.userMouseDown(3, 2, MK_LBUTTON, CPoint{});
            dialog.grid.events.clear();
            bool menuShown = false;
            whenModalOpens(view.window(), [&](QWidget& top) {
                menuShown = qobject_cast<QMenu*>(&top) != nullptr;
                top.close();
            });
            QTest::keyClick(&view, c.key, c.modifiers);
            EXPECT_TRUE(menuShown) << c.what;
            ASSERT_FALSE(dialog.grid.events.empty()) << c.what;
            const GridEvent& right = dialog.grid.events.back();
            EXPECT_EQ(right.name, "RightClick") << c.what;
            EXPECT_EQ(Cell(right.row, right.col), Cell(3, 2)) << c.what;
            const QPoint centre = cellCentre(view, 3, 2);
            EXPECT_EQ(right.point, (CPoint{centre.x(), centre.y()})) << c.what;
        }
    });
}

TEST(QtGridKeyboard, TheOwnerListOpensInOneClickOrFromTheKeyboard) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        // A click on the Owner cell of the current row opens the list at once.
        clickCell(view, 3, 1);
        clickCell(view, 3, 2);
        EXPECT_TRUE(listShown(view));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(view.delegate().openEditor(), Qt::Key_Escape);
        // Another row's Owner cell only becomes current.
        clickCell(view, 4, 2);
        EXPECT_EQ(view.delegate().openEditor(), nullptr);
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_F4, Qt::KeyboardModifiers()},
              std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
            view.setFocus();
            QTest::keyClick(&view, key, modifiers);
            EXPECT_TRUE(listShown(view)) << key;
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTest::keyClick(view.delegate().openEditor(), Qt::Key_Escape);
        }
    });
}

TEST(QtGridKeyboard, ColumnsResizeByTheirHeaderBorderAndCutTextsShowTooltips) {
    TestDialog dialog;
    dialog.entries = sampleEntries();
    dialog.entries[0].name = std::string(32, 'W');
    withGrid(dialog, [&](GridView& view) {
        TwoLevelHeaderView& header = view.columnHeader();
        const int border = header.sectionViewportPosition(0) + header.sectionSize(0) - 1;
        const int y = header.height() - 5;
        QTest::mousePress(header.viewport(), Qt::LeftButton, {}, QPoint(border, y));
        QMouseEvent drag(QEvent::MouseMove, QPointF(border + 150, y),
                         header.viewport()->mapToGlobal(QPointF(border + 150, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header.viewport(), &drag);
        QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, QPoint(border + 150, y));
        EXPECT_EQ(dialog.grid.GetColWidth(1), 170 + 150);
        EXPECT_EQ(header.sectionSize(0), 170 + 150);
        // A border press is not a click on the header cell.
        EXPECT_TRUE(dialog.grid.events.empty());

        // The 32-character name still does not fit in 320 pixels of W: its tooltip says it.
        const auto tooltipAt = [&](ROWCOL row) {
            const QPoint at = view.viewport()->mapFrom(&view, cellCentre(view, row, 1));
            QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
            QApplication::sendEvent(view.viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        EXPECT_EQ(tooltipAt(3), QString());  // VALUE fits
        EXPECT_EQ(tooltipAt(2), QString(32, 'W'));
    });
}

TEST(QtGridKeyboard, TheRowNumberColumnFitsSevenDigits) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        const int narrow = view.rowHeader().width();
        EXPECT_EQ(narrow, 25);  // the grid's width: "3" fits
        dialog.grid.WriteStyle(CGXRange(4, 0), CGXStyle().SetValue("1000000"));
        dialog.grid.Redraw();
        const int needed = view.rowHeader().fontMetrics().horizontalAdvance("1000000");
        EXPECT_GT(view.rowHeader().width(), needed);
        // Back to short numbers, back to the grid's width.
        dialog.grid.RemoveRows(4, 4);
        EXPECT_EQ(view.rowHeader().width(), 25);
    });
}

TEST(QtGridKeyboard, TheSortedColumnShowsItsIndicatorUntilRowsChange) {
    TestDialog dialog;
    withGrid(dialog, [&](GridView& view) {
        TwoLevelHeaderView& header = view.columnHeader();
        EXPECT_FALSE(header.isSortIndicatorShown());
        doubleClickCell(view, 1, 2);  // sorts by Owner
        EXPECT_TRUE(header.isSortIndicatorShown());
        EXPECT_EQ(header.sortIndicatorSection(), 1);
        dialog.grid.InsertRows(2, 1);
        dialog.grid.Redraw();
        EXPECT_FALSE(header.isSortIndicatorShown());
    });
}

}  // namespace
