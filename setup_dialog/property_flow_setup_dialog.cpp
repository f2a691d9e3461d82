/*
 * Runs the setup dialog from opening to closing. OnInitDialog builds the grid and its headers,
 * then fillGrid loads the project's flow file into the model and shows its entries; the outcome
 * stays in tableLoad, which OnOkButton consults before it replaces that file. Rows go through
 * fillRow, which picks one of two formats prepared beforehand. OK writes the extract and flow
 * files and closes, while Cancel asks first when changes would be lost.
 */
#include "setup_dialog/property_flow_setup_dialog.h"

#include <string>

#include "model/project_directory.h"
#include "model/table_save.h"
#include "model/transfer_rule.h"
#include "platform/framework/files/windows_path.h"
#include "platform/framework/message_box.h"
#include "platform/kcl/kcl_lib.h"
#include "platform/kcl/kcl_list.h"
#include "resources/resource_ids.h"
#include "setup_dialog/cell_number.h"

namespace {

// The modal results that OnProperties hands to the host: 1 after OK, 0 after Cancel.
constexpr int kOkResult = 1;
constexpr int kCancelResult = 0;

// The words stand in the order of the owner codes 1 to 4, which the Owner cells hold as numbers;
// another order would put words and codes out of step.
constexpr const char* kOwnerChoices = "Comp\nFunction\nNet\nPin\n";
constexpr GridColor kWhite{255, 255, 255};

// Column widths in pixels: row numbers, Name, Owner, Drafton, Vantrel, Transfer.
constexpr int kColumnWidths[] = {25, 170, 70, 65, 65, 65};
// There is no title for the row number column, so column 1 uses index 0 here but index 1 in
// kColumnWidths.
constexpr const char* kColumnTitles[] = {"Name", "Owner", "Drafton", "Vantrel", "Transfer"};

CGXStyle textHeader(const char* text) { return CGXStyle().SetValue(text); }

CGXStyle checkBoxStyle() {
    return CGXStyle()
        .SetControl(GridControl::CheckBox)
        .SetValueType(GridValueType::Number)
        .SetHorizontalAlignment(GridHorizontalAlignment::Center)
        .SetBackground(kWhite);
}

}  // namespace

// The zero entry marks the end of the table, so new commands go above it.
const AFX_MSGMAP_ENTRY PropertyFlowSetupDialog::_messageEntries[] = {
    {IDC_SETUP_OK, AfxHandler(&PropertyFlowSetupDialog::OnOkButton)},
    {IDC_SETUP_CANCEL, AfxHandler(&PropertyFlowSetupDialog::OnCancelButton)},
    {IDC_SETUP_HELP, AfxHandler(&CWnd::OnHelp)},
    {IDC_IMPORT, AfxHandler(&PropertyFlowSetupDialog::OnImportButton)},
    {IDC_ADD, AfxHandler(&PropertyFlowSetupDialog::OnAddButton)},
    {IDC_DELETE, AfxHandler(&PropertyFlowSetupDialog::OnDeleteButton)},
    {IDC_APPLY, AfxHandler(&PropertyFlowSetupDialog::OnApplyButton)},
    {ID_SELECT, AfxHandler(&PropertyFlowSetupDialog::OnSelectCommand)},
    {ID_DESELECT, AfxHandler(&PropertyFlowSetupDialog::OnDeselectCommand)},
    {ID_EDIT_UNDO, AfxHandler(&PropertyFlowSetupDialog::OnUndoCommand)},
    {ID_EDIT_REDO, AfxHandler(&PropertyFlowSetupDialog::OnRedoCommand)},
    {ID_EDIT_COPY, AfxHandler(&PropertyFlowSetupDialog::OnCopyCommand)},
    {ID_EDIT_PASTE, AfxHandler(&PropertyFlowSetupDialog::OnPasteCommand)},
    {ID_SHOW_CHANGES, AfxHandler(&PropertyFlowSetupDialog::OnShowChangesCommand)},
    {0, nullptr}};

// Commands that the table does not list are looked up in the base map, that of CDialog.
const AFX_MSGMAP PropertyFlowSetupDialog::messageMap = {
    &PropertyFlowSetupDialog::_GetBaseMessageMap, PropertyFlowSetupDialog::_messageEntries};

const AFX_MSGMAP* PropertyFlowSetupDialog::_GetBaseMessageMap() { return &CDialog::messageMap; }

const AFX_MSGMAP* PropertyFlowSetupDialog::GetMessageMap() const { return &messageMap; }

PropertyFlowSetupDialog::PropertyFlowSetupDialog(CWnd* parent)
    : CDialog(IDD_PROPERTY_FLOW_SETUP, parent) {}

PropertyFlowSetupDialog::~PropertyFlowSetupDialog() = default;

// Sets both directories together: the extract file's path comes from the work directory, the flow
// file's from the project directory derived from it.
void PropertyFlowSetupDialog::setWorkDirectory(const std::string& path) {
    workDirectory = path;
    projectDirectory = projectDirectoryOf(path);
}

void PropertyFlowSetupDialog::DoDataExchange(CDataExchange*) {}

bool PropertyFlowSetupDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    kclLib::init(false);
    LoadAccelTable(IDR_SETUP_ACCELERATORS);

    GetDlgItem(IDC_OWNER_FILTER)->SetWindowText("All");
    GetDlgItem(IDC_TRANSFER_FILTER)->SetWindowText("All");
    GetDlgItem(IDC_NAME_FILTER)->SetWindowText("*");
    GetDlgItem(IDC_DELETE)->EnableWindow(false);

    // The grid object must be attached to its control before the calls below can act on that
    // window.
    grid.SubclassDlgItem(IDC_PROPERTY_GRID, this);
    grid.Initialize();
    grid.EnableRangeSelection(true);
    grid.EnableHeaderSort(true);

    // The count leaves out row 0, so it equals the index of the last row: 1 here means two header
    // rows and no data.
    grid.SetRowCount(1);
    grid.SetColCount(5);
    // Indexed by whether Transfer is enabled, 0 for no and 1 for yes; both must exist before
    // fillGrid writes the first row.
    rowFormats_[0] = makeRowFormat(false);
    rowFormats_[1] = makeRowFormat(true);
    // Row 1 becomes a header row below, so no data row is current at the start.
    grid.SetCurrentCell(1, 1);
    grid.SetPainting(false);
    grid.SetColWidth(0, 0, kColumnWidths[0]);
    grid.SetFrozenRows(1, 1);
    // Joins the cells above Drafton and Vantrel, so that "Defined In" spans both.
    grid.CoverCells(CGXRange(0, 3, 0, 4));

    grid.WriteStyle(CGXRange(0, 0, 0, 2), textHeader(""));
    grid.WriteStyle(CGXRange(0, 5), textHeader(""));
    grid.WriteStyle(CGXRange(1, 0), textHeader(""));
    grid.WriteStyle(CGXRange(0, 3, 0, 4), textHeader("Defined In"));
    for (ROWCOL col = 1; col <= 5; ++col) {
        grid.WriteStyle(CGXRange(1, col), textHeader(kColumnTitles[col - 1]));
        grid.SetColWidth(col, col, kColumnWidths[col]);
    }

    fillGrid();
    grid.SetPainting(true);
    grid.Redraw();
    // Once, as the dialog opens: a table that cannot be read, or lines that will be lost.
    const std::string warning = flowFileLoadMessage(tableLoad);
    if (!warning.empty()) AfxMessageBox(warning, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// Shows the transfer entries first, then the others, each group in its list order.
void PropertyFlowSetupDialog::fillGrid() {
    tableLoad = model.loadFlowFile(projectDirectory);

    ROWCOL row = PropertyFlowGrid::kFirstDataRow;
    const std::size_t count = model.transferEntries.count() + model.nonTransferEntries.count();
    // Inserts all rows in one call, which is why the loop uses showEntry and not writeRow. With 3
    // transfer and 2 other entries, five rows go in and fill rows 2 to 6.
    if (count != 0) grid.InsertRows(row, static_cast<ROWCOL>(count));
    for (kclList* list : {&model.transferEntries, &model.nonTransferEntries}) {
        for (kclObject* object : *list) {
            showEntry(*asEntry(object), row++);
        }
    }
    // An unmoved row means that both lists were empty. The table then opens with one blank Pin
    // row, backed by a listed entry so that edits to it have something to change.
    if (row == PropertyFlowGrid::kFirstDataRow) {
        PropFlowEntry* blank = model.newEntry();
        blank->owner = PropertyOwner::Pin;
        blank->transfer = 0;
        model.listEntry(blank);
        writeRow(*blank, row);
    }
    grid.numberRowsAndRedraw();
}

// Pushes the row at this index and those below it down by one; callers that have already made room
// use showEntry.
void PropertyFlowSetupDialog::writeRow(const PropFlowEntry& entry, ROWCOL row) {
    grid.InsertRows(row, 1);
    showEntry(entry, row);
}

void PropertyFlowSetupDialog::showEntry(const PropFlowEntry& entry, ROWCOL row) {
    // The values are written whatever the Transfer box's enabled flag.
    const CellNumberText owner(entry.owner);
    // These texts are named locals because fillRow gets views of them, which must stay valid until
    // the row is written.
    const CellNumberText drafton(entry.definedInDrafton);
    const CellNumberText vantrel(entry.definedInVantrel);
    const CellNumberText transfer(entry.transfer);
    fillRow(row, transferAllowed(entry),
            {entry.name, owner.view(), drafton.view(), vantrel.view(), transfer.view()});
}

void PropertyFlowSetupDialog::fillRow(ROWCOL row, bool transferEnabled,
                                      std::initializer_list<std::string_view> cells) {
    // Writing starts at the Name column and leaves column 0 to the numbering. The cells must come
    // in column order: Name, Owner, Drafton, Vantrel, Transfer.
    grid.WriteRow(row, PropertyFlowGrid::kNameColumn, rowFormats_[transferEnabled ? 1 : 0], cells);
}

// One style per column from Name to Transfer, in the order of fillRow's cells; the two formats
// differ in the last one alone.
GridRowFormat PropertyFlowSetupDialog::makeRowFormat(bool transferEnabled) {
    return grid.MakeRowFormat({CGXStyle()
                                   .SetHorizontalAlignment(GridHorizontalAlignment::Left)
                                   .SetVerticalAlignment(GridVerticalAlignment::Center)
                                   .SetValueType(GridValueType::Text),
                               CGXStyle()
                                   .SetControl(GridControl::DropDownList)
                                   .SetChoiceList(kOwnerChoices)
                                   .SetValueType(GridValueType::Number)
                                   .SetHorizontalAlignment(GridHorizontalAlignment::Center),
                               checkBoxStyle(), checkBoxStyle(),
                               checkBoxStyle().SetEnabled(transferEnabled)});
}

// True means that the caller may go on, either because the file was written or because the user
// chose to continue without it.
bool PropertyFlowSetupDialog::writtenOrAsk(bool written, const std::string& path) {
    if (written) return true;
    const std::string question =
        "Cannot write file:\n    " + ResolveWindowsPath(path) + "\n\nContinue ?";
    return AfxMessageBox(question, MB_YESNO) == IDYES;
}

void PropertyFlowSetupDialog::OnOkButton() {
    const std::string extractPath = extractFilePathOf(workDirectory);
    // A table that was there but could not be read holds what the user had: the model
    // does not, so it must not take its place.
    const bool tableMayBeReplaced = tableLoad.outcome != FlowFileLoad::Outcome::Unreadable;
    const std::string flowPath = flowFilePathOf(projectDirectory);
    TableSave save(model, extractPath, tableMayBeReplaced ? flowPath : std::string());
    // Both tables are made before either is put in place, so the first file is not replaced while
    // the second is still being built.
    save.make();
    // A table made but not put in place is discarded with the save.
    if (!writtenOrAsk(save.putExtractInPlace(), extractPath)) return;
    // The extract file has had its turn by now; answering No here keeps the dialog open but does
    // not take that file back.
    if (!writtenOrAsk(save.putFlowInPlace(), flowPath)) return;
    EndDialog(kOkResult);
}

// Shares OnCancel with the framework's own cancel, so both ways out ask the same question.
void PropertyFlowSetupDialog::OnCancelButton() { OnCancel(); }

void PropertyFlowSetupDialog::OnCancel() {
    // A run that never used the history asks only after a Delete, as it always has.
    const bool changesRemain = historyUsed_ && history.canUndo();
    // After an undo of every recorded change canUndo is false, so the history gives no reason to
    // ask, though unsavedChanges still can.
    if ((unsavedChanges || changesRemain) &&
        AfxMessageBox("Unsaved Changes. Do you want to quit anyway?", MB_YESNO) != IDYES) {
        return;
    }
    // Nothing is written on this path; edits made in the model do not reach the files.
    EndDialog(kCancelResult);
}
