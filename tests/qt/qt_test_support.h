#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/framework/win_app.h"
#include "platform/toolkit/qt/dialog_window.h"
#include "platform/toolkit/qt/qt_toolkit.h"
#include "qt_test_dialog.h"

class GridView;

namespace qt_test {

inline constexpr const char* kAppName = "Qt Toolkit Test Host";

// The Qt toolkit installed for the test program, with an application for the captions.
QtToolkit& toolkit();

// Runs `dialog` modally; `script` runs once its window is shown and active, as the user.
// The dialog is cancelled afterwards if the script did not end it. Answers DoModal's
// result.
int runWithScript(CDialog& dialog, const std::function<void(DialogWindow&)>& script);

// Arranges for `answer` to run on the next modal window (message box, file dialog,
// nested dialog) or pop-up menu that opens above `below`, once it is shown.
void whenModalOpens(QWidget* below, std::function<void(QWidget&)> answer);

// Clicks the button of `box` whose text (without "&") is `text`; false when none.
bool clickButton(QWidget& box, const QString& text);

// The grid view of a running test dialog, or null.
GridView* gridViewOf(DialogWindow& window);

// A mouse action at the centre of grid cell (row, col), on whichever part of the view
// shows it (data area or header).
void clickCell(GridView& view, ROWCOL row, ROWCOL col, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
void doubleClickCell(GridView& view, ROWCOL row, ROWCOL col);
void dragCells(GridView& view, ROWCOL fromRow, ROWCOL fromCol, ROWCOL toRow, ROWCOL toCol);
QPoint cellCentre(GridView& view, ROWCOL row, ROWCOL col);

// The property-table rows most grid tests use.
std::vector<RecordingGrid::Entry> sampleEntries();

// Runs `dialog` (on the sample table when it has no entries) with `script` on its
// running grid view.
void withGrid(TestDialog& dialog, const std::function<void(GridView&)>& script);

}  // namespace qt_test
