#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/grid/grid_cell_arena.h"
#include "platform/grid/grid_peer.h"
#include "platform/grid/grid_range.h"
#include "platform/grid/grid_style.h"
#include "platform/grid/grid_text_arena.h"

// The formats of a run of cells, made once by CGXGridWnd::MakeRowFormat and written to
// many rows; only the grid that made it may use it.
struct GridRowFormat {
    std::vector<std::uint32_t> formats;
};

// The table behind a grid window, with no window and no notifications: rows of cells,
// covers and column widths.
//
// The cells of all rows live in one array; a row is a small reference to its run of
// cells there, so inserting, removing or sorting rows moves only the references, and a
// row costs no allocation of its own. A row holds cells only up to the last column
// written (its run is made for all columns at the first write). The cells of removed
// rows are left behind and the array is compacted once they outnumber the live ones.
// Each cell keeps its value and the number of a shared format (the style without its
// value); equal formats are stored once, so a table of many rows with the same few
// styles costs little more than its values. Formats are never dropped while the store
// lives. Values longer than a cell holds go to a text arena, which is rewritten with
// the texts in use once they are fewer than half of what it holds.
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
    std::string Value(ROWCOL row, ROWCOL col) const;
    // Whether Value(row, col) is `text`, without making the value.
    bool ValueIs(ROWCOL row, ROWCOL col, std::string_view text) const;
    // The shared attributes of the cell, without its value.
    const CGXStyle& Format(ROWCOL row, ROWCOL col) const;
    // The format with the value (empty when none was written) of a cell in the table.
    CGXStyle Style(ROWCOL row, ROWCOL col) const;
    // Sets the attributes that `given` gives on every cell of the range (normalised).
    void Write(const CGXRange& range, const CGXStyle& given);
    void WriteValue(ROWCOL row, ROWCOL col, std::string_view value);

    // The number of a shared format (a style without a value), for WriteRow.
    std::uint32_t InternFormat(const CGXStyle& format);
    // Cells firstCol, firstCol + 1, ... of `row` take the formats (numbers from
    // InternFormat) and values in turn, replacing what they held; a row that is not in
    // the table, or columns beyond the last, are left alone.
    void WriteRow(ROWCOL row, ROWCOL firstCol, const std::vector<std::uint32_t>& formats,
                  std::initializer_list<std::string_view> values);

    // From now on, the cells of column 0 from `firstRow` on read as their row's number
    // counted from 1 at `firstRow`, in decimal, with the format of `style` (its value is
    // ignored); they follow the rows as rows are inserted, removed or sorted, so nothing
    // is written per row. Writes to them are kept but hidden. Clear ends it.
    void NumberRows(ROWCOL firstRow, const CGXStyle& style);

    bool SetWidth(ROWCOL first, ROWCOL last, int pixels);
    // 0 outside the table.
    int Width(ROWCOL col) const;

    static constexpr int kDefaultWidth = 64;
    // Limits that keep a wrong count from exhausting memory.
    static constexpr ROWCOL kMaxRowCount = 16'000'000;
    static constexpr ROWCOL kMaxColCount = 4'096;

  private:
    using Cell = GridCell;
    // A row's run of cells in cells_: `size` cells from `first`, for the columns from
    // `firstCol` on, all in use. Columns before the first written (the number column of
    // a numbered table) take no room.
    struct Row {
        std::uint32_t first = 0;
        std::uint16_t firstCol = 0;
        std::uint16_t size = 0;
    };

    // The cell that holds the content of (row, col): the top-left cell of its cover.
    void Anchor(ROWCOL& row, ROWCOL& col) const {
        if (IsCovered(row)) AnchorInCover(row, col);
    }
    void AnchorInCover(ROWCOL& row, ROWCOL& col) const;
    const Cell* Find(ROWCOL row, ROWCOL col) const;
    Cell& Materialize(ROWCOL row, ROWCOL col);
    std::string_view ValueOf(const Cell& cell) const {
        return cell.IsInline() ? std::string_view(cell.bytes, cell.size)
                               : texts_.At(cell.text, cell.size);
    }
    // Gives a cell in use `value`, in place of the one it had.
    void SetValue(Cell& cell, std::string_view value) {
        DropValue(cell);
        SetFreshValue(cell, value);
        if (!cell.IsInline()) CompactTextsIfWasteful();
    }
    // Gives `value` to a cell that holds none to count out. The texts are not compacted:
    // a caller writing a row whose other cells are not yet set does that after them.
    void SetFreshValue(Cell& cell, std::string_view value) {
        cell.size = static_cast<std::uint32_t>(value.size());
        if (!cell.IsInline()) {
            StoreText(cell, value);
        } else {
            CopySmall(cell.bytes, value);
        }
    }
    // Copies up to 8 bytes with fixed-size moves: most values are a digit, and a call of
    // memcpy per cell would cost more than the copy.
    static void CopySmall(char* to, std::string_view value) {
        const std::size_t size = value.size();
        const char* from = value.data();
        if (size >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + size - 4, from + size - 4, 4);
        } else if (size >= 2) {
            std::memcpy(to, from, 2);
            std::memcpy(to + size - 2, from + size - 2, 2);
        } else if (size == 1) {
            to[0] = from[0];
        }
    }
    // The part of SetFreshValue for a value that does not fit in the cell.
    void StoreText(Cell& cell, std::string_view value) {
        cell.text = texts_.Store(value);
        liveTextBytes_ += value.size();
    }
    // Counts the value of a cell in use as no longer used.
    void DropValue(const Cell& cell) {
        if (!cell.IsInline()) liveTextBytes_ -= cell.size;
    }
    // Counts the cells of `row` as left behind; their values are counted out when the
    // cells are compacted, so that removing rows reads none of their cells.
    void Abandon(const Row& row) { liveCells_ -= row.size; }
    // Rewrites cells_ with the cells of the rows in use only, once enough were left, and
    // then texts_ likewise.
    void CompactIfWasteful();
    // Rewrites texts_ with the values of the cells in use only, once enough were left.
    void CompactTextsIfWasteful() {
        const std::size_t used = texts_.Used();
        if (used >= GridTextArena::kBlockBytes && liveTextBytes_ * 2 <= used) CompactTexts();
    }
    void CompactTexts();
    bool IsNumbered(ROWCOL row, ROWCOL col) const {
        return numberedFrom_ != 0 && col == 0 && row >= numberedFrom_ && row <= RowCount();
    }

    std::vector<Row> rows_;
    GridCellArena cells_;
    std::size_t liveCells_ = 0;  // cells of cells_ that rows refer to
    GridTextArena texts_;
    // Bytes of texts_ that cells in use refer to, and those of rows removed since the
    // cells were last compacted.
    std::size_t liveTextBytes_ = 0;
    ROWCOL colCount_ = 0;
    std::vector<int> widths_;
    std::vector<CGXRange> covers_;
    // The first and last row that a cover holds (first > last without covers): most
    // reads and writes are of rows that no cover reaches, and need not look at them.
    std::pair<ROWCOL, ROWCOL> coveredRows_;
    void BoundCovers();
    // Whether a cover may hold cells of `row`.
    bool IsCovered(ROWCOL row) const {
        return row >= coveredRows_.first && row <= coveredRows_.second;
    }
    std::vector<CGXStyle> formats_;
    std::unordered_multimap<std::size_t, std::uint32_t> formatIndex_;
    // What writes of a format made of each cell format they met, for the last few
    // formats written: the same few styles are usually written to many cells one by one
    // (check boxes and their Transfer neighbours, selections).
    struct ComposedFormats {
        CGXStyle given;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> results;  // old format, new
    };
    // The composed formats of `style`'s format, made room for when it is new.
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& ComposedFor(const CGXStyle& style);
    static constexpr std::size_t kRecentFormats = 8;
    std::vector<ComposedFormats> recentFormats_;
    // Slots of recentFormats_, the one written last first; the last one is replaced next.
    std::array<std::uint8_t, kRecentFormats> recentOrder_{};
    std::size_t recentCount_ = 0;
    ROWCOL numberedFrom_ = 0;  // 0: column 0 holds what was written
    std::uint32_t numberFormat_ = 0;
};
