#pragma once

class QKeyEvent;

// The grid's virtual-key code (VK_...) and key flags (MK_SHIFT, MK_CONTROL) of a Qt key
// press, for the keys that the grid itself handles: arrows, Home/End, Page Up/Down,
// Enter, Space, Delete, the Menu key, F10 and Ctrl+A. False for every other key (and for
// any key with Alt, which belongs to the dialog's mnemonics).
bool gridKeyOf(const QKeyEvent& event, unsigned& key, unsigned& keyFlags);
