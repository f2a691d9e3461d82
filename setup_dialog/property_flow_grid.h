#pragma once

#include "platform/grid/grid_wnd.h"

// The property table's grid: rows 0 and 1 are column headers, data rows start at row 2,
// column 0 holds the row numbers, columns 1 to 5 show Name, Owner, Drafton, Vantrel and
// Transfer. A row is tied to its entry only by its name and owner cells.
class PropertyFlowGrid : public CGXGridWnd {
  public:
    // The first data row, below the two header rows.
    static constexpr ROWCOL kFirstDataRow = 2;

    // Writes the row numbers (row - 1) into column 0 of rows `firstRow` to the row count,
    // with painting off, then switches painting on and redraws, also when no row is
    // written. A `firstRow` of 0 or 1 counts as 2.
    void renumberRows(ROWCOL firstRow);

    // Answered on the grid's own window, as the platform does.
    void OnShowScrollBar(int bar, bool show) override;
};
