// Copy: rows of the grid as tab-separated text on the clipboard.

#include <string>
#include <vector>

#include "model/owner_lists.h"
#include "platform/framework/clipboard.h"
#include "setup_dialog/cell_number.h"
#include "setup_dialog/property_flow_setup_dialog.h"

namespace {

// The header line of copied rows; Paste recognises it.
constexpr const char* kCopyHeader = "Name\tOwner\tDrafton\tVantrel\tTransfer\n";

std::string boxText(const std::string& value) { return cellNumber(value) != 0 ? "1" : "0"; }

}  // namespace

void PropertyFlowSetupDialog::OnCopyCommand() {
    std::vector<ROWCOL> rows;
    grid.GetSelectedRows(rows);
    std::string text = kCopyHeader;
    bool anyRow = false;
    for (ROWCOL row : rows) {
        if (row < PropertyFlowGrid::kFirstDataRow || row > grid.GetRowCount()) continue;
        const RowCells cells = grid.readRowCells(row);
        // A row of no known owner keeps its code, so that nothing is lost on the way.
        const std::string_view word = ownerWord(cellNumber(cells.owner));
        text += cells.name + "\t" + (word.empty() ? cells.owner : std::string(word)) + "\t" +
                boxText(cells.boxes.drafton) + "\t" + boxText(cells.boxes.vantrel) + "\t" +
                boxText(cells.boxes.transfer) + "\n";
        anyRow = true;
    }
    if (anyRow) SetClipboardText(text);
}
