#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/grid/grid_peer.h"
#include "platform/grid/grid_range.h"
#include "platform/grid/grid_style.h"

// The table behind a grid window, with no window and no notifications: rows of cells,
// covers and column widths.
//
// Rows are kept in one vector of small row objects, so inserting or removing a row moves
// only those objects, never the cells of other rows. A row holds cells only up to the
// last column written. Each cell keeps its value and the number of a shared format (the
// style without its value); equal formats are stored once, so a table of many rows with
// the same few styles costs little more than its values. Formats are never dropped while
// the store lives.
class GridCellStore {
  public:
    GridCellStore();

    // Back to row 0 and column 0 only, no covers, default widths.
    void Clear();

    // The number of the last row (column).
    ROWCOL RowCount() const { return static_cast<ROWCOL>(rows_.size() - 1); }
    ROWCOL ColCount() const { return colCount_; }
    // False (and nothing changed) beyond kMaxRowCount rows or kMaxColCount columns.
    bool SetRowCount(ROWCOL n);
    bool SetColCount(ROWCOL n);
    bool Contains(ROWCOL row, ROWCOL col) const { return row <= RowCount() && col <= colCount_; }

    // Inserts `count` empty rows at `row` (1 to RowCount() + 1), up to kMaxRowCount rows;
    // covers below move down, covers spanning `row` grow.
    bool InsertRows(ROWCOL row, ROWCOL count);
    // Removes rows first..last (1 <= first <= last <= RowCount()); covers inside go,
    // covers below move up, covers spanning the rows shrink.
    bool RemoveRows(ROWCOL first, ROWCOL last);
    // Row first + i receives the row that was at first + order[i]; `order` is a
    // permutation of 0..n-1 with first + n - 1 <= RowCount().
    void ReorderRows(ROWCOL first, const std::vector<std::size_t>& order);

    // Adds a cover over `range` (normalised); false for a single cell, a range outside
    // the table, or one overlapping another cover.
    bool Cover(const CGXRange& range);
    // The cover that holds (row, col), or null.
    const CGXRange* CoverOf(ROWCOL row, ROWCOL col) const;
    const std::vector<CGXRange>& Covers() const { return covers_; }

    // Reads and writes of a covered cell reach the top-left cell of its cover. Cells
    // outside the table read as empty; writes to them are ignored.
    const std::string& Value(ROWCOL row, ROWCOL col) const;
    // The shared attributes of the cell, without its value.
    const CGXStyle& Format(ROWCOL row, ROWCOL col) const;
    // The format with the value (empty when none was written) of a cell in the table.
    CGXStyle Style(ROWCOL row, ROWCOL col) const;
    // Sets the attributes that `given` gives on every cell of the range (normalised).
    void Write(const CGXRange& range, const CGXStyle& given);
    void WriteValue(ROWCOL row, ROWCOL col, std::string value);

    bool SetWidth(ROWCOL first, ROWCOL last, int pixels);
    // 0 outside the table.
    int Width(ROWCOL col) const;

    static constexpr int kDefaultWidth = 64;
    // Limits that keep a wrong count from exhausting memory.
    static constexpr ROWCOL kMaxRowCount = 16'000'000;
    static constexpr ROWCOL kMaxColCount = 4'096;

  private:
    struct Cell {
        std::string value;
        std::uint32_t format = 0;
    };
    using Row = std::vector<Cell>;

    // The cell that holds the content of (row, col): the top-left cell of its cover.
    void Anchor(ROWCOL& row, ROWCOL& col) const;
    const Cell* Find(ROWCOL row, ROWCOL col) const;
    Cell& Materialize(ROWCOL row, ROWCOL col);
    std::uint32_t Intern(const CGXStyle& format);

    std::vector<Row> rows_;
    ROWCOL colCount_ = 0;
    std::vector<int> widths_;
    std::vector<CGXRange> covers_;
    std::vector<CGXStyle> formats_;
    std::unordered_multimap<std::size_t, std::uint32_t> formatIndex_;
};
