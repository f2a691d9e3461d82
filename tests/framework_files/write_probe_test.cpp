/*
 * Checks that canWriteFile tells whether a file could be written while leaving the directory as it
 * was. Each test lays out files or links, probes them, then compares contents or entry counts to
 * catch anything the probe changed or left behind.
 */
#include "platform/framework/files/write_probe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "tests/framework_files/temp_directory.h"

namespace {

TEST(CanWriteFileTest, TestsWithoutChangingWhatIsThere) {
    TempDirectory dir;
    std::string writable = dir.write("work/zodID.txt", "keep me", 0644);
    std::string readOnly = dir.write("work/readonly.txt", "keep me too", 0444);

    EXPECT_TRUE(canWriteFile(dir.path() + "\\work\\zodID.txt"));
    EXPECT_EQ(TempDirectory::read(writable), "keep me") << "the probe must not empty the file";
    EXPECT_FALSE(canWriteFile(readOnly));
    EXPECT_EQ(TempDirectory::read(readOnly), "keep me too");

    EXPECT_TRUE(canWriteFile(dir / "work/new.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "work/new.txt"));
    // The two entries are zodID.txt and readonly.txt.
    EXPECT_EQ(dir.entryCount("work"), 2u) << "the probe's own file is removed";

    EXPECT_FALSE(canWriteFile(dir / "missing/new.txt"));
    EXPECT_FALSE(canWriteFile(dir / "work"));
}

TEST(CanWriteFileTest, FollowsLinksAsTheWriterDoes) {
    TempDirectory dir;
    dir.write("shared/zodID.txt", "keep me", 0444);
    // A relative link target is looked up from the directory holding the link, so this one means
    // shared/zodID.txt inside dir.
    ASSERT_EQ(::symlink("shared/zodID.txt", (dir / "readonly.txt").c_str()), 0);
    ASSERT_EQ(::symlink("shared/new.txt", (dir / "dangling.txt").c_str()), 0);
    ASSERT_EQ(::symlink("loop.txt", (dir / "loop.txt").c_str()), 0);

    EXPECT_FALSE(canWriteFile(dir / "readonly.txt"));
    // The target does not exist but its directory does, so writing through the link would create
    // shared/new.txt.
    EXPECT_TRUE(canWriteFile(dir / "dangling.txt"));
    EXPECT_FALSE(canWriteFile(dir / "loop.txt"));
    // The three links and the directory "shared".
    EXPECT_EQ(dir.entryCount(), 4u);
    EXPECT_EQ(dir.entryCount("shared"), 1u);
}

}  // namespace
