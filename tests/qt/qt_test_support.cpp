/*
 * Drives real dialogs from inside their own modal loop, so that one test function can play the
 * user while DoModal blocks. runWithScript queues the script before it enters DoModal, and
 * withGrid builds on it to hand the script the grid view. A script that opens a further modal
 * window has to arm whenModalOpens first, because the opening call does not return until that
 * window is answered. Cell actions turn a grid position into a widget and a local point before
 * they send mouse events.
 */
#include "qt_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

#include "platform/toolkit/qt/grid_control_peer.h"
#include "platform/toolkit/qt/grid_view.h"

namespace qt_test {

QtToolkit& toolkit() {
    static CWinApp application(kAppName);
    static QtToolkit instance;
    // The initialiser of this static runs once per process, which keeps repeated calls from
    // registering the module again.
    static const bool installed = [] {
        registerTestModule();
        SetToolkit(&instance);
        return true;
    }();
    (void)installed;
    return instance;
}

int runWithScript(CDialog& dialog, const std::function<void(DialogWindow&)>& script) {
    QtToolkit& qt = toolkit();
    // Fires only when an event loop runs, which is the one DoModal starts; the captured references
    // are still valid then because this function is waiting in DoModal.
    QTimer::singleShot(0, [&] {
        DialogWindow* window = qt.windowOf(dialog);
        if (window == nullptr) {
            ADD_FAILURE() << "the dialog did not open";
            return;
        }
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "the dialog is not active";
        script(*window);
        if (!dialog.IsEnded()) dialog.EndDialog(IDCANCEL);
    });
    return dialog.DoModal();
}

void whenModalOpens(QWidget* below, std::function<void(QWidget&)> answer) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, below, tries, answer = std::move(answer)] {
        // A menu opened over a dialog must win, since the dialog stays the active modal widget
        // behind it.
        QWidget* top = QApplication::activePopupWidget();
        if (top == nullptr) top = QApplication::activeModalWidget();
        if (top != nullptr && top != below && top->isVisible()) {
            // Stopped before the answer runs: an answer that spins an event loop would otherwise
            // let the next tick call it a second time.
            poll->stop();
            poll->deleteLater();
            answer(*top);
            return;
        }
        // At 10 ms a tick, the 201st without a window gives up after about two seconds.
        if (++*tries > 200) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal window opened";
        }
    });
    poll->start(10);
}

bool clickButton(QWidget& box, const QString& text) {
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == text && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

GridView* gridViewOf(DialogWindow& window) { return window.findChild<GridView*>(); }

QPoint cellCentre(GridView& view, ROWCOL row, ROWCOL col) {
    return view.cellRect(row, col).center();
}

namespace {

// The widget under a point of the view, and the point in its coordinates.
QWidget* targetAt(GridView& view, QPoint point, QPoint& local) {
    QWidget* target = view.childAt(point);
    if (target == nullptr) target = &view;
    local = target->mapFrom(&view, point);
    return target;
}

}  // namespace

void clickCell(GridView& view, ROWCOL row, ROWCOL col, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
    QPoint local;
    QWidget* target = targetAt(view, cellCentre(view, row, col), local);
    QTest::mouseClick(target, button, modifiers, local);
}

void doubleClickCell(GridView& view, ROWCOL row, ROWCOL col) {
    QPoint local;
    QWidget* target = targetAt(view, cellCentre(view, row, col), local);
    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
}

void dragCells(GridView& view, ROWCOL fromRow, ROWCOL fromCol, ROWCOL toRow, ROWCOL toCol) {
    QPoint from;
    QWidget* target = targetAt(view, cellCentre(view, fromRow, fromCol), from);
    // Expressed in the pressed widget's coordinates even if the target cell lies on another
    // widget, as Qt keeps sending a drag to the widget where it began.
    const QPoint to = target->mapFrom(&view, cellCentre(view, toRow, toCol));
    QTest::mousePress(target, Qt::LeftButton, {}, from);
    // QTest::mouseMove does not carry the pressed button; send the move ourselves.
    QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QTest::mouseRelease(target, Qt::LeftButton, {}, to);
}

std::vector<RecordingGrid::Entry> sampleEntries() {
    return {
        {"COST", 4, 1, 1, 1},   // row 2: Pin, transfers, Transfer enabled
        {"VALUE", 1, 1, 0, 1},  // row 3: Comp, ticked but disabled Transfer
        {"PART", 3, 0, 0, 0},   // row 4: Net, unticked and disabled
    };
}

void withGrid(TestDialog& dialog, const std::function<void(GridView&)>& script) {
    if (dialog.entries.empty()) dialog.entries = sampleEntries();
    runWithScript(dialog, [&](DialogWindow& window) {
        GridView* view = gridViewOf(window);
        // Leaves only this lambda on failure; runWithScript then still cancels the dialog.
        ASSERT_NE(view, nullptr);
        script(*view);
    });
}

}  // namespace qt_test
