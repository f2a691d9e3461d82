#pragma once

#include <string>

// Whether a QApplication can open a display here, decided before one is created (a
// QApplication without a display aborts the process). True when QT_QPA_PLATFORM names a
// platform (such as offscreen) or when DISPLAY or WAYLAND_DISPLAY is set. Otherwise
// false, and `reason` (when given) holds one line for the user.
bool canOpenDisplay(std::string* reason = nullptr);
