#pragma once

#include <string>

#include "platform/framework/menu.h"
#include "platform/grid/grid_wnd.h"
#include "setup_dialog/row_cells.h"

class PropertyFlowSetupDialog;

// The property table's grid: rows 0 and 1 are column headers, data rows start at row 2,
// column 0 holds the row numbers, columns 1 to 5 show Name, Owner, Drafton, Vantrel and
// Transfer. A row is tied to its entry only by its name and owner cells. Its parent
// window is the PropertyFlowSetupDialog, whose model every accepted edit changes at once.
class PropertyFlowGrid : public CGXGridWnd {
  public:
    // The first data row, below the two header rows.
    static constexpr ROWCOL kFirstDataRow = 2;
    static constexpr ROWCOL kNameColumn = 1;
    static constexpr ROWCOL kOwnerColumn = 2;
    static constexpr ROWCOL kDraftonColumn = 3;
    static constexpr ROWCOL kVantrelColumn = 4;
    static constexpr ROWCOL kTransferColumn = 5;

    // Shows the row numbers (row - 1) in column 0 of every data row, with painting off,
    // then switches painting on and redraws. Column 0 follows the row index (see
    // CGXGridWnd::NumberRows), so rows inserted, removed or moved anywhere are numbered
    // like all others and no number is ever stale: nothing says where a change began.
    void numberRowsAndRedraw();

    // Enables or disables the Transfer box of `row` and unticks it. The entry is left
    // alone: the caller keeps its `transfer` flag in step with the box.
    void setTransferEnabled(ROWCOL row, bool enabled);

    // Enables Select and Deselect when a cell is current, greys them otherwise; names
    // the change that Undo and Redo would take back or make again, greyed when there is
    // none.
    void enableContextMenuItems(CMenu* menu);

    // The first data row whose Name cell is `name` (byte for byte) and whose Owner cell
    // holds the code `owner`; 0 when no row shows them.
    ROWCOL findRow(std::string_view name, std::int32_t owner) const;
    // Whether data row `row` shows `name` and the owner code `owner`.
    bool rowShows(ROWCOL row, std::string_view name, std::int32_t owner) const;
    RowCells readRowCells(ROWCOL row) const;
    BoxCells readBoxCells(ROWCOL row) const;
    // Writes the values of the three boxes of `row` and the Transfer box's enabled state.
    void writeBoxCells(ROWCOL row, const BoxCells& boxes);
    // Sets `entry`'s flags from the box `col` (Drafton, Vantrel or Transfer) of `row`,
    // the row showing it, as a click on that box does (see OnCellChanged).
    void applyBoxToEntry(ROWCOL row, ROWCOL col, PropFlowEntry& entry);

    // Name edits go through the model's name rules (model/property_name_rules.h) before
    // they rename the entry; an owner edit moves the entry to the end of the new owner's
    // list. Refused values are reported and the cell gets its old value back.
    bool OnCellEditEnded(ROWCOL row, ROWCOL col) override;
    // Every cell may be edited where the grid allows it.
    bool OnStartEditing(ROWCOL row, ROWCOL col) override;
    // A toggled Drafton, Vantrel or Transfer box sets the entry's flag, with the model's
    // Transfer rule (model/transfer_rule.h) for the Defined In boxes.
    void OnCellChanged(ROWCOL row, ROWCOL col) override;
    // A press on a data row enables the dialog's Delete button.
    bool OnSelectionStart(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) override;
    // A click on the Name or Owner header sorts like a double click.
    bool OnCellClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) override;
    // On the Name or Owner header: sorts the rows by that column and renumbers them;
    // anywhere else it does nothing.
    bool OnCellDoubleClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) override;
    // Below row 0: shows the Select/Deselect menu at the point, then the grid's own
    // handling.
    bool OnCellRightClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) override;
    // The Delete key runs the dialog's Delete command while its button is enabled;
    // every other key gets the grid's own handling.
    bool OnGridKeyDown(unsigned key, unsigned keyFlags) override;
    // Answered on the grid's own window, as the platform does.
    void OnShowScrollBar(int bar, bool show) override;

  private:
    // The dialog that owns the grid, or null while the grid has no such parent.
    PropertyFlowSetupDialog* dialog() const;
    bool endNameEdit(ROWCOL row, const std::string& old, const std::string& typed);
    bool endOwnerEdit(ROWCOL row, const std::string& old, const std::string& typed);
};
