#pragma once

#include <memory>

class CWnd;
class ControlPeer;
class DialogWindow;

// The peer that shows `window` (a child of the dialog shown by `dialog`), chosen by the
// window's kind: edit box, combo box, push button, radio button, check box, group box,
// label, list box, and the custom control of class "GXWND" that a CGXGridWnd subclassed.
// Any other custom control becomes an empty frame. The peer is not attached yet.
std::unique_ptr<ControlPeer> createControlPeer(CWnd& window, DialogWindow& dialog);
