#pragma once

#include <string>

#include "import/import_source.h"
#include "model/prop_flow_model.h"
#include "platform/framework/dialog.h"
#include "setup_dialog/property_flow_grid.h"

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

    // Apply: removes every data row, then writes a row for each entry of pinEntries,
    // compEntries, functionEntries and netEntries, in that order, that passes the Name,
    // Owner and Transfer filters (model/entry_filter.h), and numbers the rows. The model
    // is not changed.
    void OnApplyButton();

    std::string workDirectory;
    std::string projectDirectory;
    PropertyFlowGrid grid;
    int importSource = ImportSource::None;
    std::string importPath;
    PropFlowModel model;
    bool unsavedChanges = false;
    // What loading the table found when the dialog opened: a table that was there but
    // could not be read is never replaced by OK.
    FlowFileLoad tableLoad;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Cancel, Esc and the close box: ends with 0, asking first after a Delete.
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

  private:
    // Writes the check-box value `value` into every check-box cell of the selection,
    // with `userAttribute` set to it, and lets the grid handle each as a toggled box.
    void setSelectedBoxes(const char* value, unsigned userAttribute);
    // Writes the file at `path` with `writer` when it may be replaced and the probe finds
    // it writable. Otherwise, or when the write fails (the old file then stays as it
    // was), asks whether to go on without it, naming the resolved path; answers false
    // when the user chose to stay.
    bool writeOrAsk(const std::string& path, bool mayReplace,
                    bool (PropFlowModel::*writer)(std::string, SafeFileWriter::WriteFunction));
    // The formats of columns 1 to 5 of a row, with the Transfer box enabled or not; made
    // once per dialog, so that a row costs the copies of its values only.
    const GridRowFormat& rowFormat(bool transferEnabled);

    GridRowFormat rowFormats_[2];  // Transfer disabled, enabled
};
