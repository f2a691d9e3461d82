#pragma once

#include <QHeaderView>
#include <QStyleOptionHeader>

#include <functional>
#include <vector>

#include "platform/grid/grid_peer.h"
#include "platform/toolkit/qt/cell_picture_cache.h"

class GridTableModel;
class GridInputRouter;

// The grid's header areas. Horizontal: the grid's header rows (rows 0 and 1), one level
// each, drawn over the columns of the view with the grid's covered header cells drawn as
// one cell ("Defined In" over two columns). Vertical: the grid's column 0 (the row
// numbers), whose values the model hands out as vertical header data.
//
// The headers do no sorting, moving or selecting of their own: every mouse action on a
// header cell goes to the grid through the router, as an action on that grid cell. Only
// a press on the border between two columns is the header's: it drags the border, and
// the new width goes to the grid (userSetColWidth). The column the grid's rows are
// sorted by shows a sort indicator in its lowest level. Header cells are drawn through a
// CellPictureCache: a repaint of cells that have not changed copies them.
class TwoLevelHeaderView : public QHeaderView {
    Q_OBJECT
  public:
    TwoLevelHeaderView(Qt::Orientation orientation, GridTableModel& model, GridInputRouter& router,
                       QWidget* parent = nullptr);

    // Grid row and column of the header cell under `position` (viewport coordinates);
    // false outside every section.
    bool gridCellAt(const QPoint& position, unsigned& row, unsigned& col) const;

    // Centre of the header cell (level, section) in viewport coordinates; for tests
    // and tools that aim at a header cell.
    QPoint centreOf(int level, int section) const;

    // The column header is a row's height per level; its width hint is QHeaderView's,
    // measured again only when the texts, the font, the style or the sort indicator
    // changed, not after every reset. The row header given a fixed width (GridView fits
    // it to the row numbers) is that wide, without measuring the texts of its rows as
    // QHeaderView would after every reset of a large table.
    QSize sizeHint() const override;

    // Shows the grid's sort column (GetSortColumn) as the sort indicator, or none.
    void showGridSortColumn();

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Whether `position` (viewport coordinates) is on the draggable border of a column.
    bool onColumnBorder(const QPoint& position) const;
    int levelCount() const;
    int levelHeight() const;
    void paintCell(QPainter* painter, const QRect& cellRect, const QRect& clip, const QString& text,
                   int section, bool sortIndicator) const;
    // Draws the header cell of `option` through the cell pictures; `draw` draws it in place.
    void paintThroughPicture(QPainter& painter, const QStyleOptionHeader& option,
                             const std::function<void(QPainter&)>& draw) const;

    // What QHeaderView measures its size hint from, and the hint measured from it last.
    struct HintSource {
        QStringList texts;
        std::vector<bool> hidden;
        QFont font;
        const QStyle* style = nullptr;
        int dpi = 0;
        bool sortIndicatorShown = false;
        int sortIndicatorSection = -1;
        bool operator==(const HintSource&) const = default;
    };
    mutable HintSource measuredFrom_;
    mutable QSize measuredHint_;

    GridTableModel& model_;
    GridInputRouter& router_;
    bool draggingBorder_ = false;
    mutable CellPictureCache pictures_;
};
