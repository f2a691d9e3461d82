/*
 * Checks how ResolveWindowsPath turns a path with backslashes, drive letters and dots into an
 * absolute one with slashes. A table covers rooted paths, for which no file has to exist. Two
 * further tests build real directories, since relative paths depend on the current directory and
 * symbolic links show whether ".." is worked out on the text or by the file system.
 */
#include "platform/framework/files/windows_path.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <ostream>

#include <filesystem>

#include "platform/framework/files/file.h"
#include "tests/framework_files/temp_directory.h"

namespace {

struct PathCase {
    const char* windowsPath;
    const char* resolved;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PathCase; a failing case is then shown by its path instead of its raw bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << '"' << c.windowsPath << '"'; }

class ResolveWindowsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResolveWindowsPathTest, ResolvesOnTheText) {
    EXPECT_EQ(ResolveWindowsPath(GetParam().windowsPath), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResolveWindowsPathTest,
    ::testing::Values(
        // Backslashes separate, as slashes do.
        PathCase{"\\p\\q\\zodID.txt", "/p/q/zodID.txt"}, PathCase{"/p\\q/r", "/p/q/r"},
        // The project directory three levels above a work directory.
        PathCase{"\\p\\lib\\cell\\work\\..\\..\\..\\tqxsetup\\propflow.txt",
                 "/p/tqxsetup/propflow.txt"},
        // A trailing separator before the appended name doubles it.
        PathCase{"\\p\\lib\\cell\\work\\\\..\\..\\..\\\\tqxsetup\\propflow.txt",
                 "/p/tqxsetup/propflow.txt"},
        PathCase{"\\p\\.\\q\\.\\", "/p/q"},
        // ".." at the root stays at the root; an empty work path climbs from the root.
        PathCase{"\\..\\..\\..\\", "/"},
        PathCase{"\\..\\..\\..\\tqxsetup\\propflow.txt", "/tqxsetup/propflow.txt"},
        PathCase{"\\zodID.txt", "/zodID.txt"}, PathCase{"\\", "/"},
        // A drive letter names the root.
        PathCase{"C:\\p\\q", "/p/q"}, PathCase{"c:/", "/"}));

TEST(ResolveWindowsPathRelativeTest, StartsFromTheCurrentDirectory) {
    TempDirectory dir;
    // The current directory is reported with links resolved, so the expected paths have to start
    // from the canonical name, in case the temporary directory is itself reached through a link.
    std::string real = std::filesystem::canonical(dir.path()).string();
    std::filesystem::create_directories(real + "/a/b");
    std::string previous = std::filesystem::current_path().string();
    // The current directory belongs to the whole process. It is put back at the end, before dir
    // removes the tree, or later tests would start in a directory that is gone.
    ASSERT_EQ(::chdir((real + "/a/b").c_str()), 0);
    // From /a/b, "c" and the first ".." cancel out, the second ".." climbs to /a, and x.txt is
    // added there.
    EXPECT_EQ(ResolveWindowsPath("c\\..\\..\\x.txt"), real + "/a/x.txt");
    EXPECT_EQ(ResolveWindowsPath(""), real + "/a/b");
    EXPECT_EQ(ResolveWindowsPath("."), real + "/a/b");
    ASSERT_EQ(::chdir(previous.c_str()), 0);
}

TEST(ResolveWindowsPathSymlinkTest, DotDotAfterALinkMeansTheDirectoryHoldingTheLink) {
    TempDirectory dir;
    // project/lib/cell/work is a link to elsewhere/deep/down/work.
    std::filesystem::create_directories(dir / "elsewhere/deep/down/work");
    std::filesystem::create_directories(dir / "project/lib/cell");
    std::filesystem::create_directory_symlink(dir / "elsewhere/deep/down/work",
                                              dir / "project/lib/cell/work");
    dir.write("project/tqxsetup/propflow.txt", "project table");
    // The decoy: if the system followed the link first, three steps up from
    // elsewhere/deep/down/work would end in elsewhere and find this table.
    dir.write("elsewhere/tqxsetup/propflow.txt", "wrong table");

    std::string path = dir / "project/lib/cell/work" + "\\..\\..\\..\\tqxsetup\\propflow.txt";
    EXPECT_EQ(ResolveWindowsPath(path), dir / "project/tqxsetup/propflow.txt");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    std::string contents;
    ASSERT_TRUE(file.ReadAll(contents));
    EXPECT_EQ(contents, "project table");
}

}  // namespace
