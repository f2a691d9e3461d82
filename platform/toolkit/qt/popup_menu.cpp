/*
 * Copies a framework menu into a temporary QMenu, recursing through its pop-ups, then runs it and
 * reads the chosen command id back from the action's data.
 */
#include "platform/toolkit/qt/popup_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/framework/menu.h"
#include "platform/toolkit/qt/byte_text.h"

namespace {

void fillMenu(QMenu& target, const CMenu& source) {
    for (const CMenu::Item& item : source.GetItems()) {
        const QString text = bytesToDisplayText(item.text);
        // Tested before the separator case, so that a pop-up with id 0 and no text still becomes a
        // sub-menu.
        if (item.popup) {
            QMenu* sub = target.addMenu(text);
            sub->setEnabled(item.enabled);
            fillMenu(*sub, *item.popup);
        } else if (item.id == 0 && item.text.empty()) {
            target.addSeparator();
        } else {
            QAction* action = target.addAction(text);
            action->setData(item.id);
            action->setEnabled(item.enabled);
        }
    }
}

}  // namespace

unsigned runPopupMenu(const CMenu& menu, const QPoint& screenPoint, QWidget* parent) {
    QMenu popup(parent);
    fillMenu(popup, menu);
    const QAction* chosen = popup.exec(screenPoint);
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}
