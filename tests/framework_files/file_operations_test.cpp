/*
 * Checks Windows-style file functions on a POSIX file system: making a directory, copying a file,
 * and reading and setting attributes. Paths may use backslashes, and the read-only attribute is
 * expressed by the owner's write permission. Each test works in a temporary directory of its own
 * and looks at the result through the file system as well as through the return value.
 */
#include "platform/framework/files/file_operations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/framework_files/temp_directory.h"

namespace {

TEST(CreateDirectoryTest, MakesOneDirectoryAndFailsWhenSomethingIsThere) {
    TempDirectory dir;
    EXPECT_TRUE(CreateDirectory(dir.path() + "\\tqxsetup"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "tqxsetup"));
    // The first call made this directory, so the second fails. The next line fails because the
    // parent is missing: only the last part of a path is created.
    EXPECT_FALSE(CreateDirectory(dir.path() + "\\tqxsetup"));
    EXPECT_FALSE(CreateDirectory(dir.path() + "\\missing\\tqxsetup"));
}

TEST(CopyFileTest, CopiesBytesAndPermissions) {
    TempDirectory dir;
    // The length is given because the text contains a zero byte; without it the string would end
    // after "a". The five bytes are a, zero, b, CR and LF.
    std::string source = dir.write("site/propflow.txt", std::string("a\0b\r\n", 5), 0444);
    ASSERT_TRUE(CopyFile(source, dir.path() + "\\copy.txt", true));
    EXPECT_EQ(TempDirectory::read(dir / "copy.txt"), std::string("a\0b\r\n", 5));
    EXPECT_EQ(TempDirectory::mode(dir / "copy.txt"), 0444);
}

TEST(CopyFileTest, FailIfExistsNeverReplacesWhatIsAtTheTarget) {
    TempDirectory dir;
    std::string source = dir.write("source.txt", "new");
    std::string target = dir.write("target.txt", "old", 0444);
    // The last argument asks for failure when the target exists. Neither the contents nor the mode
    // of the target may change.
    EXPECT_FALSE(CopyFile(source, target, true));
    EXPECT_EQ(TempDirectory::read(target), "old");
    EXPECT_EQ(TempDirectory::mode(target), 0444);

    // A dangling link at the target is not followed: the exclusive create refuses it.
    ASSERT_EQ(::symlink((dir / "elsewhere.txt").c_str(), (dir / "link.txt").c_str()), 0);
    EXPECT_FALSE(CopyFile(source, dir / "link.txt", true));
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere.txt"));

    // With false both situations succeed: the first copy finds no target, and the second replaces
    // "previous".
    EXPECT_TRUE(CopyFile(source, dir / "plain.txt", false));
    dir.write("plain.txt", "previous");
    EXPECT_TRUE(CopyFile(source, dir / "plain.txt", false));
    EXPECT_EQ(TempDirectory::read(dir / "plain.txt"), "new");
}

TEST(CopyFileTest, FailsForAMissingSourceOrADirectory) {
    TempDirectory dir;
    EXPECT_FALSE(CopyFile(dir / "missing.txt", dir / "copy.txt", true));
    EXPECT_FALSE(CopyFile(dir.path(), dir / "copy.txt", true));
    // Neither failed copy may leave an empty target behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "copy.txt"));
}

TEST(FileAttributesTest, ReadOnlyMeansNoOwnerWritePermission) {
    TempDirectory dir;
    struct Case {
        mode_t mode;
        DWORD attributes;
    };
    // Only the owner's write bit (0200) decides. 0466 is read-only although group and others may
    // write, and 0200 is normal although nobody may read it.
    for (Case c : {Case{0644, FILE_ATTRIBUTE_NORMAL}, Case{0444, FILE_ATTRIBUTE_READONLY},
                   Case{0466, FILE_ATTRIBUTE_READONLY}, Case{0200, FILE_ATTRIBUTE_NORMAL}}) {
        std::string file = dir.write("f.txt", "x", c.mode);
        EXPECT_EQ(GetFileAttributes(file), c.attributes) << std::oct << c.mode;
    }
    EXPECT_EQ(GetFileAttributes(dir.path()), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributes(dir / "missing"), INVALID_FILE_ATTRIBUTES);
}

TEST(FileAttributesTest, ClearingReadOnlyGivesTheOwnerWritePermissionOnly) {
    TempDirectory dir;
    std::string file = dir.write("f.txt", "x", 0444);
    // For mode 0444 this is FILE_ATTRIBUTE_READONLY alone, so the value passed on the next line is
    // 0 and not FILE_ATTRIBUTE_NORMAL. Both have to mean a writable file.
    DWORD attributes = GetFileAttributes(file);
    ASSERT_TRUE(SetFileAttributes(file, attributes & ~FILE_ATTRIBUTE_READONLY));
    // 0444 with the owner's write bit 0200 is 0644; group and others gain nothing.
    EXPECT_EQ(TempDirectory::mode(file), 0644);
    EXPECT_EQ(GetFileAttributes(file), FILE_ATTRIBUTE_NORMAL);

    ASSERT_TRUE(SetFileAttributes(file, FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(TempDirectory::mode(file), 0444);
    EXPECT_FALSE(SetFileAttributes(dir / "missing", FILE_ATTRIBUTE_NORMAL));
}

}  // namespace
