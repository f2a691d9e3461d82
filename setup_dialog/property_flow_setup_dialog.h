#pragma once

#include <string>

#include "model/prop_flow_model.h"
#include "platform/framework/dialog.h"
#include "setup_dialog/import_source.h"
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

    // workDirectory = path; projectDirectory = path + "\..\..\..\", joined as text with
    // no test of what the path ends with.
    void setWorkDirectory(const std::string& path);

    // Loads the project's table and writes a row for every entry read: the transferring
    // entries first, then the others, each in file order. An empty table gets one blank
    // Pin row. Ends with the rows numbered.
    void fillGrid();

    // Inserts one row at `row` (2 to the row count + 1) and fills columns 1 to 5 from
    // `entry`. Leaves column 0 and the model alone: the caller renumbers when done.
    void writeRow(const PropFlowEntry& entry, ROWCOL row);

    // Apply: rebuilds the grid from the model, keeping only the entries that pass the
    // Name, Owner and Transfer filters.
    void OnApplyButton();

    std::string workDirectory;
    std::string projectDirectory;
    PropertyFlowGrid grid;
    int importSource = ImportSource::None;
    std::string importPath;
    PropFlowModel model;
    bool unsavedChanges = false;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    // Cancel, Esc and the close box: ends with 0, asking first after a Delete.
    void OnCancel() override;

    void OnOkButton();
    void OnCancelButton();
    void OnImportButton();

  private:
    // Writes the file at `path` with `writer` when the probe finds it writable. When it
    // cannot be written, or the write fails (the old file then stays as it was), asks
    // whether to go on without it; answers false when the user chose to stay.
    bool writeOrAsk(const std::string& path,
                    bool (PropFlowModel::*writer)(std::string, SafeFileWriter::WriteFunction));
};
