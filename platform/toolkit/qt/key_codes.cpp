/*
 * Translates a Qt key press into the code and modifier bits that accelerators use. The lookup runs
 * in stages, each passing on what it does not know: ranges converted by arithmetic, then single
 * editing keys, then the navigation keys, whose default case is the final refusal. A refused key
 * leaves both of the caller's outputs unwritten, so they mean something only after a true answer.
 */
#include "platform/toolkit/qt/key_codes.h"

#include <QKeyEvent>

#include "platform/framework/accelerator.h"

namespace {

// The keys that move about a grid, and the Menu key.
bool navigationKeyCode(int key, unsigned short& code) {
    switch (key) {
        case Qt::Key_Up:
            code = VK_UP;
            return true;
        case Qt::Key_Down:
            code = VK_DOWN;
            return true;
        case Qt::Key_Left:
            code = VK_LEFT;
            return true;
        case Qt::Key_Right:
            code = VK_RIGHT;
            return true;
        case Qt::Key_Home:
            code = VK_HOME;
            return true;
        case Qt::Key_End:
            code = VK_END;
            return true;
        case Qt::Key_PageUp:
            code = VK_PRIOR;
            return true;
        case Qt::Key_PageDown:
            code = VK_NEXT;
            return true;
        case Qt::Key_Menu:
            code = VK_APPS;
            return true;
        default:
            return false;
    }
}

bool virtualKeyCode(int key, unsigned short& code) {
    // Letters and digits have the same codes in both.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        code = static_cast<unsigned short>(key);
        return true;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // Both sets number the function keys consecutively, so the offset carries over: Key_F5
        // lies 4 past Key_F1 and gives VK_F1 + 4, which is VK_F5.
        code = static_cast<unsigned short>(VK_F1 + (key - Qt::Key_F1));
        return true;
    }
    switch (key) {
        case Qt::Key_Space:
            code = static_cast<unsigned short>(VK_SPACE);
            return true;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; here it shares Tab's code, and the Shift shows
        // only in the modifiers.
        case Qt::Key_Backtab:
            code = static_cast<unsigned short>(VK_TAB);
            return true;
        case Qt::Key_Backspace:
            code = static_cast<unsigned short>(VK_BACK);
            return true;
        case Qt::Key_Return:
        // Key_Enter is the keypad's key; both answer as one.
        case Qt::Key_Enter:
            code = static_cast<unsigned short>(VK_RETURN);
            return true;
        case Qt::Key_Escape:
            code = static_cast<unsigned short>(VK_ESCAPE);
            return true;
        case Qt::Key_Insert:
            code = static_cast<unsigned short>(VK_INSERT);
            return true;
        case Qt::Key_Delete:
            code = static_cast<unsigned short>(VK_DELETE);
            return true;
        default:
            return navigationKeyCode(key, code);
    }
}

}  // namespace

bool virtualKeyOf(const QKeyEvent& event, unsigned short& virtualKey, unsigned char& modifiers) {
    if (!virtualKeyCode(event.key(), virtualKey)) return false;
    // Cleared first because the bits are or-ed in: Ctrl+Shift+A gives the code of A with FSHIFT |
    // FCONTROL. Other modifiers, such as the keypad's, are dropped.
    modifiers = 0;
    const Qt::KeyboardModifiers held = event.modifiers();
    if (held & Qt::ShiftModifier) modifiers |= FSHIFT;
    if (held & Qt::ControlModifier) modifiers |= FCONTROL;
    if (held & Qt::AltModifier) modifiers |= FALT;
    return true;
}
