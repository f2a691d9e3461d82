// Rows as the history's changes find, read and write them.

#include "model/owner_lists.h"
#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_grid.h"

ROWCOL PropertyFlowGrid::findRow(std::string_view name, std::int32_t owner) const {
    const ROWCOL rowCount = GetRowCount();
    for (ROWCOL row = kFirstDataRow; row <= rowCount; ++row) {
        if (ReadValue(row, kNameColumn) == name &&
            cellNumber(ReadValue(row, kOwnerColumn)) == owner) {
            return row;
        }
    }
    return 0;
}

RowCells PropertyFlowGrid::readRowCells(ROWCOL row) const {
    return RowCells{
        ReadValue(row, kNameColumn), ReadValue(row, kOwnerColumn),
        BoxCells{ReadValue(row, kDraftonColumn), ReadValue(row, kVantrelColumn),
                 ReadValue(row, kTransferColumn), ReadStyle(row, kTransferColumn).GetEnabled()}};
}

void PropertyFlowGrid::writeBoxCells(ROWCOL row, const BoxCells& boxes) {
    WriteStyle(CGXRange(row, kDraftonColumn), CGXStyle().SetValue(boxes.drafton));
    WriteStyle(CGXRange(row, kVantrelColumn), CGXStyle().SetValue(boxes.vantrel));
    WriteStyle(CGXRange(row, kTransferColumn),
               CGXStyle().SetEnabled(boxes.transferEnabled).SetValue(boxes.transfer));
}
