#pragma once

#include <QTableView>

#include <functional>
#include <memory>

#include "platform/grid/grid_peer.h"
#include "platform/grid/grid_wnd.h"

class GridInputRouter;
class GridItemDelegate;
class GridTableModel;
class TwoLevelHeaderView;

// The on-screen grid: a QTableView over a GridTableModel of a CGXGridWnd, and the grid's
// peer. The grid's header rows are the horizontal header (two levels with the covered
// cells), its column 0 the vertical header; both stay in view while the data scrolls.
// Rows have one uniform height, so a table of any length costs no per-row work.
//
// What the grid tells its peer becomes model signals (a redraw after painting was off is
// one model reset). The user's mouse actions go to the grid through a GridInputRouter,
// keys to the grid's userKeyDown (moves, Shift selections, Ctrl+A, Space, Enter, Delete,
// the Menu key and Shift+F10); F2 or typing opens the current cell's editor, F4 and
// Alt+Down a drop-down cell's list; Tab, Esc and other keys belong to the dialog.
class GridView : public QTableView, public GridPeer {
    Q_OBJECT
  public:
    explicit GridView(CGXGridWnd& grid, QWidget* parent = nullptr);
    ~GridView() override;

    CGXGridWnd& grid() const { return grid_; }
    GridTableModel& gridModel() const { return *model_; }
    TwoLevelHeaderView& columnHeader() const { return *columnHeader_; }
    TwoLevelHeaderView& rowHeader() const { return *rowHeader_; }
    GridItemDelegate& delegate() const { return *delegate_; }

    // Where grid cell (row, col) is drawn, in the view's own coordinates (the grid's
    // client coordinates); header cells included. An empty rectangle when not shown.
    QRect cellRect(ROWCOL row, ROWCOL col) const;

    // Runs after each user action (the dialog shows what its handlers changed), and for
    // the window's own changes (geometry, enabled, visibility).
    std::function<void()> afterUserAction;
    std::function<void(WindowChange)> onWindowChanged;

    void WindowChanged(CWnd& window, WindowChange change) override;
    void GridCellsChanged(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) override;
    void GridRowsInserted(ROWCOL row, ROWCOL count) override;
    void GridRowsRemoved(ROWCOL first, ROWCOL last) override;
    void GridCurrentCellChanged() override;
    void GridEditorTextChanged() override;
    void GridReset() override;
    bool GridCellRect(ROWCOL row, ROWCOL col, CRect& rect) const override;
    int GridVisibleDataRows() const override;

    // Applies the grid's scroll-bar requests.
    void showScrollBars();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tooltips: the whole text of a cell that is too narrow for it.
    bool viewportEvent(QEvent* event) override;
    // Routes the mouse on the corner (column 0 of the header rows) to the grid.
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    bool gridCellAt(const QPoint& viewportPosition, ROWCOL& row, ROWCOL& col) const;
    // Ends an open edit before a click elsewhere; false when the grid kept it open.
    bool endEditBeforeClick();
    void openEditor(ROWCOL row, ROWCOL col, QEvent* trigger = nullptr);
    // Opens the drop-down cell's editor with its list shown.
    void openDropDown(ROWCOL row, ROWCOL col);
    void applyColumnWidths();
    // Widens the row-number column when the largest row number does not fit.
    void fitRowNumberColumn();
    // The width of `digits` digits in the row header's font.
    int digitsWidth(int digits);
    void showCurrentCell();
    void userActionDone();

    CGXGridWnd& grid_;
    std::unique_ptr<GridTableModel> model_;
    std::unique_ptr<GridInputRouter> router_;
    GridItemDelegate* delegate_;
    TwoLevelHeaderView* columnHeader_;
    TwoLevelHeaderView* rowHeader_;
    QWidget* corner_ = nullptr;
    // True while the view itself sets the header's widths from the grid.
    bool applyingWidths_ = false;
    int measuredDigits_ = -1;
    QFont measuredFont_;
    int measuredDpi_ = 0;
    int measuredDigitsWidth_ = 0;
};
