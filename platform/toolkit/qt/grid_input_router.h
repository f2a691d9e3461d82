#pragma once

#include <QPoint>

#include <functional>

#include "platform/grid/grid_wnd.h"

class GridTableModel;
class QMouseEvent;
class QWidget;

// Turns mouse actions on the grid view's cells (data cells and header cells alike) into
// the grid's user entry points, with the key flags and the point in the grid's client
// coordinates (those of the whole view, headers included):
//
//   left press    userMouseDown (the cell becomes current; Shift selects from the anchor)
//   drag          userSelectRange from the pressed cell to the cell under the mouse
//   Ctrl + release userSelectRange adding the range from the pressed cell
//   left release  userClick when released on the pressed cell; on a check box of a data
//                 row, then userToggleCheck
//   double click  userDoubleClick
//   right release userRightClick
//
// `onCellClicked` runs after a plain left click on a data cell, with whether the cell and
// whether its row were current before the press (the view then opens an editor); `afterAction`
// after every action (the dialog shows what its handlers changed).
class GridInputRouter {
  public:
    GridInputRouter(GridTableModel& model, QWidget& client);

    void press(ROWCOL row, ROWCOL col, const QMouseEvent& event, QWidget& from);
    void move(ROWCOL row, ROWCOL col, const QMouseEvent& event);
    void release(ROWCOL row, ROWCOL col, const QMouseEvent& event, QWidget& from);
    void doubleClick(ROWCOL row, ROWCOL col, const QMouseEvent& event, QWidget& from);

    // Forgets a press whose release happened outside every cell.
    void cancelPress() { pressed_ = false; }

    // Runs before a press or right click; false drops the action (an edit that the grid
    // kept open must be ended first).
    std::function<bool()> beforePress;
    std::function<void(ROWCOL row, ROWCOL col, bool wasCurrentCell, bool wasCurrentRow)>
        onCellClicked;
    std::function<void()> afterAction;

    // The grid's key flags for a mouse event.
    static unsigned keyFlags(const QMouseEvent& event);

  private:
    CPoint clientPoint(const QMouseEvent& event, QWidget& from) const;
    bool isDataCell(ROWCOL row, ROWCOL col) const;
    void done();

    GridTableModel& model_;
    CGXGridWnd& grid_;
    QWidget& client_;
    // The left press that the next release completes.
    bool pressed_ = false;
    bool dragged_ = false;
    bool wasCurrent_ = false;
    bool wasCurrentRow_ = false;
    ROWCOL pressRow_ = 0;
    ROWCOL pressCol_ = 0;
    ROWCOL dragRow_ = 0;
    ROWCOL dragCol_ = 0;
};
