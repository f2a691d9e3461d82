#include "platform/toolkit/qt/grid_key_map.h"

#include <QKeyEvent>

#include "platform/framework/accelerator.h"
#include "platform/framework/afx_types.h"
#include "platform/toolkit/qt/key_codes.h"

bool gridKeyOf(const QKeyEvent& event, unsigned& key, unsigned& keyFlags) {
    unsigned short virtualKey = 0;
    unsigned char modifiers = 0;
    if (!virtualKeyOf(event, virtualKey, modifiers)) return false;
    // Alt with a key is the dialog's (mnemonics); so are Tab and Esc.
    if ((modifiers & FALT) || virtualKey == VK_TAB || virtualKey == VK_ESCAPE) return false;
    key = virtualKey;
    keyFlags = 0;
    if (modifiers & FSHIFT) keyFlags |= MK_SHIFT;
    if (modifiers & FCONTROL) keyFlags |= MK_CONTROL;
    // A plain letter, digit or blank is typing, which opens the cell's editor; the grid
    // takes Space only for a check box (it answers false otherwise).
    const bool character = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    return !character || (keyFlags & MK_CONTROL) != 0;
}
