#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "platform/grid/grid_wnd.h"

// The Qt table model of a CGXGridWnd, which stays the single owner of every value and
// style; the model only reads it. The view shows the grid's data rows (from
// GetFirstDataRow() on) as model rows and the grid's columns 1.. as model columns. The
// header rows and column 0 are shown by the header views, through headerText and the
// vertical header data.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridTableModel(CGXGridWnd& grid, QObject* parent = nullptr);

    CGXGridWnd& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid coordinates of a model index, and back (an invalid index for header cells).
    ROWCOL gridRow(int modelRow) const;
    ROWCOL gridCol(int modelCol) const { return static_cast<ROWCOL>(modelCol) + 1; }
    QModelIndex indexOf(ROWCOL row, ROWCOL col) const;

    // Header rows: how many levels the horizontal header shows (rows 0..GetHeaderRows()),
    // the text of header cell (level, section), and the sections a covered header cell
    // spans (first == last for a cell that is not covered).
    int headerLevels() const;
    QString headerText(int level, int section) const;
    void headerSpan(int level, int section, int& first, int& last) const;

    // The control of a cell, its shown text and its choice items (for a drop-down list).
    GridControl control(ROWCOL row, ROWCOL col) const;
    QString displayText(ROWCOL row, ROWCOL col) const;
    QStringList choices(ROWCOL row, ROWCOL col) const;

    // What the grid told its peer, as model signals.
    void cellsChanged(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right);
    void rowsInserted(ROWCOL row, ROWCOL count);
    void rowsRemoved(ROWCOL first, ROWCOL last);
    void reset();

  private:
    CGXGridWnd& grid_;
    // Data rows as the model last reported them; the grid has already changed when it
    // tells the peer, so the model keeps its own count to bracket inserts and removals.
    int rows_ = 0;
    int cols_ = 0;
};
