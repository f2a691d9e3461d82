#include "platform/toolkit/qt/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether the X server that `display` names accepts a connection. Qt's X platform would
// abort the process on one that does not, so the host asks first, the same way.
bool xServerAnswers(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

bool canOpenDisplay(std::string* reason) {
    const std::string_view platform =
        isSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    const bool xPlatform = platform.empty() || platform.substr(0, 3) == "xcb";
    // A platform other than X (offscreen, wayland, ...) is Qt's to open.
    if (!xPlatform) return true;
    if (isSet("DISPLAY")) {
        if (xServerAnswers(std::getenv("DISPLAY"))) return true;
        // Without a platform named, Qt may still take a Wayland display.
        if (platform.empty() && isSet("WAYLAND_DISPLAY")) return true;
        if (reason != nullptr) {
            *reason = std::string("cannot open the display ") + std::getenv("DISPLAY") +
                      ": no X server answers there (check DISPLAY, or set "
                      "QT_QPA_PLATFORM=offscreen).";
        }
        return false;
    }
    if (platform.empty() && isSet("WAYLAND_DISPLAY")) return true;
    if (reason != nullptr) {
        *reason =
            "No display available: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen.";
    }
    return false;
}
