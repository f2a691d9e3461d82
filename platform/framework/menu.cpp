/*
 * Keeps a menu as a list of items, where an item with a popup holds a nested CMenu. Menus are
 * filled from templates or item by item, and changes go through FindItem, which looks items up by
 * position or command. A choice made in a tracked popup reaches the window as a posted command.
 */
#include "platform/framework/menu.h"

#include "platform/framework/live_windows.h"
#include "platform/framework/module.h"
#include "platform/framework/wnd.h"
#include "platform/toolkit/toolkit.h"

namespace {

constexpr unsigned kNoSuchItem = 0xFFFFFFFF;

}  // namespace

bool CMenu::LoadMenu(unsigned id) {
    // Cleared before the lookup, so an unknown id leaves the menu empty.
    m_items.clear();
    const MenuTemplate* menuTemplate = AfxFindMenuTemplate(id);
    if (menuTemplate == nullptr) return false;
    for (const PopupMenuTemplate& popupTemplate : menuTemplate->popups) {
        Item popupItem;
        popupItem.text = std::string(popupTemplate.text);
        popupItem.popup = std::make_unique<CMenu>();
        for (const MenuItemTemplate& item : popupTemplate.items) {
            popupItem.popup->AppendItem(item.id, std::string(item.text), !item.grayed);
        }
        m_items.push_back(std::move(popupItem));
    }
    return true;
}

CMenu* CMenu::GetSubMenu(int pos) const {
    if (pos < 0 || pos >= GetMenuItemCount()) return nullptr;
    // Null for an item without a popup. The menu keeps ownership, so the pointer must not be used
    // after LoadMenu or DestroyMenu.
    return m_items[static_cast<std::size_t>(pos)].popup.get();
}

void CMenu::AppendItem(unsigned id, std::string text, bool enabled) {
    Item item;
    item.id = id;
    item.text = std::move(text);
    item.enabled = enabled;
    m_items.push_back(std::move(item));
}

CMenu::Item* CMenu::FindItem(unsigned id, unsigned flags) {
    if ((flags & MF_BYPOSITION) != 0) {
        // A position counts in this menu only; submenus are not entered.
        return id < m_items.size() ? &m_items[id] : nullptr;
    }
    // Commands are searched depth first and the first match wins. An item with a popup never
    // matches by its own id.
    for (Item& item : m_items) {
        if (item.popup) {
            if (Item* found = item.popup->FindItem(id, flags)) return found;
        } else if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

unsigned CMenu::EnableMenuItem(unsigned id, unsigned flags) {
    Item* item = FindItem(id, flags);
    if (item == nullptr) return kNoSuchItem;
    const unsigned previous = item->enabled ? MF_ENABLED : MF_GRAYED;
    item->enabled = (flags & (MF_GRAYED | MF_DISABLED)) == 0;
    return previous;
}

bool CMenu::ModifyMenu(unsigned position, unsigned flags, unsigned newId,
                       std::string_view newText) {
    Item* item = FindItem(position, flags);
    if (item == nullptr || item->popup) return false;
    item->id = newId;
    item->text = std::string(newText);
    // The state is replaced along with the id and text: without MF_GRAYED or MF_DISABLED in flags,
    // a grayed item becomes enabled.
    item->enabled = (flags & (MF_GRAYED | MF_DISABLED)) == 0;
    return true;
}

bool CMenu::TrackPopupMenu(unsigned, int x, int y, CWnd* pWnd) {
    Toolkit* toolkit = GetToolkit();
    if (toolkit == nullptr || pWnd == nullptr) return false;
    const unsigned command = toolkit->TrackPopupMenu(*this, CPoint{x, y}, pWnd);
    if (command == 0) return true;
    // Only an enabled command of this menu can be chosen, whatever a toolkit answers.
    const Item* item = FindItem(command, MF_BYCOMMAND);
    if (item == nullptr || !item->enabled) return true;
    // The lambda captures the window and command but not the menu, so the menu may be gone when it
    // runs.
    toolkit->Post([pWnd, command] {
        if (IsLiveWindow(pWnd)) pWnd->OnCmdMsg(command);
    });
    return true;
}

bool CMenu::DestroyMenu() {
    m_items.clear();
    return true;
}
