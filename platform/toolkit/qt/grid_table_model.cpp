/*
 * Presents the grid to Qt's views as a table without its header rows and its column 0, which are
 * served as headers. Cell contents are read from the grid on request; the model keeps only the row
 * and column counts last announced to the views. After the grid has changed, cellsChanged,
 * rowsInserted, rowsRemoved or reset passes the change on in model coordinates. The row
 * notifications compare the kept count with the grid's present one and fall back to a reset when
 * the two do not fit.
 */
#include "platform/toolkit/qt/grid_table_model.h"

#include <QColor>

#include <algorithm>

#include "platform/toolkit/qt/byte_text.h"

namespace {

int dataRowsOf(const CGXGridWnd& grid) {
    // Both ends count: with first data row 2 and last row 5 there are 4 data rows. A grid with
    // header rows alone gives 0.
    const ROWCOL first = grid.GetFirstDataRow();
    return grid.GetRowCount() >= first ? static_cast<int>(grid.GetRowCount() - first + 1) : 0;
}

Qt::Alignment alignmentOf(const CGXStyle& style) {
    Qt::Alignment alignment;
    switch (style.GetHorizontalAlignment()) {
        case GridHorizontalAlignment::Left:
            alignment = Qt::AlignLeft;
            break;
        case GridHorizontalAlignment::Center:
            alignment = Qt::AlignHCenter;
            break;
        case GridHorizontalAlignment::Right:
            alignment = Qt::AlignRight;
            break;
    }
    // Cells are one line high: a cell that asks for no vertical alignment is centred
    // like the others in its row; one that asks for the top gets it.
    const bool top =
        style.HasVerticalAlignment() && style.GetVerticalAlignment() == GridVerticalAlignment::Top;
    alignment |= top ? Qt::AlignTop : Qt::AlignVCenter;
    return alignment;
}

// The leading decimal digits of a value, as the number a drop-down number cell holds.
int leadingNumber(const std::string& value) {
    // "12 pcs" gives 12, and an empty value or one that starts with a letter gives -1, which no
    // list position matches.
    int number = 0;
    size_t i = 0;
    while (i < value.size() && value[i] == ' ') ++i;
    bool any = false;
    // The limit is tested before each further digit, so the result has at most six digits and
    // cannot overflow: "1234567" gives 123456.
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9' && number < 100000; ++i) {
        number = number * 10 + (value[i] - '0');
        any = true;
    }
    return any ? number : -1;
}

}  // namespace

GridTableModel::GridTableModel(CGXGridWnd& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    // From here on the counts change only between a begin and an end call, as Qt requires of a
    // model.
    rows_ = dataRowsOf(grid_);
    cols_ = static_cast<int>(grid_.GetColCount());
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

ROWCOL GridTableModel::gridRow(int modelRow) const {
    return grid_.GetFirstDataRow() + static_cast<ROWCOL>(modelRow);
}

QModelIndex GridTableModel::indexOf(ROWCOL row, ROWCOL col) const {
    // Header cells have no model index; the invalid one returned here stands for them. With first
    // data row 2, grid cell (2, 1) is model cell (0, 0).
    if (row < grid_.GetFirstDataRow() || col < 1) return {};
    return index(static_cast<int>(row - grid_.GetFirstDataRow()), static_cast<int>(col - 1));
}

// The view reads a cell's attributes through its shared format, without copying them:
// it asks for several roles of every cell it paints.

GridControl GridTableModel::control(ROWCOL row, ROWCOL col) const {
    return grid_.ReadFormat(row, col).GetControl();
}

QString GridTableModel::displayText(ROWCOL row, ROWCOL col) const {
    const CGXStyle& style = grid_.ReadFormat(row, col);
    // A check box cell shows its value through CheckStateRole, so its stored value must not appear
    // as text as well.
    if (style.GetControl() == GridControl::CheckBox) return {};
    const std::string value = grid_.ReadValue(row, col);
    if (style.GetControl() == GridControl::DropDownList &&
        style.GetValueType() == GridValueType::Number) {
        // A number drop-down shows the choice at the position its value names; a value
        // outside the list shows as it is.
        const std::vector<std::string> items = style.GetChoiceItems();
        const int position = leadingNumber(value);
        // With three choices the value "2" shows the second one, while "7" or a word falls through
        // and is shown unchanged.
        if (position >= 1 && position <= static_cast<int>(items.size())) {
            return bytesToDisplayText(items[static_cast<size_t>(position - 1)]);
        }
    }
    return bytesToDisplayText(value);
}

QStringList GridTableModel::choices(ROWCOL row, ROWCOL col) const {
    QStringList list;
    for (const std::string& item : grid_.ReadFormat(row, col).GetChoiceItems()) {
        list.append(bytesToDisplayText(item));
    }
    return list;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ROWCOL row = gridRow(index.row());
    const ROWCOL col = gridCol(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return displayText(row, col);
        case Qt::CheckStateRole: {
            // An invalid answer means that the cell has no check box at all, which differs from an
            // unchecked one.
            if (control(row, col) != GridControl::CheckBox) return {};
            return grid_.ValueIs(row, col, "1") ? Qt::Checked : Qt::Unchecked;
        }
        case Qt::TextAlignmentRole:
            return static_cast<int>(alignmentOf(grid_.ReadFormat(row, col)));
        case Qt::BackgroundRole: {
            const CGXStyle& style = grid_.ReadFormat(row, col);
            // Without a background of its own the cell keeps the view's.
            if (!style.HasBackground()) return {};
            const GridColor color = style.GetBackground();
            return QColor(color.red, color.green, color.blue);
        }
        default:
            return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // A view may ask for a section that is already gone; reading the grid for it would go past
        // the known rows.
        if (section < 0 || section >= rows_) return {};
        if (role == Qt::DisplayRole)
            return bytesToDisplayText(grid_.ReadValue(gridRow(section), 0));
        if (role == Qt::TextAlignmentRole) {
            return static_cast<int>(alignmentOf(grid_.ReadFormat(gridRow(section), 0)));
        }
        return {};
    }
    // Qt's header interface has one level, so it gets the lowest header row; the rows above are
    // reached through headerText and headerSpan.
    if (role == Qt::DisplayRole) return headerText(headerLevels() - 1, section);
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const CGXStyle& style = grid_.ReadFormat(gridRow(index.row()), gridCol(index.column()));
    // A disabled cell is shown disabled (a greyed check box); the view still routes the
    // user's clicks on it to the grid, which ignores them where it should.
    if (!style.GetEnabled()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    // A check box is not editable, so the view asks for no editor on it.
    if (style.GetControl() == GridControl::CheckBox) {
        flags |= Qt::ItemIsUserCheckable;
    } else {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

// Row 0 is a header row that GetHeaderRows does not count: with one counted row the levels are 0
// and 1.
int GridTableModel::headerLevels() const { return static_cast<int>(grid_.GetHeaderRows()) + 1; }

QString GridTableModel::headerText(int level, int section) const {
    return bytesToDisplayText(grid_.ReadValue(static_cast<ROWCOL>(level), gridCol(section)));
}

void GridTableModel::headerSpan(int level, int section, int& first, int& last) const {
    // A cell outside every cover spans just its own section.
    first = last = section;
    CGXRange cover;
    if (!grid_.GetCoverAt(static_cast<ROWCOL>(level), gridCol(section), cover)) return;
    // Only the columns of the cover that the view shows (from column 1 on) count.
    first = static_cast<int>(std::max<ROWCOL>(cover.left, 1)) - 1;
    // A cover over grid columns 0 to 3 gives sections 0 to 2, since column 0 is the row header and
    // column 1 is section 0.
    last = static_cast<int>(std::max<ROWCOL>(cover.right, 1)) - 1;
}

void GridTableModel::cellsChanged(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right) {
    const ROWCOL firstData = grid_.GetFirstDataRow();
    // A change in the header rows refreshes the whole horizontal header, because a cover may reach
    // beyond the changed columns.
    if (top < firstData) emit headerDataChanged(Qt::Horizontal, 0, std::max(0, cols_ - 1));
    if (left == 0 && bottom >= firstData) {
        const int first = static_cast<int>(std::max(top, firstData) - firstData);
        const int last = std::min(static_cast<int>(bottom - firstData), rows_ - 1);
        if (first <= last) emit headerDataChanged(Qt::Vertical, first, last);
    }
    // A change inside the headers ends here; the data part needs at least one row and one column
    // to name.
    if (bottom < firstData || right < 1 || rows_ == 0 || cols_ == 0) return;
    // The range is cut to the model's cells. With first data row 2, 4 rows and 5 columns, a change
    // of grid rows 0 to 9 and columns 0 to 2 becomes model rows 0 to 3 and columns 0 to 1.
    const int firstRow = static_cast<int>(std::max(top, firstData) - firstData);
    const int lastRow = std::min(static_cast<int>(bottom - firstData), rows_ - 1);
    const int firstCol = static_cast<int>(std::max<ROWCOL>(left, 1) - 1);
    const int lastCol = std::min(static_cast<int>(right) - 1, cols_ - 1);
    if (firstRow > lastRow || firstCol > lastCol) return;
    emit dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
}

void GridTableModel::rowsInserted(ROWCOL row, ROWCOL count) {
    const ROWCOL firstData = grid_.GetFirstDataRow();
    // The grid must already hold the new rows when this is called, and exactly count more than the
    // model knows; otherwise the kept count would drift from the grid's.
    if (count == 0 || row < firstData || dataRowsOf(grid_) != rows_ + static_cast<int>(count)) {
        reset();
        return;
    }
    const int first = static_cast<int>(row - firstData);
    // Qt takes the last new row, not the count: with first data row 2, three rows inserted at grid
    // row 4 become model rows 2 to 4.
    beginInsertRows({}, first, first + static_cast<int>(count) - 1);
    rows_ += static_cast<int>(count);
    endInsertRows();
}

void GridTableModel::rowsRemoved(ROWCOL first, ROWCOL last) {
    const ROWCOL firstData = grid_.GetFirstDataRow();
    const int removed = static_cast<int>(last - first + 1);
    // As with inserting, the grid has already dropped the rows; a reversed range or one that
    // touches a header row leads to a reset.
    if (last < first || first < firstData || dataRowsOf(grid_) != rows_ - removed) {
        reset();
        return;
    }
    const int firstModelRow = static_cast<int>(first - firstData);
    beginRemoveRows({}, firstModelRow, firstModelRow + removed - 1);
    rows_ -= removed;
    endRemoveRows();
}

void GridTableModel::reset() {
    beginResetModel();
    // Both counts are read anew inside the reset, so the views never see new counts with old
    // indexes.
    rows_ = dataRowsOf(grid_);
    cols_ = static_cast<int>(grid_.GetColCount());
    endResetModel();
}
