#include "platform/toolkit/qt/grid_view.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

#include "platform/toolkit/qt/grid_input_router.h"
#include "platform/toolkit/qt/grid_item_delegate.h"
#include "platform/toolkit/qt/grid_table_model.h"
#include "platform/toolkit/qt/two_level_header_view.h"

GridView::GridView(CGXGridWnd& grid, QWidget* parent)
    : QTableView(parent),
      grid_(grid),
      model_(std::make_unique<GridTableModel>(grid)),
      router_(std::make_unique<GridInputRouter>(*model_, *this)),
      delegate_(new GridItemDelegate(*model_, this)),
      columnHeader_(new TwoLevelHeaderView(Qt::Horizontal, *model_, *router_, this)),
      rowHeader_(new TwoLevelHeaderView(Qt::Vertical, *model_, *router_, this)) {
    router_->afterAction = [this] { userActionDone(); };
    router_->beforePress = [this] { return endEditBeforeClick(); };
    router_->onCellClicked = [this](ROWCOL row, ROWCOL col, bool wasCurrent) {
        if (wasCurrent) openEditor(row, col);
    };
    delegate_->afterAction = [this] { userActionDone(); };
    setHorizontalHeader(columnHeader_);
    setVerticalHeader(rowHeader_);
    setItemDelegate(delegate_);
    setModel(model_.get());
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    // The corner shows the header rows' cells of column 0; it selects nothing itself.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_ != nullptr) corner_->installEventFilter(this);
    setWordWrap(false);
    setTabKeyNavigation(true);
    rowHeader_->setDefaultSectionSize(kGridRowHeightPixels);
    rowHeader_->setMinimumSectionSize(4);
    columnHeader_->setMinimumSectionSize(4);
    applyColumnWidths();
    showScrollBars();
    showCurrentCell();
}

GridView::~GridView() {
    // The model and the router are members, gone before the view's children (headers,
    // delegate) are deleted; the view lets go of the model first so that nothing asks it
    // for data on the way down.
    setModel(nullptr);
}

void GridView::applyColumnWidths() {
    for (ROWCOL col = 1; col <= grid_.GetColCount(); ++col) {
        columnHeader_->resizeSection(static_cast<int>(col - 1), grid_.GetColWidth(col));
    }
    rowHeader_->setFixedWidth(grid_.GetColWidth(0));
    updateGeometries();
}

void GridView::showScrollBars() {
    setHorizontalScrollBarPolicy(grid_.IsScrollBarVisible(SB_HORZ) ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(grid_.IsScrollBarVisible(SB_VERT) ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
}

void GridView::showCurrentCell() {
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!grid_.IsEditing()) delegate_->dropEditor();
    const QModelIndex index =
        grid_.GetCurrentCell(row, col) ? model_->indexOf(row, col) : QModelIndex();
    if (!index.isValid()) {
        selectionModel()->clearCurrentIndex();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index);
}

QRect GridView::cellRect(ROWCOL row, ROWCOL col) const {
    if (grid_.IsHeaderRow(row)) {
        if (col == 0 && corner_ != nullptr) {
            const QRect corner = corner_->geometry();
            return QRect(corner.left(), corner.top() + static_cast<int>(row) * kGridRowHeightPixels,
                         corner.width(), kGridRowHeightPixels);
        }
        if (col == 0 || col > grid_.GetColCount()) return {};
        const QPoint centre =
            columnHeader_->centreOf(static_cast<int>(row), static_cast<int>(col - 1));
        const int height = columnHeader_->height() / model_->headerLevels();
        const int width = columnHeader_->sectionSize(static_cast<int>(col - 1));
        QRect rect(0, 0, width, height);
        rect.moveCenter(columnHeader_->viewport()->mapTo(this, centre));
        return rect;
    }
    const QModelIndex index = model_->indexOf(row, std::max<ROWCOL>(col, 1));
    if (!index.isValid()) return {};
    if (col == 0) {
        const int y = rowHeader_->sectionViewportPosition(index.row());
        const QRect rect(0, y, rowHeader_->width(), rowHeader_->sectionSize(index.row()));
        return rect.translated(rowHeader_->viewport()->mapTo(this, QPoint(0, 0)));
    }
    return visualRect(index).translated(viewport()->mapTo(this, QPoint(0, 0)));
}

bool GridView::gridCellAt(const QPoint& viewportPosition, ROWCOL& row, ROWCOL& col) const {
    const QModelIndex index = indexAt(viewportPosition);
    if (!index.isValid()) return false;
    row = model_->gridRow(index.row());
    col = model_->gridCol(index.column());
    return true;
}

bool GridView::endEditBeforeClick() {
    if (!grid_.IsEditing()) return true;
    // The focus change of this very click may already have asked the grid and been
    // refused; the click then only leaves the editor open.
    if (delegate_->takeRefusal()) return false;
    return delegate_->finishEdit();
}

void GridView::openEditor(ROWCOL row, ROWCOL col, QEvent* trigger) {
    const QModelIndex index = model_->indexOf(row, col);
    if (!index.isValid() || !(model_->flags(index) & Qt::ItemIsEditable)) return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (trigger != nullptr) {
        edit(index, QAbstractItemView::AnyKeyPressed, trigger);
    } else {
        edit(index, QAbstractItemView::AllEditTriggers, nullptr);
    }
}

void GridView::userActionDone() {
    viewport()->update();
    columnHeader_->viewport()->update();
    rowHeader_->viewport()->update();
    if (afterUserAction) afterUserAction();
}

void GridView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (gridCellAt(event->position().toPoint(), row, col)) {
        router_->press(row, col, *event, *viewport());
    } else if (event->button() == Qt::LeftButton) {
        endEditBeforeClick();
    }
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (gridCellAt(event->position().toPoint(), row, col)) router_->move(row, col, *event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (gridCellAt(event->position().toPoint(), row, col)) {
        router_->release(row, col, *event, *viewport());
    } else {
        router_->cancelPress();
    }
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    ROWCOL row = 0;
    ROWCOL col = 0;
    if (!gridCellAt(event->position().toPoint(), row, col)) return;
    router_->doubleClick(row, col, *event, *viewport());
    ROWCOL currentRow = 0;
    ROWCOL currentCol = 0;
    if (grid_.GetCurrentCell(currentRow, currentCol) && currentRow == row && currentCol == col) {
        openEditor(row, col);
    }
}

bool GridView::eventFilter(QObject* object, QEvent* event) {
    if (object != corner_) return QTableView::eventFilter(object, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int level = std::clamp(mouse->position().toPoint().y() / kGridRowHeightPixels, 0,
                                         gridModel().headerLevels() - 1);
            const auto row = static_cast<ROWCOL>(level);
            if (event->type() == QEvent::MouseButtonPress) {
                router_->press(row, 0, *mouse, *corner_);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                router_->release(row, 0, *mouse, *corner_);
            } else {
                router_->doubleClick(row, 0, *mouse, *corner_);
            }
            return true;
        }
        default:
            return QTableView::eventFilter(object, event);
    }
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
    // Right clicks arrive as mouse releases (GridInputRouter).
    event->accept();
}

void GridView::moveCurrentCell(int rowStep, int colStep) {
    const ROWCOL firstRow = grid_.GetFirstDataRow();
    const ROWCOL lastRow = grid_.GetRowCount();
    const ROWCOL lastCol = grid_.GetColCount();
    if (lastRow < firstRow || lastCol < 1) return;
    ROWCOL row = firstRow;
    ROWCOL col = 1;
    if (grid_.GetCurrentCell(row, col) && !grid_.IsHeaderRow(row) && col >= 1) {
        const long newRow = std::clamp<long>(static_cast<long>(row) + rowStep, firstRow, lastRow);
        const long newCol = std::clamp<long>(static_cast<long>(col) + colStep, 1, lastCol);
        row = static_cast<ROWCOL>(newRow);
        col = static_cast<ROWCOL>(newCol);
    } else {
        row = firstRow;
        col = 1;
    }
    grid_.SetCurrentCell(row, col);
    userActionDone();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const int page =
        std::max(1, viewport()->height() / std::max(1, rowHeader_->defaultSectionSize()));
    ROWCOL row = 0;
    ROWCOL col = 0;
    const bool hasCurrent = grid_.GetCurrentCell(row, col) && !grid_.IsHeaderRow(row) && col >= 1;
    switch (event->key()) {
        case Qt::Key_Up:
            moveCurrentCell(-1, 0);
            break;
        case Qt::Key_Down:
            moveCurrentCell(1, 0);
            break;
        case Qt::Key_Left:
        case Qt::Key_Backtab:
            moveCurrentCell(0, -1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Tab:
            moveCurrentCell(0, 1);
            break;
        case Qt::Key_PageUp:
            moveCurrentCell(-page, 0);
            break;
        case Qt::Key_PageDown:
            moveCurrentCell(page, 0);
            break;
        case Qt::Key_Home:
            moveCurrentCell(-static_cast<int>(grid_.GetRowCount()), 0);
            break;
        case Qt::Key_End:
            moveCurrentCell(static_cast<int>(grid_.GetRowCount()), 0);
            break;
        case Qt::Key_Space:
            if (!hasCurrent || model_->control(row, col) != GridControl::CheckBox) {
                event->ignore();
                return;
            }
            grid_.userToggleCheck(row, col);
            userActionDone();
            break;
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!hasCurrent || !(model_->flags(model_->indexOf(row, col)) & Qt::ItemIsEditable)) {
                event->ignore();
                return;
            }
            openEditor(row, col);
            break;
        default: {
            const QString text = event->text();
            const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (!typed || !hasCurrent) {
                event->ignore();
                return;
            }
            openEditor(row, col, event);
            break;
        }
    }
    event->accept();
}

void GridView::WindowChanged(CWnd&, WindowChange change) {
    if (change == WindowChange::ScrollBars) showScrollBars();
    if (onWindowChanged) onWindowChanged(change);
}

void GridView::GridCellsChanged(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) {
    model_->cellsChanged(top, left, bottom, right);
}

void GridView::GridRowsInserted(ROWCOL row, ROWCOL count) { model_->rowsInserted(row, count); }

void GridView::GridRowsRemoved(ROWCOL first, ROWCOL last) { model_->rowsRemoved(first, last); }

void GridView::GridCurrentCellChanged() { showCurrentCell(); }

void GridView::GridEditorTextChanged() { delegate_->showGridEditorText(); }

void GridView::GridReset() {
    model_->reset();
    applyColumnWidths();
    showScrollBars();
    showCurrentCell();
    ROWCOL row = 0;
    ROWCOL col = 0;
    // A reset closes the view's editors; an edit the grid still holds open is shown again.
    if (grid_.GetEditCell(row, col)) openEditor(row, col);
}
