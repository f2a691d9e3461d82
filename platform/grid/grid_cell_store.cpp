/*
 * Keeps a table as one Row entry per row, each pointing at a contiguous run of cells in a shared
 * arena, with long values in a text arena and each distinct format stored once under a number.
 * Reads go through Find, which answers null for a cell without storage; writes go through
 * Materialize, which makes or widens the row's run, except when WriteRow fills an empty row to its
 * end. Replaced runs stay in the arena as waste, and liveCells_ and liveTextBytes_ track what is
 * in use so that compaction knows when to reclaim the rest. Any change to covers_ must be followed
 * by BoundCovers.
 */
#include "platform/grid/grid_cell_store.h"

#include <algorithm>
#include <utility>

namespace {

bool IsSingleCell(const CGXRange& range) {
    return range.top == range.bottom && range.left == range.right;
}

}  // namespace

GridCellStore::GridCellStore() {
    formats_.emplace_back();
    // Format 0 is the default style, which newly allocated cells start with. Indexing it here
    // makes InternFormat answer 0 for an equal style instead of storing a second copy.
    formatIndex_.emplace(formats_.front().Hash(), 0);
    Clear();
}

// Row 0 and column 0 remain, so rows_ and widths_ keep one entry each. The formats are kept too,
// so format numbers obtained earlier stay valid.
void GridCellStore::Clear() {
    rows_.assign(1, Row{});
    cells_.Clear();
    liveCells_ = 0;
    texts_.Clear();
    liveTextBytes_ = 0;
    colCount_ = 0;
    widths_.assign(1, kDefaultWidth);
    covers_.clear();
    BoundCovers();
    numberedFrom_ = 0;
}

bool GridCellStore::SetRowCount(ROWCOL n) {
    if (n > kMaxRowCount) return false;
    if (n < RowCount()) {
        // Going through RemoveRows also takes care of the lost rows' cells and covers. The first
        // row removed is at least 1, so row 0 stays.
        RemoveRows(n + 1, RowCount());
    } else {
        rows_.resize(static_cast<std::size_t>(n) + 1);
    }
    return true;
}

bool GridCellStore::SetColCount(ROWCOL n) {
    if (n > kMaxColCount) return false;
    if (n < colCount_) {
        for (Row& row : rows_) {
            if (row.firstCol + row.size <= n + 1) continue;
            // Only the part of the run up to column n survives. With n = 5, a run over columns 2
            // to 9 keeps 4 cells and drops 4; one starting at column 7 keeps none. The cut cells
            // stay in the arena as waste until a compaction.
            const std::uint32_t kept = row.firstCol > n ? 0 : n + 1 - row.firstCol;
            for (std::uint32_t i = kept; i < row.size; ++i) DropValue(cells_[row.first + i]);
            liveCells_ -= row.size - kept;
            row.size = static_cast<std::uint16_t>(kept);
        }
        // Covers are clipped to the columns left: with n = 5, one over columns 4 to 7 becomes 4 to
        // 5. One that starts beyond n, or shrinks to a single cell, goes away.
        std::erase_if(covers_, [n](CGXRange& cover) {
            if (cover.left > n) return true;
            cover.right = std::min(cover.right, n);
            return IsSingleCell(cover);
        });
        BoundCovers();
    }
    colCount_ = n;
    widths_.resize(static_cast<std::size_t>(n) + 1, kDefaultWidth);
    return true;
}

bool GridCellStore::InsertRows(ROWCOL row, ROWCOL count) {
    // A row of RowCount() + 1 appends. The limit is tested by subtraction, so a huge count cannot
    // wrap around in a sum.
    if (row < 1 || row > RowCount() + 1 || count == 0 || count > kMaxRowCount - RowCount()) {
        return false;
    }
    rows_.insert(rows_.begin() + row, count, Row{});
    for (CGXRange& cover : covers_) ShiftForInsertedRows(cover, row, count);
    BoundCovers();
    return true;
}

bool GridCellStore::RemoveRows(ROWCOL first, ROWCOL last) {
    if (first < 1 || first > last || last > RowCount()) return false;
    for (ROWCOL row = first; row <= last; ++row) Abandon(rows_[row]);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    // This must follow the erase, because compaction copies the cells of every row still in rows_.
    CompactIfWasteful();
    std::erase_if(covers_, [&](CGXRange& cover) {
        return !ShiftForRemovedRows(cover, first, last) || IsSingleCell(cover);
    });
    BoundCovers();
    return true;
}

// Position first + i receives the row that was at first + order[i]: with first = 1 and order {2,
// 0, 1}, row 1 gets the old row 3. Only the Row entries move, not their cells, and covers stay
// where they are. The order must be a permutation within the table; a repeated offset would leave
// two rows sharing one run.
void GridCellStore::ReorderRows(ROWCOL first, const std::vector<std::size_t>& order) {
    std::vector<Row> moved;
    moved.reserve(order.size());
    for (std::size_t from : order) moved.push_back(rows_[first + from]);
    std::copy(moved.begin(), moved.end(), rows_.begin() + first);
}

bool GridCellStore::Cover(const CGXRange& given) {
    const CGXRange range = given.Normalized();
    if (IsSingleCell(range) || !Contains(range.bottom, range.right)) return false;
    for (const CGXRange& cover : covers_) {
        // Refusing overlaps means a cell has at most one cover, so CoverOf can stop at its first
        // match.
        if (cover.Intersects(range)) return false;
    }
    covers_.push_back(range);
    BoundCovers();
    return true;
}

void GridCellStore::BoundCovers() {
    // Without covers the span is {max, 0}, which holds no row. With several it may include rows
    // between them that none touches, so it can rule a row out but not in.
    coveredRows_ = {std::numeric_limits<ROWCOL>::max(), 0};
    for (const CGXRange& cover : covers_) {
        coveredRows_.first = std::min(coveredRows_.first, cover.top);
        coveredRows_.second = std::max(coveredRows_.second, cover.bottom);
    }
}

const CGXRange* GridCellStore::CoverOf(ROWCOL row, ROWCOL col) const {
    if (!IsCovered(row)) return nullptr;
    for (const CGXRange& cover : covers_) {
        if (cover.Contains(row, col)) return &cover;
    }
    return nullptr;
}

void GridCellStore::AnchorInCover(ROWCOL& row, ROWCOL& col) const {
    if (const CGXRange* cover = CoverOf(row, col)) {
        row = cover->top;
        col = cover->left;
    }
}

const GridCellStore::Cell* GridCellStore::Find(ROWCOL row, ROWCOL col) const {
    if (!Contains(row, col)) return nullptr;
    Anchor(row, col);
    const Row& cells = rows_[row];
    if (col < cells.firstCol || col >= cells.firstCol + cells.size) return nullptr;
    return &cells_[cells.first + (col - cells.firstCol)];
}

// The caller must have checked the position against the table's bounds. Cells added to the run
// start empty with format 0.
GridCellStore::Cell& GridCellStore::Materialize(ROWCOL row, ROWCOL col) {
    Anchor(row, col);
    Row& cells = rows_[row];
    if (cells.size == 0 || col < cells.firstCol || col >= cells.firstCol + cells.size) {
        // A new run at the end, up to the last column: most rows are written whole.
        const ROWCOL firstCol = cells.size == 0 ? col : std::min<ROWCOL>(col, cells.firstCol);
        const ROWCOL used = cells.size == 0 ? 0 : cells.firstCol + cells.size;
        // With 9 columns and a run over columns 4 to 9, writing column 2 gives firstCol 2 and end
        // 10: a run of 8 cells, into which the old 6 are copied at offset 2.
        const ROWCOL end = std::max<ROWCOL>({col + 1, colCount_ + 1, used});
        const auto size = static_cast<std::uint32_t>(end - firstCol);
        const std::uint32_t first = cells_.AllocateRun(size);
        liveCells_ += size;
        for (std::uint32_t i = 0; i < cells.size; ++i) {
            cells_[first + (cells.firstCol - firstCol) + i] = cells_[cells.first + i];
        }
        // The values moved with the cells: only the old run is left behind.
        liveCells_ -= cells.size;
        // Replaced last, since the copy and the count above still read the old run's position and
        // size.
        cells = Row{first, static_cast<std::uint16_t>(firstCol), static_cast<std::uint16_t>(size)};
    }
    return cells_[cells.first + (col - cells.firstCol)];
}

void GridCellStore::CompactIfWasteful() {
    const std::size_t extent = cells_.Extent();
    // Small tables are left alone. Beyond that, at least half the extent must be waste: 40000
    // indexes with 20000 live cells are compacted, with 20001 they are not. Cells move here, so no
    // pointer or reference to one may be held across the call.
    if (extent >= 2 * GridCellArena::kBlockCells && liveCells_ * 2 <= extent) {
        // The cells in use move aside and back to the front of the same blocks.
        std::vector<Cell> kept;
        kept.reserve(liveCells_);
        liveTextBytes_ = 0;
        for (const Row& row : rows_) {
            for (std::uint32_t i = 0; i < row.size; ++i) {
                const Cell& cell = cells_[row.first + i];
                kept.push_back(cell);
                if (!cell.IsInline()) liveTextBytes_ += cell.size;
            }
        }
        // Everything was copied out first because rows may lie in the arena in any order after
        // ReorderRows; rewriting in place could overwrite cells not yet read.
        cells_.Reset();
        std::size_t next = 0;
        for (Row& row : rows_) {
            if (row.size == 0) continue;
            row.first = cells_.AllocateRunForOverwrite(row.size);
            for (std::uint32_t i = 0; i < row.size; ++i) cells_[row.first + i] = kept[next++];
        }
    }
    CompactTextsIfWasteful();
}

void GridCellStore::CompactTexts() {
    // The texts in use move aside, in the order of the rows, and back to the front of
    // the same blocks.
    std::string kept;
    kept.reserve(liveTextBytes_);
    for (const Row& row : rows_) {
        for (std::uint32_t i = 0; i < row.size; ++i) {
            const Cell& cell = cells_[row.first + i];
            if (!cell.IsInline()) kept += ValueOf(cell);
        }
    }
    // ValueOf needs the old positions, so all long values must be gathered before the reset. The
    // second pass walks the cells in the same order, which lets `next` find each value by adding
    // up sizes.
    texts_.Reset();
    std::size_t next = 0;
    for (const Row& row : rows_) {
        for (std::uint32_t i = 0; i < row.size; ++i) {
            Cell& cell = cells_[row.first + i];
            if (cell.IsInline()) continue;
            cell.text = texts_.Store(std::string_view(kept).substr(next, cell.size));
            next += cell.size;
        }
    }
}

std::string GridCellStore::Value(ROWCOL row, ROWCOL col) const {
    // Numbers are computed from the position, so they stay consecutive when rows move: with
    // numberedFrom_ = 3, row 5 reads "3".
    if (IsNumbered(row, col)) return std::to_string(row - numberedFrom_ + 1);
    const Cell* cell = Find(row, col);
    return cell ? std::string(ValueOf(*cell)) : std::string();
}

bool GridCellStore::ValueIs(ROWCOL row, ROWCOL col, std::string_view text) const {
    if (IsNumbered(row, col)) return Value(row, col) == text;
    const Cell* cell = Find(row, col);
    return cell ? ValueOf(*cell) == text : text.empty();
}

const CGXStyle& GridCellStore::Format(ROWCOL row, ROWCOL col) const {
    if (IsNumbered(row, col)) return formats_[numberFormat_];
    const Cell* cell = Find(row, col);
    return formats_[cell ? cell->format : 0];
}

CGXStyle GridCellStore::Style(ROWCOL row, ROWCOL col) const {
    if (!Contains(row, col)) return CGXStyle{};
    if (IsNumbered(row, col)) return CGXStyle(formats_[numberFormat_]).SetValue(Value(row, col));
    const Cell* cell = Find(row, col);
    // A cell inside the table that was never written has an empty value, while a position outside
    // it gets a style with no value set.
    if (!cell) return CGXStyle{}.SetValue(std::string());
    CGXStyle style = formats_[cell->format];
    style.SetValue(std::string(ValueOf(*cell)));
    return style;
}

void GridCellStore::Write(const CGXRange& given, const CGXStyle& style) {
    const CGXRange range = given.Normalized();
    if (!Contains(range.bottom, range.right)) return;
    // A style whose format equals the default changes values only and leaves the cells' formats
    // alone.
    const bool formatGiven = !style.SameFormat(formats_[0]);
    if (!formatGiven) {
        for (ROWCOL row = range.top; row <= range.bottom; ++row) {
            for (ROWCOL col = range.left; col <= range.right; ++col) {
                if (style.HasValue()) SetValue(Materialize(row, col), style.GetValue());
            }
        }
        return;
    }
    // Most ranges hold few distinct formats: remember what each became.
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& composed = ComposedFor(style);
    for (ROWCOL row = range.top; row <= range.bottom; ++row) {
        for (ROWCOL col = range.left; col <= range.right; ++col) {
            Cell& cell = Materialize(row, col);
            if (style.HasValue()) SetValue(cell, style.GetValue());
            auto known = std::find_if(composed.begin(), composed.end(),
                                      [&](const auto& pair) { return pair.first == cell.format; });
            if (known == composed.end()) {
                CGXStyle format = formats_[cell.format];
                format.ApplyFrom(style);
                format = format.WithoutValue();
                composed.emplace_back(cell.format, InternFormat(format));
                // The insertion may have moved the vector's elements, so the iterator is taken
                // afresh.
                known = composed.end() - 1;
            }
            cell.format = known->second;
        }
    }
}

// Answers the list of (format before, format after) pairs for this style, which stays useful
// between writes because format numbers do not change. The reference holds only until the next
// call, which may replace the slot or grow the list.
std::vector<std::pair<std::uint32_t, std::uint32_t>>& GridCellStore::ComposedFor(
    const CGXStyle& style) {
    // Looked at from the one written last: Select writes one or two styles in turn over
    // many cells (a box, and the Transfer box beside it), found at the first or second look.
    std::size_t rank = 0;
    while (rank < recentCount_ && !recentFormats_[recentOrder_[rank]].given.SameFormat(style)) {
        ++rank;
    }
    if (rank == recentCount_) {
        if (recentCount_ < kRecentFormats) {
            recentOrder_[recentCount_++] = static_cast<std::uint8_t>(recentFormats_.size());
            recentFormats_.emplace_back();
        }
        rank = recentCount_ - 1;  // a new one, or the least recently written one replaced
        recentFormats_[recentOrder_[rank]] = {style.WithoutValue(), {}};
    }
    const std::uint8_t slot = recentOrder_[rank];
    // Moves the slot to the front: order {2, 0, 1} with a match at rank 2 becomes {1, 2, 0}. The
    // ranges overlap, so the copy has to run backwards.
    std::copy_backward(recentOrder_.begin(), recentOrder_.begin() + rank,
                       recentOrder_.begin() + rank + 1);
    recentOrder_[0] = slot;
    return recentFormats_[slot].results;
}

void GridCellStore::WriteValue(ROWCOL row, ROWCOL col, std::string_view value) {
    if (!Contains(row, col)) return;
    SetValue(Materialize(row, col), value);
}

void GridCellStore::WriteRow(ROWCOL row, ROWCOL firstCol, const std::vector<std::uint32_t>& formats,
                             std::initializer_list<std::string_view> values) {
    if (row > RowCount() || firstCol > colCount_) return;
    // Surplus formats or values are ignored, as are those past the last column: with colCount_ = 5
    // and firstCol = 3 at most 3 cells are written.
    const std::size_t count =
        std::min({formats.size(), values.size(), std::size_t{colCount_ - firstCol} + 1});
    if (count == 0) return;
    if (IsCovered(row)) {
        // Each cell reaches the anchor of its cover.
        for (std::size_t i = 0; i < count; ++i) {
            Cell& cell = Materialize(row, static_cast<ROWCOL>(firstCol + i));
            cell.format = formats[i];
            SetValue(cell, values.begin()[i]);
        }
        return;
    }
    Row& empty = rows_[row];
    if (empty.size == 0 && count == std::size_t{colCount_} + 1 - firstCol) {
        // An empty row written to its last column (a rebuild's rows): the run that
        // Materialize would make, with each cell written once and nothing read.
        const auto size = static_cast<std::uint16_t>(count);
        empty =
            Row{cells_.AllocateRunForOverwrite(size), static_cast<std::uint16_t>(firstCol), size};
        liveCells_ += size;
        Cell* cells = &cells_[empty.first];
        for (std::size_t i = 0; i < count; ++i) {
            cells[i].format = formats[i];
            SetFreshValue(cells[i], values.begin()[i]);
        }
        // Compacting texts reads the cells of every row, including this one, so it has to wait
        // until the whole uninitialised run is filled.
        CompactTextsIfWasteful();
        return;
    }
    // Once its first and last cell are, the row's run holds every cell written; an empty
    // row gets a run up to the last column at its first cell.
    Materialize(row, firstCol);
    const auto lastCol = static_cast<ROWCOL>(firstCol + count - 1);
    // The run can end early when columns were added after it was made: a run over columns 0 to 5
    // in a table now 9 wide needs widening to write columns 4 to 7. Either call may replace the
    // run, so its position is read only afterwards.
    if (lastCol >= rows_[row].firstCol + rows_[row].size) Materialize(row, lastCol);
    const Row& run = rows_[row];
    // A run never straddles two blocks: its cells follow one another.
    Cell* cells = &cells_[run.first + (firstCol - run.firstCol)];
    for (std::size_t i = 0; i < count; ++i) {
        cells[i].format = formats[i];
        SetValue(cells[i], values.begin()[i]);
    }
}

void GridCellStore::NumberRows(ROWCOL firstRow, const CGXStyle& style) {
    // Clear leaves 0 here, so numbering starts at row 1 at the earliest.
    numberedFrom_ = std::max<ROWCOL>(firstRow, 1);
    numberFormat_ = InternFormat(style.WithoutValue());
}

std::uint32_t GridCellStore::InternFormat(const CGXStyle& format) {
    const std::size_t hash = format.Hash();
    auto [begin, end] = formatIndex_.equal_range(hash);
    for (auto it = begin; it != end; ++it) {
        // Different styles can share a hash, so each candidate is compared in full. Callers strip
        // the value first, so that styles differing only in value share a number.
        if (formats_[it->second] == format) return it->second;
    }
    const auto id = static_cast<std::uint32_t>(formats_.size());
    formats_.push_back(format);
    formatIndex_.emplace(hash, id);
    return id;
}

bool GridCellStore::SetWidth(ROWCOL first, ROWCOL last, int pixels) {
    if (first > last || last > colCount_ || pixels < 0) return false;
    // widths_ has an entry for each column from 0 to colCount_, so `last` may be colCount_ itself.
    std::fill(widths_.begin() + first, widths_.begin() + last + 1, pixels);
    return true;
}

int GridCellStore::Width(ROWCOL col) const { return col <= colCount_ ? widths_[col] : 0; }
