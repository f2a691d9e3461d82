#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "import/import_source.h"
#include "model/entry_filter.h"
#include "model/prop_flow_model.h"
#include "platform/framework/dialog.h"
#include "setup_dialog/change_history.h"
#include "setup_dialog/property_flow_grid.h"
#include "setup_dialog/table_changes.h"

// The modal "Property Flow Setup" dialog (template 181): the property-flow table of one
// project, edited in a grid. The model is the single source of truth while the dialog
// runs; OK writes zodID.txt into the work directory and tqxsetup/propflow.txt into the
// project directory from it.
class PropertyFlowSetupDialog : public CDialog {
  public:
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    explicit PropertyFlowSetupDialog(CWnd* parent = nullptr);
    ~PropertyFlowSetupDialog() override;

    // workDirectory = path; projectDirectory = projectDirectoryOf(path).
    void setWorkDirectory(const std::string& path);

    // Loads the project's table (keeping what the load found in tableLoad) and writes a
    // row for every entry read: the transferring entries first, then the others, each in
    // file order. An empty table gets one blank Pin row. Ends with the rows numbered.
    void fillGrid();

    // Inserts one row at `row` (2 to the row count + 1) and fills columns 1 to 5 from
    // `entry`. Leaves column 0 and the model alone: the caller renumbers when done.
    void writeRow(const PropFlowEntry& entry, ROWCOL row);
    // Fills columns 1 to 5 of the empty row `row` from `entry`: for callers that insert
    // many rows at once.
    void showEntry(const PropFlowEntry& entry, ROWCOL row);

    // Apply: takes the Name, Owner and Transfer filters from their fields as the applied
    // filter, then shows the rows through it (showAppliedRows). The model is not changed.
    void OnApplyButton();
    // Removes every data row, then writes a row for each entry that passes the applied
    // filter (forEachAppliedEntry), and numbers the rows. Undo and Redo show the rows of
    // the last Apply again this way, whatever the filter fields hold now.
    void showAppliedRows();
    // Calls `visit` for each entry of pinEntries, compEntries, functionEntries and
    // netEntries, in that order, that passes the applied filter (model/entry_filter.h),
    // until it answers false.
    void forEachAppliedEntry(const std::function<bool(const PropFlowEntry&)>& visit) const;

    // The filter of the last Apply: the name pattern and the two codes.
    struct AppliedFilter {
        std::string namePattern = "*";
        int ownerCode = filterAny;
        int transferCode = filterAny;
    };

    // Where the last Apply would have put the row of `entry` (listed in its owner's
    // list): the row after those of the entries that come before it and pass the filter;
    // 0 when the entry does not pass it.
    ROWCOL filteredRowOf(const PropFlowEntry& entry);
    // Inserts a row at `row` showing `cells` (the inverse of reading them); the caller
    // renumbers.
    void insertRowCells(const RowCells& cells, ROWCOL row);
    // Fills columns 1 to 5 of the empty row `row` with `cells`.
    void showRowCells(const RowCells& cells, ROWCOL row);
    // The boxes of `row` and the flags of its entry, as the "before" of a box change.
    RowBoxes rowBoxesOf(ROWCOL row) const;
    // Keeps a change that the user has just made, for Undo.
    void recordChange(std::unique_ptr<TableChange> change);

    std::string workDirectory;
    std::string projectDirectory;
    PropertyFlowGrid grid;
    int importSource = ImportSource::None;
    std::string importPath;
    PropFlowModel model;
    bool unsavedChanges = false;
    // Every change made in this run, for Undo and Redo.
    ChangeHistory history;
    // How often Apply has rebuilt the rows, and with which filter the last time: a change
    // taken back after an Apply shows its entry only where that Apply would have.
    unsigned applyGeneration = 0;
    AppliedFilter appliedFilter;
    // What loading the table found when the dialog opened: a table that was there but
    // could not be read is never replaced by OK.
    FlowFileLoad tableLoad;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Cancel, Esc and the close box: ends with 0, asking first after a Delete, and once
    // Undo, Redo or Paste have been used, while changes remain that are not undone.
    void OnCancel() override;

    void OnOkButton();
    void OnCancelButton();
    void OnImportButton();
    // Add: a new unnamed Pin entry (Drafton 1, Vantrel 1, transfer 0) and its row, below
    // the current data row or else at the end; nothing while an unnamed Pin entry exists.
    void OnAddButton();
    // Delete: removes the current data row and its entry from its owner list, and marks
    // the table as changed when an entry went.
    void OnDeleteButton();
    // Select and Deselect: tick or untick every Drafton, Vantrel and Transfer box in the
    // grid's selection, each as a click on it would; Select ticks Transfer only on rows
    // defined in both tools.
    void OnSelectCommand();
    void OnDeselectCommand();
    // Ctrl+Z and the menu's Undo: takes back the newest change that is not undone.
    // Ctrl+Y, Ctrl+Shift+Z and the menu's Redo: makes the last undone change again.
    void OnUndoCommand();
    void OnRedoCommand();
    // Ctrl+C: the selected rows (the current row when nothing is selected) as
    // tab-separated text with a header line, on the clipboard.
    void OnCopyCommand();
    // Ctrl+V: adds or updates an entry and its row for each line of the clipboard's
    // text, as typing its name into a new row and clicking its boxes would; the rows
    // that cannot be pasted are listed in one message afterwards. One step for Undo.
    void OnPasteCommand();
    // Ctrl+D and the menu's Show changes: what OK would write, against the files on
    // disk, in a read-only window.
    void OnShowChangesCommand();

  private:
    // Whether Undo, Redo or Paste have been used in this run (see OnCancel).
    bool historyUsed_ = false;
    // Writes the check-box value `value` into every check-box cell of the selection,
    // with `userAttribute` set to it, and lets the grid handle each as a toggled box.
    void setSelectedBoxes(const char* value, unsigned userAttribute);
    // Answers true when `written` (the file at `path` is in place). Otherwise (the old
    // file then stays as it was) asks whether to go on without it, naming the resolved
    // path, and answers false when the user chose to stay.
    static bool writtenOrAsk(bool written, const std::string& path);
    // The formats of columns 1 to 5 of a row, with the Transfer box enabled or not; made
    // once per dialog, as the grid is set up, so that a row costs the copies of its
    // values only.
    GridRowFormat makeRowFormat(bool transferEnabled);
    // Gives columns 1 to 5 of `row` the texts in `cells`, with the Transfer box enabled
    // or not: one write of the whole row.
    void fillRow(ROWCOL row, bool transferEnabled, std::initializer_list<std::string_view> cells);

    GridRowFormat rowFormats_[2];  // Transfer disabled, enabled
};
