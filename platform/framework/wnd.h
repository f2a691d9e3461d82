#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/afx_types.h"
#include "platform/framework/cmd_target.h"

class CWnd;

// What kind of control a window is; decides which peer a toolkit gives it.
enum class WindowKind { Dialog, Edit, ComboBox, PushButton, RadioButton, CheckBox, GroupBox, Label, Custom };

// Style bits of windows, as dialog templates give them (the platform's values).
namespace WindowStyle {
inline constexpr unsigned long TabStop = 0x00010000;
inline constexpr unsigned long Group = 0x00020000;
inline constexpr unsigned long HScroll = 0x00100000;
inline constexpr unsigned long VScroll = 0x00200000;
inline constexpr unsigned long Disabled = 0x08000000;
inline constexpr unsigned long Visible = 0x10000000;
inline constexpr unsigned long Border = 0x00800000;
inline constexpr unsigned long Caption = 0x00C00000;
inline constexpr unsigned long SysMenu = 0x00080000;
inline constexpr unsigned long Popup = 0x80000000;
// Control-specific bits.
inline constexpr unsigned long EditAutoHScroll = 0x0080;
inline constexpr unsigned long ButtonDefPush = 0x0001;
inline constexpr unsigned long ButtonAutoRadio = 0x0009;
inline constexpr unsigned long ComboDropDown = 0x0002;
inline constexpr unsigned long ComboSort = 0x0100;
}  // namespace WindowStyle

// Which part of a window's state changed, so that a peer updates only that part.
enum class WindowChange { Text, Enabled, Check, Items, Geometry, Visibility, ScrollBars };

// The on-screen presence of one window, owned by the toolkit. The window tells its peer
// about every change that dialog code makes; changes that come from the user (the
// user... entry points) are not echoed back.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;
    virtual void WindowChanged(CWnd& window, WindowChange change) = 0;
};
