/*
 * Supplies the small module that the framework tests run against: constant templates for two
 * dialogs, a menu and an accelerator table, and the records of two run-time classes.
 * kTestResources gathers them and RegisterTestModule puts them into the module chain, where
 * lookups by id or class name find them. TestDialog's message map leads commands to handlers that
 * append to events, so a test can read back what ran and in which order.
 */
#include "tests/framework/test_module.h"

#include <array>

#include "platform/framework/accelerator.h"
#include "platform/framework/menu.h"
#include "platform/framework/module.h"

namespace {

using namespace WindowStyle;

// The grid is the one control that does not start from these styles: it is visible but takes no
// tab stop.
constexpr unsigned long kControl = Visible | TabStop;

// Not in alphabetical order, so that ComboSort has something to do: sorted, the list reads Comp,
// Net, Pin.
constexpr std::array<std::string_view, 3> kKinds = {"Pin", "Comp", "Net"};

// The order matters for the radio buttons: a group runs from one Group flag to the next. A, B and
// C form one group because D carries the flag again; without it, checking D would clear the other
// three.
constexpr std::array kTestControls = {
    ControlTemplate{
        kNameEdit, WindowKind::Edit, "", "start", kControl | EditAutoHScroll, {10, 10, 80, 14}},
    ControlTemplate{kKindCombo,
                    WindowKind::ComboBox,
                    "",
                    "",
                    kControl | ComboDropDown | ComboSort,
                    {10, 30, 60, 40},
                    kKinds},
    ControlTemplate{kApplyButton,
                    WindowKind::PushButton,
                    "",
                    "Apply",
                    kControl | ButtonDefPush,
                    {100, 10, 40, 14}},
    ControlTemplate{kRunButton, WindowKind::PushButton, "", "&Run", kControl, {100, 30, 40, 14}},
    ControlTemplate{kHelpButton, WindowKind::PushButton, "", "&Help", kControl, {100, 50, 40, 14}},
    ControlTemplate{kFlagCheck, WindowKind::CheckBox, "", "Flag", kControl, {10, 50, 40, 10}},
    ControlTemplate{
        kDisabledButton, WindowKind::PushButton, "", "Off", kControl | Disabled, {100, 70, 40, 14}},
    ControlTemplate{kRadioA,
                    WindowKind::RadioButton,
                    "",
                    "A",
                    kControl | Group | ButtonAutoRadio,
                    {10, 70, 30, 10}},
    ControlTemplate{
        kRadioB, WindowKind::RadioButton, "", "B", kControl | ButtonAutoRadio, {10, 80, 30, 10}},
    ControlTemplate{
        kRadioC, WindowKind::RadioButton, "", "C", kControl | ButtonAutoRadio, {10, 90, 30, 10}},
    ControlTemplate{kAfterRadios,
                    WindowKind::RadioButton,
                    "",
                    "D",
                    kControl | Group | ButtonAutoRadio,
                    {10, 100, 30, 10}},
    ControlTemplate{
        kGridPlace, WindowKind::Custom, "GXWND", "Grid", Visible | HScroll, {150, 10, 100, 80}},
};

constexpr std::array kSecondControls = {
    ControlTemplate{
        IDOK, WindowKind::PushButton, "", "OK", kControl | ButtonDefPush, {10, 10, 40, 14}},
};

// The controls stay inside the 260 by 120 units of the first dialog: the grid ends at 150 + 100 =
// 250 across and radio button D at 100 + 10 = 110 down.
constexpr std::array kDialogs = {
    DialogTemplate{kTestDialogId, "Test Dialog", "MS Sans Serif", 8, Popup | Caption | SysMenu, 260,
                   120, kTestControls},
    DialogTemplate{kSecondDialogId, "Second", "MS Sans Serif", 8, Popup | Caption, 60, 30,
                   kSecondControls},
};

// The third value greys Paste, which leaves Cut as the one item that can be chosen.
constexpr std::array kEditItems = {MenuItemTemplate{kCutCommand, "Cut"},
                                   MenuItemTemplate{kPasteCommand, "Paste", true}};
constexpr std::array kPopups = {PopupMenuTemplate{"Edit", kEditItems}};
constexpr std::array kMenus = {MenuTemplate{kTestMenuId, kPopups}};

// Only addresses are taken here, so it does no harm that the records are defined further down.
constexpr std::array<const CRuntimeClass*, 2> kClasses = {&CTestCreatable::classCTestCreatable,
                                                          &CTestAbstract::classCTestAbstract};

// The key codes of the function keys are consecutive, so VK_F1 + 4 is F5. With FVIRTKEY a letter
// stands for its key, so Shift has to be given by FSHIFT and not by the letter's case.
constexpr std::array kTestKeys = {
    ACCEL{FVIRTKEY | FCONTROL, 'X', kCutCommand},
    ACCEL{FVIRTKEY | FCONTROL | FSHIFT, 'R', kRunButton},
    ACCEL{FVIRTKEY, VK_F1 + 4, kApplyButton},
};
constexpr std::array kAccelerators = {AcceleratorTemplate{kTestAcceleratorsId, kTestKeys}};

const ModuleResources kTestResources{"test module", kDialogs, kMenus, kClasses, kAccelerators};

}  // namespace

void RegisterTestModule() {
    // Static, so that bInitialized is remembered between calls and the module in the chain
    // outlives the test that registered it.
    static AFX_EXTENSION_MODULE module;
    if (module.bInitialized) return;
    AfxInitExtensionModule(module, &kTestResources);
    new CDynLinkLibrary(module);
}

// The pointer to CreateObject is what makes the class creatable by name. The record of
// CTestAbstract has null in its place.
const CRuntimeClass CTestCreatable::classCTestCreatable = {"CTestCreatable", sizeof(CCmdTarget),
                                                           0xFFFF, &CTestCreatable::CreateObject,
                                                           &CCmdTarget::classCCmdTarget};
// The caller owns the new object.
CObject* CTestCreatable::CreateObject() { return new CTestCreatable; }
const CRuntimeClass* CTestCreatable::_GetBaseClass() { return &CCmdTarget::classCCmdTarget; }
// Without this override an object would report its base's record, and IsKindOf would deny that it
// is a CTestCreatable.
const CRuntimeClass* CTestCreatable::GetRuntimeClass() const { return &classCTestCreatable; }

const CRuntimeClass CTestAbstract::classCTestAbstract = {
    "CTestAbstract", sizeof(CTestAbstract), 0xFFFF, nullptr, &CCmdTarget::classCCmdTarget};
const CRuntimeClass* CTestAbstract::GetRuntimeClass() const { return &classCTestAbstract; }

// The search for a command stops at the closing entry of zeros, so new entries go before it. The
// three radio buttons share one handler, so events shows that one was clicked but not which. Help
// goes straight to CWnd's handler.
const AFX_MSGMAP_ENTRY TestDialog::_messageEntries[] = {
    {kApplyButton, AfxHandler(&TestDialog::OnApply)},
    {kRunButton, AfxHandler(&TestDialog::OnRun)},
    {kHelpButton, AfxHandler(&CWnd::OnHelp)},
    {kFlagCheck, AfxHandler(&TestDialog::OnFlag)},
    {kRadioA, AfxHandler(&TestDialog::OnRadio)},
    {kRadioB, AfxHandler(&TestDialog::OnRadio)},
    {kRadioC, AfxHandler(&TestDialog::OnRadio)},
    {kCutCommand, AfxHandler(&TestDialog::OnCut)},
    {0, nullptr}};
// A command without an entry above is looked for next in CDialog's map, which the function named
// here supplies.
const AFX_MSGMAP TestDialog::messageMap = {&TestDialog::_GetBaseMessageMap,
                                           TestDialog::_messageEntries};
const AFX_MSGMAP* TestDialog::_GetBaseMessageMap() { return &CDialog::messageMap; }
const AFX_MSGMAP* TestDialog::GetMessageMap() const { return &messageMap; }

// One line serves both directions: pDX decides whether the text goes from name to the control or
// back.
void TestDialog::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kNameEdit, name); }

// The event is recorded before the decision, so a refused cancel shows too. Not calling the base
// is what keeps the dialog open.
void TestDialog::OnCancel() {
    events.push_back("cancel");
    if (!refuseCancel) CDialog::OnCancel();
}

void TestDialog::OnRun() {
    events.push_back("run");
    if (!menuOnRun) return;
    CMenu menu;
    if (menu.LoadMenu(kTestMenuId)) {
        // The dialog is passed as the owner, so that a chosen item's command comes to its message
        // map.
        menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 50, 60, this);
    }
    // Recorded even when the menu could not be loaded. Whatever the handlers record while the
    // pop-up is open stands between "run" and this entry.
    events.push_back("menu returned");
    menu.DestroyMenu();
}
