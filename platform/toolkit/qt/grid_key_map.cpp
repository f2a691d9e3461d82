#include "platform/toolkit/qt/grid_key_map.h"

#include <QKeyEvent>

#include "platform/framework/afx_types.h"

namespace {

unsigned virtualKeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Menu:
            return VK_APPS;
        case Qt::Key_F10:
            return VK_F10;
        case Qt::Key_A:
            return 'A';
        default:
            return 0;
    }
}

}  // namespace

bool gridKeyOf(const QKeyEvent& event, unsigned& key, unsigned& keyFlags) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return false;
    key = virtualKeyOf(event.key());
    if (key == 0) return false;
    keyFlags = 0;
    if (modifiers & Qt::ShiftModifier) keyFlags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) keyFlags |= MK_CONTROL;
    // A plain "a" is typing, which opens the cell's editor.
    if (key == 'A' && !(keyFlags & MK_CONTROL)) return false;
    return true;
}
