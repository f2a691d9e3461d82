#pragma once

class QKeyEvent;

// The grid's virtual-key code (VK_...) and key flags (MK_SHIFT, MK_CONTROL) of a Qt key
// press that the grid may handle (CGXGridWnd::userKeyDown answers whether it did):
// arrows, Home/End, Page Up/Down, Enter, Space, Delete, the Menu key, function keys and
// Ctrl with a letter. False for typing (a plain letter or digit), Tab, Esc and any key
// with Alt, which belong to the cell editor or the dialog.
bool gridKeyOf(const QKeyEvent& event, unsigned& key, unsigned& keyFlags);
