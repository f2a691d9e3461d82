#pragma once

#include <QFont>

#include <string>

#include "platform/framework/wnd.h"

// The dialog base units of a font, for the framework's conversion of dialog units into
// pixels (SetDialogBaseUnits): horizontally the font's average character width (the
// width of the 52 ASCII letters divided by 52, rounded), vertically its character
// height. One horizontal dialog unit is then a quarter of the first, one vertical unit an
// eighth of the second.
DialogBaseUnits dialogBaseUnitsOf(const QFont& font);

// The font a dialog template names, as it can be had on this desktop: the named face
// when it is installed, otherwise the desktop's user-interface font, at `pointSize`.
QFont dialogFont(const std::string& faceName, int pointSize);
