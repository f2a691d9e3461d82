#include "setup_dialog/property_flow_grid.h"

#include <string>

void PropertyFlowGrid::renumberRows(ROWCOL firstRow) {
    if (firstRow < kFirstDataRow) {
        firstRow = kFirstDataRow;
    }
    const ROWCOL lastRow = GetRowCount();
    SetPainting(false);
    for (ROWCOL row = firstRow; row <= lastRow; ++row) {
        WriteStyle(CGXRange(row, 0), CGXStyle()
                                         .SetHorizontalAlignment(GridHorizontalAlignment::Left)
                                         .SetVerticalAlignment(GridVerticalAlignment::Center)
                                         .SetValueType(GridValueType::Number)
                                         .SetValue(std::to_string(row - 1)));
    }
    SetPainting(true);
    Redraw();
}

void PropertyFlowGrid::OnShowScrollBar(int bar, bool show) { ShowScrollBar(bar, show); }
