/*
 * Follows one left press through move, release or double click and passes the steps on to the
 * grid. press records the cell and whether it was current; move and release compare with that
 * record and do nothing for the left button without it. A drag across data cells becomes a range
 * selection, a release on the pressed cell a click. Calls into the grid are followed by done(),
 * which runs afterAction.
 */
#include "platform/toolkit/qt/grid_input_router.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/toolkit/qt/grid_table_model.h"

GridInputRouter::GridInputRouter(GridTableModel& model, QWidget& client)
    : model_(model), grid_(model.grid()), client_(client) {}

unsigned GridInputRouter::keyFlags(const QMouseEvent& event) {
    unsigned flags = 0;
    // On a release buttons() no longer holds the button just let go, while button() names it;
    // joining both lets a click still carry MK_LBUTTON.
    const Qt::MouseButtons buttons = event.buttons() | event.button();
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

CPoint GridInputRouter::clientPoint(const QMouseEvent& event, QWidget& from) const {
    const QPoint point = from.mapTo(&client_, event.position().toPoint());
    return CPoint{point.x(), point.y()};
}

bool GridInputRouter::isDataCell(ROWCOL row, ROWCOL col) const {
    // Column 0 holds the row headers, so data cells start at column 1.
    return !grid_.IsHeaderRow(row) && col >= 1;
}

void GridInputRouter::done() {
    if (afterAction) afterAction();
}

void GridInputRouter::press(ROWCOL row, ROWCOL col, const QMouseEvent& event, QWidget& from) {
    if (event.button() != Qt::LeftButton) return;
    if (beforePress && !beforePress()) {
        // Forgetting the older press keeps the coming release from counting as a click.
        pressed_ = false;
        return;
    }
    // Read before userMouseDown, which makes the pressed cell current and so would hide what was
    // current until now.
    ROWCOL currentRow = 0;
    ROWCOL currentCol = 0;
    wasCurrentRow_ = grid_.GetCurrentCell(currentRow, currentCol) && currentRow == row;
    wasCurrent_ = wasCurrentRow_ && currentCol == col;
    pressed_ = true;
    dragged_ = false;
    pressRow_ = dragRow_ = row;
    pressCol_ = dragCol_ = col;
    // The grid makes the cell current, and Shift selects from its anchor.
    grid_.userMouseDown(row, col, keyFlags(event), clientPoint(event, from));
    done();
}

void GridInputRouter::move(ROWCOL row, ROWCOL col, const QMouseEvent& event) {
    if (!pressed_ || !(event.buttons() & Qt::LeftButton)) return;
    if (!isDataCell(pressRow_, pressCol_) || !isDataCell(row, col)) return;
    if (row == dragRow_ && col == dragCol_) return;
    // Stays set when the mouse comes back to the pressed cell, so a release there is no click.
    dragged_ = true;
    dragRow_ = row;
    dragCol_ = col;
    // A Ctrl drag adds its range once, on release; a plain drag shows its range as it goes.
    if (event.modifiers() & Qt::ControlModifier) return;
    grid_.userSelectRange(pressRow_, pressCol_, row, col, false);
    done();
}

void GridInputRouter::release(ROWCOL row, ROWCOL col, const QMouseEvent& event, QWidget& from) {
    const CPoint point = clientPoint(event, from);
    if (event.button() == Qt::RightButton) {
        if (beforePress && !beforePress()) return;
        grid_.userRightClick(row, col, keyFlags(event), point);
        done();
        return;
    }
    if (event.button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // With Ctrl even a click without a drag adds a range, that of the one cell, before userClick
    // follows.
    if ((event.modifiers() & Qt::ControlModifier) && isDataCell(pressRow_, pressCol_) &&
        isDataCell(row, col)) {
        grid_.userSelectRange(pressRow_, pressCol_, row, col, true);
    }
    if (row == pressRow_ && col == pressCol_ && !dragged_) {
        grid_.userClick(row, col, keyFlags(event), point);
        if (isDataCell(row, col) && model_.control(row, col) == GridControl::CheckBox) {
            grid_.userToggleCheck(row, col);
        }
        const bool plain = !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        if (plain && isDataCell(row, col) && onCellClicked)
            onCellClicked(row, col, wasCurrent_, wasCurrentRow_);
    }
    done();
}

void GridInputRouter::doubleClick(ROWCOL row, ROWCOL col, const QMouseEvent& event, QWidget& from) {
    if (event.button() != Qt::LeftButton) return;
    // The release that follows belongs to the double click, not to a new click.
    pressed_ = false;
    grid_.userDoubleClick(row, col, keyFlags(event), clientPoint(event, from));
    done();
}
