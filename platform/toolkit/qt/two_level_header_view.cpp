/*
 * Paints a grid's header cells and turns mouse events on them into grid rows and columns for the
 * router. A horizontal section is painted level by level, with the model giving each cell's text
 * and span, and both orientations draw through the same picture cache. A left press on a column
 * border is the exception in input: it and its release go to QHeaderView, which does the resizing.
 * The size hint is cached too, along with the values it was measured from.
 */
#include "platform/toolkit/qt/two_level_header_view.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

#include "platform/toolkit/qt/grid_input_router.h"
#include "platform/toolkit/qt/grid_table_model.h"

TwoLevelHeaderView::TwoLevelHeaderView(Qt::Orientation orientation, GridTableModel& model,
                                       GridInputRouter& router, QWidget* parent)
    : QHeaderView(orientation, parent), model_(model), router_(router) {
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    // Interactive mode lets QHeaderView resize a column when its border is dragged; row heights
    // stay fixed.
    setSectionResizeMode(orientation == Qt::Horizontal ? QHeaderView::Interactive
                                                       : QHeaderView::Fixed);
    setDefaultAlignment(orientation == Qt::Horizontal ? Qt::AlignCenter
                                                      : Qt::AlignLeft | Qt::AlignVCenter);
}

int TwoLevelHeaderView::levelCount() const {
    return orientation() == Qt::Horizontal ? model_.headerLevels() : 1;
}

int TwoLevelHeaderView::levelHeight() const { return kGridRowHeightPixels; }

QSize TwoLevelHeaderView::sizeHint() const {
    // Equal minimum and maximum widths are the sign that a fixed width was set.
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth()) {
        return QSize(minimumWidth(), levelHeight());
    }
    if (orientation() == Qt::Vertical) return QHeaderView::sizeHint();
    // QHeaderView measures the texts of its sections again after every reset of the model,
    // which the grid's header rows outlive: the hint is measured again only when what it
    // is measured from changed.
    HintSource source{
        {}, {}, font(), style(), logicalDpiX(), isSortIndicatorShown(), sortIndicatorSection()};
    for (int section = 0; section < count(); ++section) {
        source.texts.append(model_.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString());
        source.hidden.push_back(isSectionHidden(section));
    }
    if (!measuredHint_.isValid() || source != measuredFrom_) {
        measuredFrom_ = std::move(source);
        measuredHint_ = QHeaderView::sizeHint();
        measuredHint_.setHeight(levelHeight() * levelCount());
    }
    return measuredHint_;
}

void TwoLevelHeaderView::paintCell(QPainter* painter, const QRect& cellRect, const QRect& clip,
                                   const QString& text, int section, bool sortIndicator) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = cellRect;
    // For a covered cell this is the first section of its span, whichever section is being
    // painted. The parts therefore have equal keys, unless the sort indicator differs, and can
    // share one picture.
    option.section = section;
    option.text = text;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    // The grid sorts ascending; Qt's styles draw an ascending order as SortDown.
    if (sortIndicator) option.sortIndicator = QStyleOptionHeader::SortDown;
    painter->save();
    painter->setClipRect(clip);
    paintThroughPicture(*painter, option, [&](QPainter& target) {
        style()->drawControl(QStyle::CE_Header, &option, &target, this);
    });
    painter->restore();
}

void TwoLevelHeaderView::paintThroughPicture(QPainter& painter, const QStyleOptionHeader& option,
                                             const std::function<void(QPainter&)>& draw) const {
    // An icon is not part of a cell's key: such a cell is drawn in place.
    if (!option.icon.isNull()) {
        draw(painter);
        return;
    }
    // The key must hold whatever the drawing depends on. A property that changes the look but is
    // left out here would let an old picture be copied for a changed cell.
    CellPictureKey key;
    key.style = style();
    key.widget = this;
    key.size = option.rect.size();
    key.state = static_cast<int>(option.state);
    key.palette = option.palette.cacheKey();
    key.colorGroup = option.palette.currentColorGroup();
    key.text = option.text;
    key.shape = {option.section,
                 static_cast<int>(option.textAlignment),
                 static_cast<int>(option.iconAlignment),
                 option.position,
                 option.selectedPosition,
                 option.sortIndicator,
                 option.orientation,
                 option.direction};
    if (const auto* second = qstyleoption_cast<const QStyleOptionHeaderV2*>(&option)) {
        key.shape[8] = second->textElideMode;
        // The flag is stored as 1 or 2, never 0, which keeps it apart from a slot that was left at
        // zero.
        key.shape[9] = 1 + second->isSectionDragTarget;
    }
    pictures_.paint(painter, option.rect, std::move(key), draw);
}

void TwoLevelHeaderView::paintSection(QPainter* painter, const QRect& rect,
                                      int logicalIndex) const {
    if (orientation() == Qt::Vertical) {
        if (!rect.isValid()) return;
        // The option QHeaderView draws the section by, to know it again.
        QStyleOptionHeaderV2 option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        paintThroughPicture(*painter, option, [&](QPainter& target) {
            QHeaderView::paintSection(&target, rect, logicalIndex);
        });
        return;
    }
    const int levels = levelCount();
    const int height = levelHeight();
    for (int level = 0; level < levels; ++level) {
        const int top = rect.top() + level * height;
        // The lowest level takes all the height that is left. QRect::bottom() is the last row
        // inside the rectangle, hence the + 1: with levels of 20 and a section 50 high from 0,
        // level 1 starts at 20 and gets 49 - 20 + 1 = 30.
        const int cellHeight = level == levels - 1 ? rect.bottom() - top + 1 : height;
        const QRect clip(rect.left(), top, rect.width(), cellHeight);
        int first = logicalIndex;
        int last = logicalIndex;
        model_.headerSpan(level, logicalIndex, first, last);
        // A covered cell is drawn whole in every section it spans, each clipped to its own
        // section, so that it reads as one cell with its text centred over all of them.
        const int left = sectionViewportPosition(first);
        // If a cell spans two sections at x = 100 and 180, widths 80 and 60, right is 240 and the
        // cell is 140 wide. It is painted twice at that size, clipped to 80 and then to 60 pixels.
        const int right = sectionViewportPosition(last) + sectionSize(last);
        const QRect cell(left, top, right - left, cellHeight);
        // Compared with the section being painted, not with the first of the span, so the
        // indicator appears only in the sorted column's part of a covered cell.
        const bool sortIndicator =
            level == levels - 1 && isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
        paintCell(painter, cell, clip, model_.headerText(level, first), first, sortIndicator);
    }
}

void TwoLevelHeaderView::showGridSortColumn() {
    ROWCOL col = 0;
    // Grid columns count from 1 here, as column 0 is the row header, while sections count from 0:
    // grid column 3 is section 2. A sort column of 0 or beyond the last section shows no
    // indicator.
    const bool sorted = orientation() == Qt::Horizontal && model_.grid().GetSortColumn(col) &&
                        col >= 1 && static_cast<int>(col) <= count();
    setSortIndicatorShown(sorted);
    if (sorted) setSortIndicator(static_cast<int>(col) - 1, Qt::AscendingOrder);
    viewport()->update();
}

bool TwoLevelHeaderView::onColumnBorder(const QPoint& position) const {
    if (orientation() != Qt::Horizontal) return false;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int section = logicalIndexAt(position);
    // Beyond the last section there is no index, so a point just right of the last column is not
    // on its border.
    if (section < 0) return false;
    const int start = sectionViewportPosition(section);
    // With a section from 100 to 180 and a margin of 4, x from 176 to 179 hits its right border
    // and x from 100 to 104 its left one. Taking section 0 as the leftmost relies on sections not
    // being movable.
    const int end = start + sectionSize(section);
    // The border right of a column, or left of it when a column lies before.
    return end - position.x() <= margin || (section > 0 && position.x() - start <= margin);
}

bool TwoLevelHeaderView::gridCellAt(const QPoint& position, unsigned& row, unsigned& col) const {
    const int section = logicalIndexAt(position);
    if (section < 0) return false;
    if (orientation() == Qt::Vertical) {
        row = model_.gridRow(section);
        col = 0;
        return true;
    }
    // The clamp matches the painting, where the lowest level may be taller than the others: with
    // two levels of 20, y = 45 gives 45 / 20 = 2, which becomes level 1.
    const int level = std::clamp(position.y() / levelHeight(), 0, levelCount() - 1);
    row = static_cast<unsigned>(level);
    col = model_.gridCol(section);
    return true;
}

QPoint TwoLevelHeaderView::centreOf(int level, int section) const {
    // This is the centre along the header's own direction, so for the vertical header it serves as
    // the y coordinate, and level is ignored there.
    const int x = sectionViewportPosition(section) + sectionSize(section) / 2;
    if (orientation() == Qt::Vertical) return QPoint(width() / 2, x);
    return QPoint(x, level * levelHeight() + levelHeight() / 2);
}

void TwoLevelHeaderView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onColumnBorder(event->position().toPoint())) {
        // Remembered so that the release goes to QHeaderView as well, wherever the pointer is by
        // then. Otherwise the resize would not end, and the grid would get a release without its
        // press.
        draggingBorder_ = true;
        QHeaderView::mousePressEvent(event);
        return;
    }
    unsigned row = 0;
    unsigned col = 0;
    if (gridCellAt(event->position().toPoint(), row, col))
        router_.press(row, col, *event, *viewport());
    // Accepted even when no section was hit, so the event does not travel on to the parent widget.
    event->accept();
}

void TwoLevelHeaderView::mouseReleaseEvent(QMouseEvent* event) {
    if (draggingBorder_) {
        draggingBorder_ = false;
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    unsigned row = 0;
    unsigned col = 0;
    if (gridCellAt(event->position().toPoint(), row, col))
        router_.release(row, col, *event, *viewport());
    event->accept();
}

void TwoLevelHeaderView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on a border is swallowed: the grid does not see it as a click on a cell, and
    // QHeaderView does not report a double-clicked handle.
    if (onColumnBorder(event->position().toPoint())) {
        event->accept();
        return;
    }
    unsigned row = 0;
    unsigned col = 0;
    if (gridCellAt(event->position().toPoint(), row, col)) {
        router_.doubleClick(row, col, *event, *viewport());
    }
    event->accept();
}

void TwoLevelHeaderView::mouseMoveEvent(QMouseEvent* event) {
    // The header shows the resize cursor over a border and drags one that was pressed;
    // with its sections not clickable it does nothing else.
    if (orientation() == Qt::Horizontal) QHeaderView::mouseMoveEvent(event);
    event->accept();
}

void TwoLevelHeaderView::contextMenuEvent(QContextMenuEvent* event) {
    // Right clicks arrive as mouse releases; the platform's context-menu event would
    // report the same click twice.
    event->accept();
}
