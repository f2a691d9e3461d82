#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/afx_types.h"

class CWnd;

inline constexpr unsigned MF_BYCOMMAND = 0x0000;
inline constexpr unsigned MF_BYPOSITION = 0x0400;
inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned TPM_LEFTALIGN = 0x0000;
inline constexpr unsigned TPM_RIGHTBUTTON = 0x0002;

// A menu: a list of items, each a command (id, text, enabled) or a pop-up with its own
// items. Loaded from a menu resource of the module chain.
class CMenu {
  public:
    struct Item {
        unsigned id = 0;  // 0 for a pop-up
        std::string text;
        bool enabled = true;
        std::unique_ptr<CMenu> popup;
    };

    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Loads menu resource `id`: one item per pop-up, each holding its commands. Answers
    // false (and holds nothing) when no module has that menu.
    bool LoadMenu(unsigned id);
    // The pop-up at position `pos`, owned by this menu; null when there is none.
    CMenu* GetSubMenu(int pos) const;
    // Enables or greys the command item `id` (MF_BYCOMMAND) or the item at position `id`
    // (MF_BYPOSITION), searching pop-ups too. Answers the previous state (MF_ENABLED or
    // MF_GRAYED), or 0xFFFFFFFF when there is no such item.
    unsigned EnableMenuItem(unsigned id, unsigned flags);
    // Gives the command item `position` (a command id with MF_BYCOMMAND, an index with
    // MF_BYPOSITION; pop-ups are searched too) the id `newId` and the text `newText`,
    // enabled unless `flags` holds MF_GRAYED or MF_DISABLED. False when there is no such
    // item.
    bool ModifyMenu(unsigned position, unsigned flags, unsigned newId, std::string_view newText);
    // Shows the menu as a pop-up at (x, y) in screen coordinates, through the toolkit.
    // A chosen command is posted to `pWnd` and handled after the current notification
    // returned. Answers false without a toolkit or a window.
    bool TrackPopupMenu(unsigned flags, int x, int y, CWnd* pWnd);
    // Empties the menu. Answers true.
    bool DestroyMenu();

    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<Item>& GetItems() const { return m_items; }
    // Appends a command item (used by LoadMenu and by tests).
    void AppendItem(unsigned id, std::string text, bool enabled = true);

  private:
    Item* FindItem(unsigned id, unsigned flags);
    std::vector<Item> m_items;
};
