#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

// Every Qt test runs on the offscreen platform with one QApplication for the process.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
