// The grid's Select/Deselect context menu; the dialog handles the chosen command.

#include <string>

#include "platform/framework/menu.h"
#include "resources/resource_ids.h"
#include "setup_dialog/property_flow_grid.h"
#include "setup_dialog/property_flow_setup_dialog.h"

// Sets the items' state just before the menu is shown. Select and Deselect need a current cell,
// while Undo and Redo depend on the dialog's history and keep their loaded state when there is no
// dialog.
void PropertyFlowGrid::enableContextMenuItems(CMenu* menu) {
    ROWCOL row = 0;
    ROWCOL col = 0;
    const unsigned state = GetCurrentCell(row, col) ? MF_ENABLED : MF_GRAYED;
    menu->EnableMenuItem(ID_SELECT, MF_BYCOMMAND | state);
    menu->EnableMenuItem(ID_DESELECT, MF_BYCOMMAND | state);
    const PropertyFlowSetupDialog* owner = dialog();
    if (owner == nullptr) return;
    const ChangeHistory& history = owner->history;
    // The id is passed twice: first to find the item, then as the id of its replacement. A newest
    // change named "Drafton box" makes the text "Undo Drafton box".
    menu->ModifyMenu(ID_EDIT_UNDO, MF_BYCOMMAND | (history.canUndo() ? MF_ENABLED : MF_GRAYED),
                     ID_EDIT_UNDO,
                     history.canUndo() ? "Undo " + history.undoName() : std::string("Undo"));
    menu->ModifyMenu(ID_EDIT_REDO, MF_BYCOMMAND | (history.canRedo() ? MF_ENABLED : MF_GRAYED),
                     ID_EDIT_REDO,
                     history.canRedo() ? "Redo " + history.redoName() : std::string("Redo"));
}

bool PropertyFlowGrid::OnCellRightClick(ROWCOL row, ROWCOL col, unsigned keyFlags, CPoint point) {
    // ClientToScreen overwrites its argument, and the base class call below still needs the client
    // position.
    CPoint screenPoint = point;
    ClientToScreen(&screenPoint);
    CMenu menu;
    // Row 0 gets no menu, but the click still reaches the base class.
    if (row != 0 && menu.LoadMenu(IDR_SELECT_MENU)) {
        CMenu* popup = menu.GetSubMenu(0);
        PropertyFlowSetupDialog* owner = dialog();
        if (popup != nullptr && owner != nullptr) {
            enableContextMenuItems(popup);
            // The chosen command is posted to the dialog and runs after this returns.
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y,
                                  owner);
        }
    }
    const bool result = CGXGridWnd::OnCellRightClick(row, col, keyFlags, point);
    menu.DestroyMenu();
    return result;
}
