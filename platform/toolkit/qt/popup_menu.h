#pragma once

#include <QPoint>

class CMenu;
class QWidget;

// Shows `menu` as a pop-up menu with its top-left corner at `screenPoint`, over `parent`
// (may be null), and waits until the user chooses or dismisses it. Greyed items show
// grey and cannot be chosen; pop-up items become sub-menus. Answers the chosen command
// id, or 0.
unsigned runPopupMenu(const CMenu& menu, const QPoint& screenPoint, QWidget* parent);
