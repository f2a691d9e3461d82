/*
 * Keeps the selected ranges normalised, which the shifting and flattening code relies on, and
 * moves them as the table changes. Overlaps stay in the list and are merged only when Rows or Cols
 * builds its list of numbers.
 */
#include "platform/grid/grid_selection.h"

#include <algorithm>

namespace {

// Every number of every [first, last] span, ascending, each once.
template <typename Span>
std::vector<ROWCOL> Union(const std::vector<CGXRange>& ranges, Span span) {
    std::vector<ROWCOL> numbers;
    for (const CGXRange& range : ranges) {
        auto [first, last] = span(range);
        for (ROWCOL n = first; n <= last; ++n) {
            numbers.push_back(n);
            if (n == last) break;  // also ends a span that reaches the largest number
        }
    }
    // Sorting first is required, since std::unique drops only neighbouring duplicates: rows 2..4
    // and 3..5 become 2, 3, 4, 5.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace

void GridSelection::Replace(const CGXRange& range) { ranges_.assign(1, range.Normalized()); }

void GridSelection::Add(const CGXRange& range) { ranges_.push_back(range.Normalized()); }

void GridSelection::RowsInserted(ROWCOL row, ROWCOL count) {
    for (CGXRange& range : ranges_) ShiftForInsertedRows(range, row, count);
}

void GridSelection::RowsRemoved(ROWCOL first, ROWCOL last) {
    // The predicate also moves the range it tests; this works because erase_if tests each range
    // exactly once.
    std::erase_if(ranges_,
                  [&](CGXRange& range) { return !ShiftForRemovedRows(range, first, last); });
}

void GridSelection::ColsTruncated(ROWCOL lastCol) {
    std::erase_if(ranges_, [lastCol](CGXRange& range) {
        // With lastCol 3, columns 4..5 go and columns 2..5 become 2..3.
        if (range.left > lastCol) return true;
        range.right = std::min(range.right, lastCol);
        return false;
    });
}

std::vector<ROWCOL> GridSelection::Rows() const {
    return Union(ranges_, [](const CGXRange& r) { return std::pair{r.top, r.bottom}; });
}

std::vector<ROWCOL> GridSelection::Cols() const {
    return Union(ranges_, [](const CGXRange& r) { return std::pair{r.left, r.right}; });
}
