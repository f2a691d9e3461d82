/*
 * Defines the layout of the older file dialog as compile-time constants and hands out a reference
 * to it. The template holds only a view of the control table, so both need static storage for the
 * returned reference to stay usable.
 */
#include "platform/framework/old_file_dialog_template.h"

#include <array>

#include "platform/framework/file_dialog.h"

namespace {

using namespace WindowStyle;

constexpr unsigned long kChild = Visible | TabStop;

// Rectangles are x, y, width and height in dialog units. As in Windows templates, a combo box's
// height includes its dropped list, which is why cmb2 may end at 114 + 68 = 182 in a client area
// only 134 high.
constexpr std::array kControls = {
    ControlTemplate{stc3, WindowKind::Label, "", "File &Name:", Visible, {6, 6, 76, 9}},
    ControlTemplate{
        edt1, WindowKind::Edit, "", "", kChild | Border | EditAutoHScroll, {6, 16, 90, 12}},
    ControlTemplate{lst1, WindowKind::ListBox, "", "", kChild | Border | VScroll, {6, 32, 90, 68}},
    ControlTemplate{-1, WindowKind::Label, "", "&Directories:", Visible, {110, 6, 92, 9}},
    ControlTemplate{stc1, WindowKind::Label, "", "", Visible, {110, 18, 92, 9}},
    ControlTemplate{
        lst2, WindowKind::ListBox, "", "", kChild | Border | VScroll, {110, 32, 92, 68}},
    ControlTemplate{stc2, WindowKind::Label, "", "List Files of &Type:", Visible, {6, 104, 90, 9}},
    ControlTemplate{cmb1, WindowKind::ComboBox, "", "", kChild | VScroll, {6, 114, 90, 36}},
    ControlTemplate{stc4, WindowKind::Label, "", "Dri&ves:", Visible, {110, 104, 92, 9}},
    ControlTemplate{cmb2, WindowKind::ComboBox, "", "", kChild | VScroll, {110, 114, 92, 68}},
    ControlTemplate{
        IDOK, WindowKind::PushButton, "", "OK", kChild | ButtonDefPush, {208, 6, 50, 14}},
    ControlTemplate{IDCANCEL, WindowKind::PushButton, "", "Cancel", kChild, {208, 24, 50, 14}},
    ControlTemplate{pshHelp, WindowKind::PushButton, "", "&Help", TabStop, {208, 46, 50, 14}},
    ControlTemplate{psh14, WindowKind::PushButton, "", "Net&work...", TabStop, {208, 68, 50, 14}},
};

// The client area is 264 by 134 units; the buttons end at 208 + 50 = 258, which leaves the same
// margin of 6 as on the left.
constexpr DialogTemplate kTemplate{IDD_OLD_FILE_DIALOG,
                                   "Open",
                                   "MS Sans Serif",
                                   8,
                                   Popup | Caption | SysMenu,
                                   264,
                                   134,
                                   kControls};

}  // namespace

const DialogTemplate& OldFileDialogTemplate() { return kTemplate; }
