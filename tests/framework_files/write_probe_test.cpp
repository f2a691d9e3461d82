#include "platform/framework/files/write_probe.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(dir.entryCount("work"), 2u) << "the probe's own file is removed";

    EXPECT_FALSE(canWriteFile(dir / "missing/new.txt"));
    EXPECT_FALSE(canWriteFile(dir / "work"));
}

}  // namespace
