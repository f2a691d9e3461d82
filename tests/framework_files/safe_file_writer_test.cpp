#include "platform/framework/files/safe_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/framework_files/failing_sink.h"
#include "tests/framework_files/temp_directory.h"

namespace {

// Larger than the writer's buffer, so that it reaches the sink more than once.
std::string bigText() {
    std::string text;
    for (int i = 0; text.size() < 300 * 1024; ++i) text += "LINE_" + std::to_string(i) + "!\n";
    return text;
}

bool writeWhole(const std::string& path, const std::string& text,
                SafeFileWriter::WriteFunction sink = {}) {
    SafeFileWriter writer(path, std::move(sink));
    return writer.open() && writer.write(text) && writer.commit();
}

TEST(SafeFileWriterTest, ReplacesTheTargetWholeAndKeepsItsPermissions) {
    TempDirectory dir;
    std::string target = dir.write("tqxsetup/propflow.txt", "old", 0640);
    std::string text = bigText();
    // One byte at a time: short writes must still give the complete file.
    ASSERT_TRUE(writeWhole(dir.path() + "\\tqxsetup\\propflow.txt", text.substr(0, 5000),
                           failingAfter(SIZE_MAX, 1)));
    EXPECT_EQ(TempDirectory::read(target), text.substr(0, 5000));
    ASSERT_TRUE(writeWhole(target, text));
    EXPECT_EQ(TempDirectory::read(target), text);
    EXPECT_EQ(TempDirectory::mode(target), 0640);
    EXPECT_EQ(dir.entryCount("tqxsetup"), 1u) << "no temporary file is left behind";
}

TEST(SafeFileWriterTest, ANewFileGetsTheDefaultPermissions) {
    TempDirectory dir;
    mode_t mask = ::umask(022);
    ASSERT_TRUE(writeWhole(dir / "zodID.txt", "END\n"));
    ::umask(mask);
    EXPECT_EQ(TempDirectory::read(dir / "zodID.txt"), "END\n");
    EXPECT_EQ(TempDirectory::mode(dir / "zodID.txt"), 0644);
}

TEST(SafeFileWriterTest, AWriteFailingHalfWayLeavesTheOldFileByteForByte) {
    std::string text = bigText();
    for (std::size_t limit : {std::size_t{0}, std::size_t{10}, text.size() / 2, text.size() - 1}) {
        TempDirectory dir;
        std::string old = "PROPERTY_NAME!OWNER!\r\nCOST!4!1!1!1!0!0!\r\n";
        std::string target = dir.write("propflow.txt", old, 0600);
        EXPECT_FALSE(writeWhole(target, text, failingAfter(limit))) << limit;
        EXPECT_EQ(TempDirectory::read(target), old) << limit;
        EXPECT_EQ(TempDirectory::mode(target), 0600) << limit;
        EXPECT_EQ(dir.entryCount(), 1u) << limit;
    }
}

TEST(SafeFileWriterTest, AFailureMakesEveryLaterWriteAndTheCommitFail) {
    TempDirectory dir;
    SafeFileWriter writer(dir / "f.txt", failingAfter(0));
    ASSERT_TRUE(writer.open());
    EXPECT_FALSE(writer.write(bigText()));
    EXPECT_EQ(dir.entryCount(), 0u) << "the temporary file goes with the failure";
    EXPECT_FALSE(writer.write("x"));
    EXPECT_FALSE(writer.commit());
    EXPECT_EQ(dir.entryCount(), 0u);
}

TEST(SafeFileWriterTest, RefusesAReadOnlyTargetAndLeavesIt) {
    TempDirectory dir;
    std::string target = dir.write("zodID.txt", "old", 0444);
    EXPECT_FALSE(writeWhole(target, "new"));
    EXPECT_EQ(TempDirectory::read(target), "old");
    EXPECT_EQ(TempDirectory::mode(target), 0444);
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(SafeFileWriterTest, FailsWithoutATargetDirectoryOrOnADirectory) {
    TempDirectory dir;
    EXPECT_FALSE(writeWhole(dir / "missing/propflow.txt", "x"));
    EXPECT_FALSE(writeWhole(dir.path(), "x"));
    EXPECT_EQ(dir.entryCount(), 0u);
}

TEST(SafeFileWriterTest, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempDirectory dir;
    std::string shared = dir.write("shared/propflow.txt", "old", 0640);
    ASSERT_EQ(::symlink(shared.c_str(), (dir / "propflow.txt").c_str()), 0);
    ASSERT_TRUE(writeWhole(dir.path() + "\\propflow.txt", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "propflow.txt"));
    EXPECT_EQ(TempDirectory::read(shared), "new");
    EXPECT_EQ(TempDirectory::mode(shared), 0640);
}

TEST(SafeFileWriterTest, AWriterGoneWithoutCommitLeavesTheTarget) {
    TempDirectory dir;
    std::string target = dir.write("propflow.txt", "old");
    {
        SafeFileWriter writer(target);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write(bigText()));
    }
    EXPECT_EQ(TempDirectory::read(target), "old");
    EXPECT_EQ(dir.entryCount(), 1u);
}

}  // namespace
