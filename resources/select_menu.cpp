#include <array>

#include "resources/module_resources.h"
#include "resources/resource_ids.h"

namespace {

// Menu 131: one pop-up, "Select", the grid's context menu.
constexpr std::array kSelectItems = {
    MenuItemTemplate{ID_SELECT, "Select"},
    MenuItemTemplate{ID_DESELECT, "Deselect"},
};
constexpr std::array kSelectPopups = {PopupMenuTemplate{"Select", kSelectItems}};
constexpr std::array kMenus = {MenuTemplate{IDR_SELECT_MENU, kSelectPopups}};

}  // namespace

std::span<const MenuTemplate> ModuleMenus() { return kMenus; }
