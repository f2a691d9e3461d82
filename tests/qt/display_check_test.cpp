/*
 * Checks that canOpenDisplay predicts whether Qt can open a display from three environment
 * variables, and that it gives a one-line reason exactly when the answer is no. Each case sets or
 * clears all three variables through ScopedEnv, so nothing from the surrounding session leaks into
 * a case and the session's values are back afterwards.
 */
#include "platform/toolkit/qt/display_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied because the pointer from getenv may become invalid once the variable
        // is changed. An empty `old_` means the variable was not set, which is different from set
        // to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used
    // below do.
    const char* name_;
    std::optional<std::string> old_;
};

// No X server listens on this display in a test run.
constexpr const char* kDeadDisplay = ":97";

TEST(DisplayCheck, NeedsAPlatformOrADisplayThatAnswers) {
    struct Case {
        const char* probe;
        const char* platform;
        const char* display;
        const char* wayland;
        bool available;
    };
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, false},
        {"empty values count as unset", "", "", "", false},
        {"offscreen platform", "offscreen", nullptr, nullptr, true},
        {"offscreen platform, dead X display", "offscreen", kDeadDisplay, nullptr, true},
        {"X display that does not answer", nullptr, kDeadDisplay, nullptr, false},
        {"X platform named, display does not answer", "xcb", kDeadDisplay, nullptr, false},
        {"X platform named, Wayland only", "xcb", nullptr, "wayland-0", false},
        {"Wayland display", nullptr, nullptr, "wayland-0", true},
        {"dead X display, Wayland to fall back on", nullptr, kDeadDisplay, "wayland-0", true},
    };
    for (const Case& c : cases) {
        // The three objects live for one round of the loop. A null value in the case removes the
        // variable instead of leaving the session's own value in place.
        const ScopedEnv platform("QT_QPA_PLATFORM", c.platform);
        const ScopedEnv display("DISPLAY", c.display);
        const ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
        std::string reason;
        EXPECT_EQ(canOpenDisplay(&reason), c.available) << c.probe;
        // The reason is empty if and only if a display is available, so a refusal without an
        // explanation fails too.
        EXPECT_EQ(reason.empty(), c.available) << c.probe;
        EXPECT_EQ(reason.find('\n'), std::string::npos) << c.probe;  // one line
    }
}

}  // namespace
