#include <array>

#include "resources/module_resources.h"
#include "resources/resource_ids.h"

namespace {

// Menu 131: one pop-up, "Select", the grid's context menu. The grid names the change
// that Undo and Redo would take back or make again before it shows the menu.
constexpr std::array kSelectItems = {
    MenuItemTemplate{ID_SELECT, "Select"},        MenuItemTemplate{ID_DESELECT, "Deselect"},
    MenuItemTemplate{kMenuSeparator, ""},         MenuItemTemplate{ID_EDIT_UNDO, "Undo", true},
    MenuItemTemplate{ID_EDIT_REDO, "Redo", true}, MenuItemTemplate{ID_SHOW_CHANGES, "Show changes"},
};
constexpr std::array kSelectPopups = {PopupMenuTemplate{"Select", kSelectItems}};
constexpr std::array kMenus = {MenuTemplate{IDR_SELECT_MENU, kSelectPopups}};

}  // namespace

std::span<const MenuTemplate> ModuleMenus() { return kMenus; }
