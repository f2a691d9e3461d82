#pragma once

class QKeyEvent;

// The platform's virtual-key code and accelerator modifiers (FSHIFT, FCONTROL, FALT) of
// a Qt key press. Answers false for keys that have no virtual-key code here (only
// letters, digits, F1 to F12, Space, Tab, Backspace, Enter, Esc, Insert, Delete, the
// arrows, Home, End, Page Up, Page Down and the Menu key have one): those never match an
// accelerator, and the grid does not handle them.
bool virtualKeyOf(const QKeyEvent& event, unsigned short& virtualKey, unsigned char& modifiers);
