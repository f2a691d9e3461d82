#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "tests/support/temp_dir.h"

// Every Qt test runs on the offscreen platform with one QApplication for the process,
// and with user settings (the dialogs' remembered sizes) in a folder of its own, so that
// neither the user's settings nor another test program's reach the tests.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const TempDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
