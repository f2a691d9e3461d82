#pragma once

class QKeyEvent;

// The platform's virtual-key code and accelerator modifiers (FSHIFT, FCONTROL, FALT) of
// a Qt key press. Answers false for keys that have no virtual-key code here (only
// letters, digits, F1 to F12, and Space, Tab, Backspace, Enter, Esc, Insert, Delete
// have one): those never match an accelerator.
bool virtualKeyOf(const QKeyEvent& event, unsigned short& virtualKey, unsigned char& modifiers);
