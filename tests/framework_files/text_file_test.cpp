/*
 * Checks CFile, CStdioFile and OpenStdioFile on real files. Each test builds its own TempDirectory
 * and prepares input or inspects output with that class or a system call, not with the class under
 * test, so what lies on disk is compared byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/framework/files/file.h"
#include "platform/framework/files/stdio_file.h"
#include "tests/framework_files/temp_directory.h"

namespace {

TEST(CFileTest, OpensRegularFilesOnlyForReading) {
    TempDirectory dir;
    std::string file = dir.write("a.txt", "abc");
    CFile f;
    ASSERT_TRUE(f.Open(file, CFile::modeRead | CFile::shareDenyNone));
    char bytes[8];
    EXPECT_EQ(f.Read(bytes, 2), 2u);
    EXPECT_EQ(std::string(bytes, 2), "ab");
    std::string rest;
    // ReadAll goes on from the current position: Read has taken "ab" of "abc", so only "c" is
    // left.
    ASSERT_TRUE(f.ReadAll(rest));
    EXPECT_EQ(rest, "c");
    EXPECT_FALSE(f.Write("x", 1)) << "opened for reading only";
    EXPECT_FALSE(f.Open(dir.path(), CFile::modeRead | CFile::shareDenyNone))
        << "a directory is not a file";
    // The refused Open also gives up a.txt, which was open until then.
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(f.Open(dir / "missing.txt", CFile::modeRead));
    EXPECT_FALSE(f.Open(dir / "new.txt", CFile::modeWrite)) << "writing needs modeCreate";
    // "sub" does not exist; ".." cancels it in the text before the system sees the path.
    EXPECT_TRUE(f.Open(dir.path() + "\\sub\\..\\new.txt", CFile::modeWrite | CFile::modeCreate));
    EXPECT_TRUE(f.Write("xy", 2));
    f.Close();
    EXPECT_EQ(TempDirectory::read(dir / "new.txt"), "xy");
}

TEST(CFileTest, AFifoIsNotAFileAndDoesNotBlockTheOpen) {
    TempDirectory dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    // A blocking open would wait for a writer for ever; the alarm ends such a run.
    ::alarm(10);
    CFile f;
    EXPECT_FALSE(f.Open(dir / "fifo", CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(OpenStdioFile(dir / "fifo", "r"), nullptr);
    ::alarm(0);
}

TEST(CStdioFileTest, ReadsLinesEndingInLineFeedOrCarriageReturnLineFeed) {
    TempDirectory dir;
    // A carriage return is dropped only right before a line feed, so "mid\rdle" stays whole, and
    // "last" counts although no line end follows it.
    std::string file = dir.write("lines.txt", "one\r\ntwo\n\r\nmid\rdle\nlast");
    CStdioFile f;
    ASSERT_TRUE(f.Open(file, "rt"));
    std::vector<std::string> lines;
    std::string line;
    while (f.ReadString(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "mid\rdle", "last"}));
}

TEST(CStdioFileTest, WritesTextAsItIsAndRefusesDirectories) {
    TempDirectory dir;
    CStdioFile f;
    EXPECT_FALSE(f.Open(dir.path(), "r"));
    ASSERT_TRUE(f.Open(dir.path() + "\\out.txt", "wt"));
    EXPECT_TRUE(f.WriteString("END\n"));
    EXPECT_TRUE(f.Close());
    EXPECT_EQ(TempDirectory::read(dir / "out.txt"), "END\n");
    // The / binds before the +, and mode "w" creates a file but not the directory above it.
    EXPECT_EQ(OpenStdioFile(dir / "missing" + "\\x.txt", "w"), nullptr);
}

}  // namespace
