/*
 * Describes two dialogs as constant tables that nothing has to build at run time. Each control's
 * id, window kind, caption, style and rectangle sits in an array for its dialog, and the combo
 * boxes also name a list of their items. kDialogs joins those arrays with each dialog's title,
 * font, style and size, and ModuleDialogTemplates hands the result out as a span. The order inside
 * a control array is behaviour as well as layout: moving an element changes the tab order and can
 * split a radio group.
 */
#include <array>
#include <string_view>

#include "platform/framework/afx_types.h"
#include "resources/module_resources.h"
#include "resources/resource_ids.h"

namespace {

using namespace WindowStyle;

// The base style of controls that the user can reach with Tab. Labels and group boxes take plain
// Visible instead, so the keyboard passes over them.
constexpr unsigned long kControl = Visible | TabStop;
// ComboSort makes the list box order its strings itself, so an item's index in the running control
// follows the sorted order, not the array. VScroll lets the list scroll when its items don't fit
// the dropped height, which for a combo box is the height in its rectangle: 69 for the owners, 44
// for the transfer choices.
constexpr unsigned long kComboStyle = kControl | ComboDropDown | ComboSort | VScroll;

// Already in alphabetical order, so sorting leaves these where they stand; an item added out of
// order would show at another index than its place here. The size is written out: a sixth item
// without a new count does not compile, and a count too high leaves empty items.
constexpr std::array<std::string_view, 5> kOwnerItems = {"All", "Comp", "Function", "Net", "Pin"};
// Also in sorted order and with a fixed count, as for kOwnerItems.
constexpr std::array<std::string_view, 3> kTransferItems = {"All", "Non-Transfer", "Transfer"};

// Template 181, "Property Flow Setup", in tab order.
constexpr std::array kSetupControls = {
    ControlTemplate{IDC_NAME_FILTER,
                    WindowKind::Edit,
                    "",
                    "",
                    kControl | Border | EditAutoHScroll,
                    {43, 25, 76, 14}},
    ControlTemplate{IDC_OWNER_FILTER,
                    WindowKind::ComboBox,
                    "",
                    "",
                    kComboStyle,
                    {157, 27, 48, 69},
                    kOwnerItems},
    ControlTemplate{IDC_TRANSFER_FILTER,
                    WindowKind::ComboBox,
                    "",
                    "",
                    kComboStyle,
                    {251, 27, 48, 44},
                    kTransferItems},
    ControlTemplate{IDC_APPLY,
                    WindowKind::PushButton,
                    "",
                    "Apply",
                    kControl | ButtonDefPush,
                    {308, 25, 26, 14}},
    // The grid is a tab stop between the filter and the buttons below it, so that the
    // table can be reached and worked from the keyboard.
    ControlTemplate{IDC_PROPERTY_GRID,
                    WindowKind::Custom,
                    kGridWindowClass,
                    "Property Flow",
                    kControl | Border | HScroll | VScroll,
                    {15, 48, 324, 172}},
    ControlTemplate{IDC_ADD, WindowKind::PushButton, "", "&Add", kControl, {15, 226, 51, 14}},
    ControlTemplate{
        IDC_DELETE, WindowKind::PushButton, "", "&Delete", kControl, {151, 226, 51, 14}},
    ControlTemplate{
        IDC_IMPORT, WindowKind::PushButton, "", "&Import...", kControl, {287, 225, 51, 14}},
    ControlTemplate{IDC_SETUP_OK, WindowKind::PushButton, "", "&OK", kControl, {15, 252, 51, 14}},
    ControlTemplate{
        IDC_SETUP_CANCEL, WindowKind::PushButton, "", "&Cancel", kControl, {151, 252, 51, 14}},
    ControlTemplate{
        IDC_SETUP_HELP, WindowKind::PushButton, "", "&Help", kControl, {287, 252, 51, 14}},
    ControlTemplate{
        IDC_PROPERTIES_GROUP, WindowKind::GroupBox, "", "Properties", Visible, {7, 6, 340, 238}},
    ControlTemplate{
        IDC_FILTER_GROUP, WindowKind::GroupBox, "", "Filter", Visible, {15, 17, 322, 26}},
    ControlTemplate{IDC_STATIC, WindowKind::Label, "", "Name:", Visible, {20, 31, 22, 8}},
    ControlTemplate{IDC_STATIC, WindowKind::Label, "", "Owner:", Visible, {132, 31, 24, 8}},
    ControlTemplate{IDC_STATIC, WindowKind::Label, "", "Transfer:", Visible, {221, 31, 29, 8}},
};

// Template 129, "Import From", in tab order. The two radio buttons form one automatic
// group: it starts at the first and ends before the next control that starts a group.
constexpr std::array kImportControls = {
    ControlTemplate{IDOK,
                    WindowKind::PushButton,
                    "",
                    "&OK",
                    kControl | Group | ButtonDefPush,
                    {59, 56, 53, 14}},
    ControlTemplate{IDCANCEL, WindowKind::PushButton, "", "&Cancel", kControl, {119, 56, 53, 14}},
    ControlTemplate{IDC_ZODID_FILE_RADIO,
                    WindowKind::RadioButton,
                    "",
                    "Zodid File:",
                    kControl | Group | ButtonAutoRadio,
                    {6, 11, 44, 10}},
    ControlTemplate{IDC_PACKAGED_DIRECTORY_RADIO,
                    WindowKind::RadioButton,
                    "",
                    "Packaged Directory:",
                    kControl | ButtonAutoRadio,
                    {6, 34, 81, 10}},
    ControlTemplate{IDC_ZODID_FILE_PATH,
                    WindowKind::Edit,
                    "",
                    "",
                    kControl | Group | Border | EditAutoHScroll,
                    {87, 7, 176, 14}},
    ControlTemplate{IDC_PACKAGED_DIRECTORY_PATH,
                    WindowKind::Edit,
                    "",
                    "",
                    kControl | Border | EditAutoHScroll,
                    {87, 30, 176, 14}},
    ControlTemplate{
        IDC_BROWSE_ZODID_FILE, WindowKind::PushButton, "", "...", kControl, {272, 7, 18, 14}},
    ControlTemplate{IDC_BROWSE_PACKAGED_DIRECTORY,
                    WindowKind::PushButton,
                    "",
                    "...",
                    kControl,
                    {272, 30, 18, 14}},
    ControlTemplate{
        IDC_IMPORT_HELP, WindowKind::PushButton, "", "&Help", kControl, {237, 54, 53, 14}},
};

// Shared by both dialogs. The modal frame has no sizing border, so the user can't resize the
// window away from the fixed control rectangles.
constexpr unsigned long kDialogStyle = Popup | Caption | SysMenu | DialogModalFrame;

// Sizes and rectangles are in dialog units, which scale with the font named here, so another font
// or point size resizes the whole layout. The size must enclose the controls: in Import From the
// rightmost ends at 272 + 18 = 290 of 297 and the lowest at 56 + 14 = 70 of 77, a margin of 7 both
// ways.
constexpr std::array kDialogs = {
    DialogTemplate{IDD_PROPERTY_FLOW_SETUP, "Property Flow Setup", "MS Sans Serif", 8, kDialogStyle,
                   364, 276, kSetupControls},
    DialogTemplate{IDD_IMPORT_FROM, "Import From", "MS Sans Serif", 8, kDialogStyle, 297, 77,
                   kImportControls},
};

}  // namespace

// The span refers to kDialogs without copying it; the array has static storage, so callers may
// keep the span.
std::span<const DialogTemplate> ModuleDialogTemplates() { return kDialogs; }
