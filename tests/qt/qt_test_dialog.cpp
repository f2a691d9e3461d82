/*
 * Builds a small dialog with a property grid, an Apply button, message and file dialogs and a
 * popup menu for toolkit tests to work on. The templates are in-memory resources that
 * registerTestModule makes known, so it has to run before the dialog or the menu is loaded. The
 * grid logs each notification in events before it acts on it, and the dialog's handlers leave
 * counts and answers in fields that a test reads afterwards. Flags such as acceptEdits and
 * allowEditing are set by the test beforehand and steer what the grid answers.
 */
#include "qt_test_dialog.h"

#include <array>
#include <filesystem>

#include "platform/framework/menu.h"
#include "platform/framework/module.h"
#include "platform/framework/resource_types.h"
#include "platform/framework/text.h"

namespace qt_test {
namespace {

using namespace WindowStyle;

// The label and the group box use Visible alone, so Tab passes them by.
constexpr unsigned long kChild = Visible | TabStop;
constexpr std::array<std::string_view, 3> kOwnerItems = {"Pin", "Comp", "Net"};

// By the rules of Windows dialogs, Tab follows the order of this list and a label's mnemonic leads
// to the control after it, so Name stands just before its field. Group is set on the first radio
// button only: One opens the group and Two belongs to it. The combo box's height of 60 covers the
// dropped list too, not just the closed field.
constexpr std::array kControls = {
    ControlTemplate{-1, WindowKind::Label, "", "&Name:", Visible, {6, 8, 24, 8}},
    ControlTemplate{kNameEdit, WindowKind::Edit, "", "", kChild | EditAutoHScroll, {32, 6, 70, 14}},
    ControlTemplate{kOwnerCombo,
                    WindowKind::ComboBox,
                    "",
                    "",
                    kChild | ComboDropDown | ComboSort,
                    {108, 6, 50, 60},
                    kOwnerItems},
    ControlTemplate{kApplyButton,
                    WindowKind::PushButton,
                    "",
                    "Apply",
                    kChild | ButtonDefPush,
                    {164, 6, 40, 14}},
    ControlTemplate{
        kMessageButton, WindowKind::PushButton, "", "&Message", kChild, {210, 6, 50, 14}},
    ControlTemplate{
        kBrowseButton, WindowKind::PushButton, "", "&Browse...", kChild, {210, 24, 50, 14}},
    ControlTemplate{
        kDirectoryButton, WindowKind::PushButton, "", "&Directory...", kChild, {210, 42, 50, 14}},
    ControlTemplate{kFirstRadio,
                    WindowKind::RadioButton,
                    "",
                    "One",
                    kChild | Group | ButtonAutoRadio,
                    {12, 30, 40, 10}},
    ControlTemplate{kSecondRadio,
                    WindowKind::RadioButton,
                    "",
                    "Two",
                    kChild | ButtonAutoRadio,
                    {60, 30, 40, 10}},
    ControlTemplate{kGroupBox, WindowKind::GroupBox, "", "Choice", Visible, {6, 22, 150, 22}},
    ControlTemplate{kGrid,
                    WindowKind::Custom,
                    "GXWND",
                    "Property Flow",
                    kChild | Border | HScroll | VScroll,
                    {6, 62, 340, 120}},
    ControlTemplate{IDCANCEL, WindowKind::PushButton, "", "&Cancel", kChild, {296, 6, 50, 14}},
};

// Each table is defined before the one that refers to it. The dialog measures 352 by 190 units;
// the grid at {6, 62, 340, 120} ends at 346 and 182, leaving 6 units on the right and 8 below.
constexpr std::array kDialogs = {DialogTemplate{kDialogId, "Qt Toolkit Test", "MS Sans Serif", 8,
                                                Popup | Caption | SysMenu, 352, 190, kControls}};
constexpr std::array kMenuItems = {MenuItemTemplate{kSelectCommand, "Select"},
                                   MenuItemTemplate{kDeselectCommand, "Deselect"}};
constexpr std::array kPopups = {PopupMenuTemplate{"Select", kMenuItems}};
constexpr std::array kMenus = {MenuTemplate{kMenuId, kPopups}};
const ModuleResources kResources{"qt_toolkit_test", kDialogs, kMenus, {}};

AFX_EXTENSION_MODULE g_module;

}  // namespace

void registerTestModule() {
    // Returns at once when the module is already initialised, so several tests can call this and
    // the library object is made once.
    if (g_module.bInitialized) return;
    AfxInitExtensionModule(g_module, &kResources);
    // As in MFC, the object links itself into the list of modules searched for resources, so no
    // pointer to it is kept here.
    new CDynLinkLibrary(g_module);
}

bool RecordingGrid::OnSelectionStart(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) {
    events.push_back({"SelectionStart", row, col, point, {}});
    return CGXGridWnd::OnSelectionStart(row, col, flags, point);
}

// Logs the text still in the editor, while OnCellChanged logs the value the cell holds. With
// writeDuringEdit set, the cell is also written while its edit is ending. The return value decides
// whether the edit is accepted.
bool RecordingGrid::OnCellEditEnded(ROWCOL row, ROWCOL col) {
    events.push_back({"EditEnded", row, col, {}, GetEditorText()});
    if (!writeDuringEdit.empty())
        WriteStyle(CGXRange(row, col), CGXStyle().SetValue(writeDuringEdit));
    return acceptEdits;
}

bool RecordingGrid::OnStartEditing(ROWCOL row, ROWCOL col) {
    events.push_back({"StartEditing", row, col, {}, {}});
    return allowEditing;
}

bool RecordingGrid::OnCellClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) {
    events.push_back({"Click", row, col, point, {}});
    return CGXGridWnd::OnCellClick(row, col, flags, point);
}

bool RecordingGrid::OnCellRightClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) {
    events.push_back({"RightClick", row, col, point, {}});
    // The menu opens for any row but the top header row; the click is logged in either case.
    if (row != 0) {
        CPoint screen = point;
        // The click comes in client coordinates, but TrackPopupMenu takes screen coordinates. The
        // converted point is also kept for the test to compare with the menu's position.
        ClientToScreen(&screen);
        menuScreenPoint = screen;
        CMenu menu;
        if (menu.LoadMenu(kMenuId)) {
            if (CMenu* popup = menu.GetSubMenu(0)) {
                // The parent dialog is named as owner, so the chosen command reaches the dialog's
                // message map rather than the grid. The popup belongs to menu, which has to stay
                // alive during the call.
                popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y,
                                      GetParent());
            }
        }
    }
    return CGXGridWnd::OnCellRightClick(row, col, flags, point);
}

bool RecordingGrid::OnCellDoubleClick(ROWCOL row, ROWCOL col, unsigned flags, CPoint point) {
    events.push_back({"DoubleClick", row, col, point, {}});
    return CGXGridWnd::OnCellDoubleClick(row, col, flags, point);
}

void RecordingGrid::OnCellChanged(ROWCOL row, ROWCOL col) {
    events.push_back({"Changed", row, col, {}, ReadValue(row, col)});
}

void RecordingGrid::fillLikePropertyTable(const std::vector<Entry>& entries) {
    // Row 1 is the second header row, below row 0, so the properties start at row 2.
    SetRowCount(1);
    SetColCount(5);
    // Painting is off while the cells are written one by one; it has to be turned on again before
    // the final Redraw.
    SetPainting(false);
    SetColWidth(0, 0, 25);
    SetFrozenRows(1, 1);
    // Joins columns 3 and 4 of the top row, so that one title spans Drafton and Vantrel.
    CoverCells(CGXRange(0, 3, 0, 4));
    WriteStyle(CGXRange(0, 3), CGXStyle().SetValue("Defined In"));
    const char* titles[] = {"Name", "Owner", "Drafton", "Vantrel", "Transfer"};
    for (ROWCOL col = 1; col <= 5; ++col)
        WriteStyle(CGXRange(1, col), CGXStyle().SetValue(titles[col - 1]));
    SetColWidth(1, 1, 170);
    SetColWidth(2, 2, 70);
    SetColWidth(3, 5, 65);
    ROWCOL row = 2;
    for (const Entry& entry : entries) {
        InsertRows(row, 1);
        WriteStyle(CGXRange(row, 1), CGXStyle()
                                         .SetHorizontalAlignment(GridHorizontalAlignment::Left)
                                         .SetVerticalAlignment(GridVerticalAlignment::Center)
                                         .SetValue(entry.name));
        // The owner is written as a number that matches a 1-based place in the choice list: 4 goes
        // with Pin and 3 with Net.
        WriteStyle(CGXRange(row, 2), CGXStyle()
                                         .SetControl(GridControl::DropDownList)
                                         .SetChoiceList("Comp\nFunction\nNet\nPin\n")
                                         .SetValueType(GridValueType::Number)
                                         .SetHorizontalAlignment(GridHorizontalAlignment::Center)
                                         .SetValue(std::to_string(entry.owner)));
        const int flags[] = {entry.drafton, entry.vantrel, entry.transfer};
        for (ROWCOL col = 3; col <= 5; ++col) {
            CGXStyle box = CGXStyle()
                               .SetControl(GridControl::CheckBox)
                               .SetHorizontalAlignment(GridHorizontalAlignment::Center)
                               .SetBackground(GridColor{255, 255, 255});
            // Transfer can be ticked only when both other boxes are: with drafton 1 and vantrel 0
            // it is disabled. The style is made anew for each column, so this does not affect the
            // others.
            if (col == 5) box.SetEnabled(entry.drafton != 0 && entry.vantrel != 0);
            WriteStyle(CGXRange(row, col), box);
            // Column 3 reads flags[0] and column 5 reads flags[2]. The style above carries no
            // value, so the tick is written separately.
            WriteInteger(CGXRange(row, col), flags[col - 3]);
        }
        // Rows are numbered from 1 for the user, so grid row 2 shows 1.
        WriteStyle(CGXRange(row, 0), CGXStyle()
                                         .SetVerticalAlignment(GridVerticalAlignment::Center)
                                         .SetValueType(GridValueType::Number)
                                         .SetValue(std::to_string(row - 1)));
        ++row;
    }
    SetPainting(true);
    Redraw();
}

// Both radio buttons share one handler. The two menu commands are listed here because the grid's
// popup sends them to its parent. The entry with a null handler ends the table, which carries no
// count.
const AFX_MSGMAP_ENTRY TestDialog::_messageEntries[] = {
    {kApplyButton, AfxHandler(&TestDialog::OnApply)},
    {kMessageButton, AfxHandler(&TestDialog::OnMessage)},
    {kBrowseButton, AfxHandler(&TestDialog::OnBrowse)},
    {kDirectoryButton, AfxHandler(&TestDialog::OnChooseDirectory)},
    {kFirstRadio, AfxHandler(&TestDialog::OnRadio)},
    {kSecondRadio, AfxHandler(&TestDialog::OnRadio)},
    {kSelectCommand, AfxHandler(&TestDialog::OnSelectCommand)},
    {kDeselectCommand, AfxHandler(&TestDialog::OnDeselectCommand)},
    {0, nullptr}};
const AFX_MSGMAP TestDialog::messageMap = {&TestDialog::_GetBaseMessageMap,
                                           TestDialog::_messageEntries};

bool TestDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The grid has to be attached to its control before it is initialised and filled. The entries
    // are read here, so a test must set them before it opens the dialog.
    grid.SubclassDlgItem(kGrid, this);
    grid.Initialize();
    grid.EnableHeaderSort(true);
    grid.fillLikePropertyTable(entries);
    return true;
}

void TestDialog::OnApply() {
    ++applyCount;
    CWnd* name = GetDlgItem(kNameEdit);
    name->SetWindowText(ToUpperAscii(name->GetWindowText()));
}

void TestDialog::OnCancel() {
    // Counted before the base class ends the dialog, so each request to cancel shows up in the
    // count.
    ++cancelCount;
    CDialog::OnCancel();
}

void TestDialog::OnMessage() {
    messageAnswer = MessageBox("Unsaved Changes. Do you want to quit anyway?", nullptr, MB_YESNO);
}

void TestDialog::OnBrowse() {
    CFileDialog dialog(true, nullptr, browsedPath.c_str(),
                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_LONGNAMES,
                       "zodID Files (*.txt)|*.txt||");
    dialog.m_ofn.lpstrInitialDir = browseStartDirectory;
    browseResult = dialog.DoModal();
    // A cancelled dialog leaves the earlier path in place, and that path is proposed the next
    // time.
    if (browseResult == IDOK) browsedPath = dialog.GetPathName();
}

void TestDialog::OnChooseDirectory() {
    DirectoryChooser chooser(directoryStart);
    directoryResult = chooser.DoModal();
    if (directoryResult == IDOK) chosenDirectory = chooser.chosenDirectory;
}

DirectoryChooser::DirectoryChooser(const std::string& initialDirectory)
    : CFileDialog(true, nullptr, nullptr,
                  OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_LONGNAMES,
                  "Files (*.*)|*.*"),
      chosenDirectory(initialDirectory) {
    // The older dialog style is needed because OnInitDialog moves controls by ids such as lst1 and
    // cmb2, which belong to its template.
    m_ofn.Flags &= ~OFN_EXPLORER;
    m_ofn.lpstrInitialDir = initialDirectory;
}

bool DirectoryChooser::OnInitDialog() {
    CFileDialog::OnInitDialog();
    SetWindowText("Choose Directory");
    CWnd* files = GetDlgItem(lst1);
    // Without a file list there is nothing to hide, so the window keeps its layout and only the
    // title changes.
    if (files == nullptr) return true;
    CRect fileRect;
    files->GetWindowRect(&fileRect);
    // Hides the file list by moving everything left past the window's edge. With a list 100 wide
    // at x = 10, the shift is 120: the list ends at -10, a control at 150 moves to 30, and the
    // window becomes 120 narrower.
    const int shift = fileRect.Width() + 20;
    CRect own;
    GetWindowRect(&own);
    MoveWindow(own.left, own.top, own.Width() - shift, own.Height());
    const int ids[] = {IDOK, IDCANCEL, lst1, lst2, cmb1, cmb2,    edt1,
                       stc1, stc2,     stc3, stc4, -1,   pshHelp, psh14};
    for (int id : ids) {
        CWnd* control = GetDlgItem(id);
        if (control == nullptr) continue;
        CRect rect;
        control->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates, while a child's MoveWindow takes those of its
        // parent's client area.
        ScreenToClient(&rect);
        control->MoveWindow(rect.left - shift, rect.top, rect.Width(), rect.Height());
    }
    if (CWnd* label = GetDlgItem(-1)) label->SetWindowText("Directory Name");
    return true;
}

void DirectoryChooser::OnOK() {
    // The older dialog changes the current directory as the user browses, so that is the choice.
    // It is read before EndDialog, since OFN_NOCHANGEDIR restores the previous directory on
    // closing. The base OnOK is not called, so no file has to be picked.
    std::error_code error;
    chosenDirectory = std::filesystem::current_path(error).string();
    EndDialog(IDOK);
}

}  // namespace qt_test
