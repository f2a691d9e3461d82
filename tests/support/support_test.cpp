/*
 * Exercises the output capture and the temporary directory by writing through each and comparing
 * what comes back.
 */
#include <gtest/gtest.h>

#include <stdio.h>

#include <filesystem>
#include <iostream>

#include "tests/support/stdout_capture.h"
#include "tests/support/temp_dir.h"

TEST(StdoutCaptureTest, CapturesStdioAndStreamsAndRestoresOutput) {
    StdoutCapture capture;
    printf("from printf;");
    std::cout << "from cout";
    EXPECT_EQ(capture.finish(), "from printf;from cout");

    StdoutCapture second;
    printf("after");
    EXPECT_EQ(second.finish(), "after");  // the first capture gave standard output back
}

TEST(TempDirTest, WritesReadsAndRemovesEverything) {
    // Copied out of the inner scope so that the path can still be checked after the directory's
    // destructor has run.
    std::filesystem::path root;
    {
        TempDir temp;
        root = temp.path();
        temp.write("a/b/c.txt", "text");
        EXPECT_EQ(temp.read("a/b/c.txt"), "text");
        // A file that cannot be opened reads as empty rather than failing.
        EXPECT_EQ(temp.read("missing"), "");
    }
    EXPECT_FALSE(std::filesystem::exists(root));
}
