#pragma once

#include <vector>

#include "platform/grid/grid_peer.h"
#include "platform/grid/grid_range.h"

// The selected ranges of a grid, in the order they were selected; they may overlap.
class GridSelection {
  public:
    // `range` (normalised) becomes the whole selection.
    void Replace(const CGXRange& range);
    // `range` (normalised) joins the selection.
    void Add(const CGXRange& range);
    void Clear() { ranges_.clear(); }
    bool Empty() const { return ranges_.empty(); }
    const std::vector<CGXRange>& Ranges() const { return ranges_; }

    // Keep the selected cells in step with rows inserted, rows removed and columns past
    // `lastCol` removed; ranges left with no cells go.
    void RowsInserted(ROWCOL row, ROWCOL count);
    void RowsRemoved(ROWCOL first, ROWCOL last);
    void ColsTruncated(ROWCOL lastCol);

    // Every row (column) that a range touches, ascending, each once.
    std::vector<ROWCOL> Rows() const;
    std::vector<ROWCOL> Cols() const;

  private:
    std::vector<CGXRange> ranges_;
};
