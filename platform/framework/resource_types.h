#pragma once

#include <span>
#include <string_view>

#include "platform/framework/afx_types.h"
#include "platform/framework/wnd.h"

struct CRuntimeClass;

// Resources are plain constant data, defined by a module and found by id through the
// module chain (module.h). They are read-only and live as long as the module is loaded.

// One child window of a dialog template. `id` is -1 for an unnumbered control (a label).
struct ControlTemplate {
    int id;
    WindowKind kind;
    std::string_view windowClass;  // the window class of a Custom control, e.g. "GXWND"
    std::string_view text;
    unsigned long style;  // WindowStyle bits; without Visible the control starts hidden
    DialogUnitRect rect;
    std::span<const std::string_view> items = {};  // initial items of a combo box, in order
};

// A dialog template: the dialog's own state and its controls in template (tab) order.
struct DialogTemplate {
    unsigned id;
    std::string_view caption;
    std::string_view fontName;
    int fontSize;
    unsigned long style;
    int cx;  // client size in dialog units
    int cy;
    std::span<const ControlTemplate> controls;
};

// The id of a separator line in a pop-up menu (an item with no text).
inline constexpr unsigned kMenuSeparator = 0;

// One command item of a pop-up menu, or a separator (id kMenuSeparator, no text).
struct MenuItemTemplate {
    unsigned id;
    std::string_view text;
    bool grayed = false;
};

// One pop-up of a menu resource, with its command items.
struct PopupMenuTemplate {
    std::string_view text;
    std::span<const MenuItemTemplate> items;
};

// A menu resource: a bar of pop-ups (a context menu is the first of them).
struct MenuTemplate {
    unsigned id;
    std::span<const PopupMenuTemplate> popups;
};

// One key of an accelerator table, in the platform's form: `fVirt` holds FVIRTKEY and
// the modifiers the key needs (accelerator.h), `key` the virtual-key code, `cmd` the
// command that the key sends.
struct ACCEL {
    unsigned char fVirt;
    unsigned short key;
    unsigned short cmd;
};

// An accelerator-table resource: keys that a window's modal loop turns into commands.
struct AcceleratorTemplate {
    unsigned id;
    std::span<const ACCEL> keys;
};

// What one module brings into the chain: its resources and its run-time classes. The
// module's "instance handle" points to one of these.
struct ModuleResources {
    std::string_view name;
    std::span<const DialogTemplate> dialogs;
    std::span<const MenuTemplate> menus;
    std::span<const CRuntimeClass* const> classes;
    std::span<const AcceleratorTemplate> accelerators = {};
};

using HINSTANCE = const ModuleResources*;
