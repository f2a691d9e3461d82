#include "platform/toolkit/qt/display_check.h"

#include <cstdlib>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool canOpenDisplay(std::string* reason) {
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return true;
    if (reason != nullptr) {
        *reason =
            "No display available: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen.";
    }
    return false;
}
