#include "platform/toolkit/qt/grid_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

#include "platform/toolkit/qt/grid_input_router.h"
#include "platform/toolkit/qt/grid_item_delegate.h"
#include "platform/toolkit/qt/grid_key_map.h"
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
    router_->onCellClicked = [this](ROWCOL row, ROWCOL col, bool wasCurrentCell,
                                    bool wasCurrentRow) {
        // The Owner list of the current row opens at once; any other cell opens its
        // editor on a second click.
        if (wasCurrentRow && model_->control(row, col) == GridControl::DropDownList) {
            openDropDown(row, col);
        } else if (wasCurrentCell) {
            openEditor(row, col);
        }
    };
    delegate_->afterAction = [this] { userActionDone(); };
    setHorizontalHeader(columnHeader_);
    setVerticalHeader(rowHeader_);
    // Sized before the model comes: sized after, every row of a large table would be
    // resized one by one, each telling the view.
    rowHeader_->setDefaultSectionSize(kGridRowHeightPixels);
    rowHeader_->setMinimumSectionSize(4);
    columnHeader_->setMinimumSectionSize(4);
    setItemDelegate(delegate_);
    setModel(model_.get());
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    // The corner shows the header rows' cells of column 0; it selects nothing itself.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_ != nullptr) corner_->installEventFilter(this);
    setWordWrap(false);
    // Tab and Shift+Tab leave the grid for the dialog's next or previous control.
    setTabKeyNavigation(false);
    connect(columnHeader_, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (!applyingWidths_) grid_.userSetColWidth(model_->gridCol(section), size);
    });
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
    applyingWidths_ = true;
    for (ROWCOL col = 1; col <= grid_.GetColCount(); ++col) {
        columnHeader_->resizeSection(static_cast<int>(col - 1), grid_.GetColWidth(col));
    }
    applyingWidths_ = false;
    fitRowNumberColumn();
    updateGeometries();
}

void GridView::fitRowNumberColumn() {
    // At least the grid's width of column 0; wider when the largest row number (that of
    // the last row) needs it. Digits are the widest characters the numbers hold.
    int width = grid_.GetColWidth(0);
    const int rows = model_->rowCount();
    if (rows > 0) {
        const QString last = model_->headerData(rows - 1, Qt::Vertical, Qt::DisplayRole).toString();
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 1);
        width = std::max(width, digitsWidth(static_cast<int>(last.size())) + margin);
    }
    // Rows come one at a time when painting is on: only a change of width lays the
    // view out again.
    if (rowHeader_->width() == width && rowHeader_->minimumWidth() == width) return;
    rowHeader_->setFixedWidth(width);
    updateGeometries();
}

int GridView::digitsWidth(int digits) {
    // Every reset fits the column again: the measure is taken again only when the number
    // of digits, the header's font or its screen's resolution changed, not for the same
    // row count after each Apply.
    if (digits != measuredDigits_ || rowHeader_->font() != measuredFont_ ||
        rowHeader_->logicalDpiX() != measuredDpi_) {
        measuredDigits_ = digits;
        measuredFont_ = rowHeader_->font();
        measuredDpi_ = rowHeader_->logicalDpiX();
        measuredDigitsWidth_ =
            rowHeader_->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0')));
    }
    return measuredDigitsWidth_;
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
    // Right clicks arrive as mouse releases (GridInputRouter); a context-menu request
    // from the keyboard is the Menu key on the current cell.
    if (event->reason() == QContextMenuEvent::Keyboard && grid_.userKeyDown(VK_APPS, 0)) {
        userActionDone();
    }
    event->accept();
}

void GridView::openDropDown(ROWCOL row, ROWCOL col) {
    openEditor(row, col);
    if (auto* combo = qobject_cast<QComboBox*>(delegate_->openEditor())) combo->showPopup();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    ROWCOL row = 0;
    ROWCOL col = 0;
    const bool hasCurrent = grid_.GetCurrentCell(row, col) && !grid_.IsHeaderRow(row) && col >= 1;
    const bool dropDown = hasCurrent && model_->control(row, col) == GridControl::DropDownList;
    const bool altDown =
        event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier) != 0;
    if (dropDown && (event->key() == Qt::Key_F4 || altDown)) {
        openDropDown(row, col);
        event->accept();
        return;
    }
    unsigned key = 0;
    unsigned keyFlags = 0;
    if (gridKeyOf(*event, key, keyFlags) && grid_.userKeyDown(key, keyFlags)) {
        userActionDone();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F2 && hasCurrent) {
        openEditor(row, col);
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && hasCurrent) {
        openEditor(row, col, event);
        event->accept();
        return;
    }
    // Esc, Alt with a mnemonic and the rest belong to the dialog.
    event->ignore();
}

void GridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The keyboard came in (Tab, Shift+Tab, a mnemonic, the program): a cell takes the
    // focus frame. A click makes its own cell current, and a window that is only
    // activated again keeps what it had.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason) {
        return;
    }
    grid_.userFocusEnter();
    userActionDone();
}

void GridView::WindowChanged(CWnd&, WindowChange change) {
    if (change == WindowChange::ScrollBars) showScrollBars();
    if (onWindowChanged) onWindowChanged(change);
}

void GridView::GridCellsChanged(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) {
    model_->cellsChanged(top, left, bottom, right);
}

void GridView::GridRowsInserted(ROWCOL row, ROWCOL count) {
    model_->rowsInserted(row, count);
    fitRowNumberColumn();
}

void GridView::GridRowsRemoved(ROWCOL first, ROWCOL last) {
    model_->rowsRemoved(first, last);
    fitRowNumberColumn();
}

bool GridView::GridCellRect(ROWCOL row, ROWCOL col, CRect& rect) const {
    const QRect drawn = cellRect(row, col);
    if (drawn.isEmpty()) return false;
    rect = CRect{drawn.left(), drawn.top(), drawn.left() + drawn.width(),
                 drawn.top() + drawn.height()};
    return true;
}

int GridView::GridVisibleDataRows() const {
    return std::max(1, viewport()->height() / kGridRowHeightPixels);
}

bool GridView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    // A cell too narrow for its text shows the whole text as a tooltip.
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (!text.isEmpty() &&
        fontMetrics().horizontalAdvance(text) + margin > visualRect(index).width()) {
        QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void GridView::GridCurrentCellChanged() { showCurrentCell(); }

void GridView::GridEditorTextChanged() { delegate_->showGridEditorText(); }

void GridView::GridReset() {
    model_->reset();
    applyColumnWidths();
    columnHeader_->showGridSortColumn();
    showScrollBars();
    showCurrentCell();
    ROWCOL row = 0;
    ROWCOL col = 0;
    // A reset closes the view's editors; an edit the grid still holds open is shown again.
    if (grid_.GetEditCell(row, col)) openEditor(row, col);
}
