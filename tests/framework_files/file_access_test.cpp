/*
 * Checks how files and directories are classed as readable, missing or unreadable, and which
 * reason is given. For the table of cases, one test builds each object in a fresh directory, reads
 * it by a roundabout path, and then looks whether the object is still as it was. The case without
 * read permission stands apart, because it has to run where permission bits count.
 */
#include "platform/framework/files/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/framework_files/temp_directory.h"
#include "tests/support/file_permissions.h"

namespace {

using Outcome = FileAccess::Outcome;

struct AccessCase {
    const char* what;
    // Makes what stands at `path` inside `dir`.
    void (*make)(const TempDirectory& dir, const std::string& path);
    // Expected from both ReadWholeFile and CheckReadableFile.
    Outcome outcome;
    // Empty when the file is readable. Otherwise it is the system's error text or, for something
    // that is not a regular file, a text that names its kind.
    const char* reason;
};

// GoogleTest calls this to name the case in its messages; without it the struct would be printed
// as raw bytes.
void PrintTo(const AccessCase& c, std::ostream* out) { *out << c.what; }

class ReadWholeFileCase : public ::testing::TestWithParam<AccessCase> {};

// Every case is read without blocking and leaves what is there as it was.
TEST_P(ReadWholeFileCase, SaysWhatStandsAtThePathAndWhy) {
    const AccessCase& c = GetParam();
    TempDirectory dir;
    const std::string path = dir / "table.txt";
    c.make(dir, path);
    struct stat before {};
    // lstat looks at a link itself, so a link that leads nowhere counts as being there.
    const bool there = ::lstat(path.c_str(), &before) == 0;

    // Old text, to show that a failed read empties the string instead of leaving it alone.
    std::string contents = "stale";
    // There is no directory "sub". The path must be shortened as text to table.txt before it is
    // opened, since the system would fail on the missing part.
    const FileAccess read = ReadWholeFile(dir.path() + "\\sub\\..\\table.txt", contents);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.reason, c.reason);
    EXPECT_EQ(read.resolvedPath, path);
    EXPECT_EQ(contents, c.outcome == Outcome::Readable ? "bytes\n" : "");
    EXPECT_EQ(CheckReadableFile(path).outcome, c.outcome);

    struct stat after {};
    // When nothing was there before, nothing may be there now, and then neither struct is filled
    // in to be compared.
    ASSERT_EQ(::lstat(path.c_str(), &after) == 0, there);
    if (there) {
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_size, before.st_size);
    }
}

// The cases are named case0, case1 and so on, because their descriptions contain blanks, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Paths, ReadWholeFileCase,
    ::testing::Values(AccessCase{"a regular file",
                                 [](const TempDirectory& dir, const std::string&) {
                                     dir.write("table.txt", "bytes\n");
                                 },
                                 Outcome::Readable, ""},
                      AccessCase{"nothing", [](const TempDirectory&, const std::string&) {},
                                 Outcome::Missing, "No such file or directory"},
                      AccessCase{"a link that leads nowhere is something",
                                 [](const TempDirectory& dir, const std::string& path) {
                                     // Opening this path gives the same error as opening a path
                                     // with nothing at it. The link standing there is what makes
                                     // the outcome Unreadable instead of Missing.
                                     ASSERT_EQ(::symlink((dir / "gone").c_str(), path.c_str()), 0);
                                 },
                                 Outcome::Unreadable, "No such file or directory"},
                      AccessCase{"a directory",
                                 [](const TempDirectory&, const std::string& path) {
                                     std::filesystem::create_directory(path);
                                 },
                                 Outcome::Unreadable, "Is a directory"},
                      AccessCase{"a FIFO without a writer",
                                 [](const TempDirectory&, const std::string& path) {
                                     // A plain open for reading would wait here until a writer
                                     // came, and the test would hang.
                                     ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
                                 },
                                 Outcome::Unreadable, "not a regular file (a FIFO)"},
                      AccessCase{"a device",
                                 [](const TempDirectory&, const std::string& path) {
                                     // A link to a device needs no privilege to make, unlike a
                                     // device node. It is judged by what it leads to.
                                     ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
                                 },
                                 Outcome::Unreadable, "not a regular file (a device)"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ReadWholeFileTest, AFileWithoutReadPermissionGivesTheSystemsReason) {
    TempDirectory dir;
    const std::string path = dir.write("table.txt", "bytes\n", 0000);
    // A privileged process can read a file of mode 0000 all the same, so the body relies on
    // runWithFilePermissions to make the bits count.
    runWithFilePermissions([&] {
        std::string contents;
        const FileAccess read = ReadWholeFile(path, contents);
        EXPECT_EQ(read.outcome, Outcome::Unreadable);
        EXPECT_EQ(read.reason, "Permission denied");
        // The read must not help itself by changing the permissions.
        EXPECT_EQ(TempDirectory::mode(path), 0000);
    });
}

TEST(CheckDirectoryTest, ADirectoryOnlyIsReadable) {
    TempDirectory dir;
    const std::string file = dir.write("file.txt", "x");
    // The same kind of path is Unreadable to ReadWholeFile: what counts as readable depends on
    // which function is asked.
    EXPECT_EQ(CheckDirectory(dir.path()).outcome, Outcome::Readable);
    const FileAccess onFile = CheckDirectory(file);
    EXPECT_EQ(onFile.outcome, Outcome::Unreadable);
    EXPECT_EQ(onFile.reason, "Not a directory");
    const FileAccess gone = CheckDirectory(dir / "gone");
    EXPECT_EQ(gone.outcome, Outcome::Missing);
    EXPECT_EQ(gone.reason, "No such file or directory");
}

}  // namespace
