#pragma once

#include <string>

// Whether a QApplication can open a display here, decided before one is created (a
// QApplication without a display aborts the process). True when QT_QPA_PLATFORM names a
// platform other than X (such as offscreen), when the X server that DISPLAY names
// accepts a connection, or when WAYLAND_DISPLAY is set and no platform is named.
// Otherwise false, and `reason` (when given) holds one line for the user: DISPLAY unset,
// or naming a server that does not answer.
bool canOpenDisplay(std::string* reason = nullptr);
