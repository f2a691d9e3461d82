/*
 * Checks the search calls and the data directory lookup against real files. The fixture puts a
 * colon-separated directory list in the environment variable, initialises a handle from it and has
 * TearDown clear both, so no test sees another's path. Lookups then run through that handle and
 * are compared with paths built from the temporary directories. The remaining tests need no
 * fixture: they cover null arguments, message texts and the data directory's location.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/site/site.h"
#include "tests/framework_files/temp_directory.h"

namespace {

const char searchVariable[] = "DRAFTON_SEARCH_PATH";

bool directoryExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Every test sets the search path itself; the installation's data directory of a test
// program is not made by the build, so only the variable's directories count.
class SearchPathTest : public ::testing::Test {
  protected:
    // A fatal failure here skips the test body, but TearDown still runs, with handle still null.
    void SetUp() override { ASSERT_FALSE(directoryExists(siteDataDirectory())); }
    void TearDown() override {
        ::unsetenv(searchVariable);
        // handle is null here when initialisation failed, so this call has to accept null.
        srchTerminate(handle);
    }

    int initialize(const std::string& path) {
        ::setenv(searchVariable, path.c_str(), 1);
        return srchInitialize(&handle);
    }

    srchHandle handle = nullptr;
};

TEST_F(SearchPathTest, FailsToInitialiseWhenNoDirectoryOfThePathExists) {
    TempDirectory dir;
    EXPECT_EQ(initialize(dir / "missing" + ":" + dir / "also-missing"), SRCH_NO_DIRECTORY);
    EXPECT_EQ(handle, nullptr);
    ::unsetenv(searchVariable);
    // With the variable unset only the data directory could count, and SetUp has established that
    // it does not exist.
    EXPECT_EQ(srchInitialize(&handle), SRCH_NO_DIRECTORY);
}

TEST_F(SearchPathTest, FindsTheNameInTheFirstDirectoryThatHoldsIt) {
    TempDirectory dir;
    dir.write("second/tqxsetup/propflow.txt", "second");
    dir.write("third/tqxsetup/propflow.txt", "third");
    // "first" has the subdirectory but not the file, so the search must go on past it; "third" has
    // the file too, so stopping at "second" shows that order decides.
    std::filesystem::create_directories(dir / "first/tqxsetup");
    // Empty elements and missing directories are passed over.
    ASSERT_EQ(initialize(":" + dir / "missing" + "::" + dir / "first" + ":" + dir / "second/" +
                         ":" + dir / "third"),
              SRCH_OK);
    char buffer[260];
    ASSERT_EQ(srchFind(handle, "tqxsetup/propflow.txt", buffer, sizeof buffer), SRCH_OK);
    // The element was given as "second/", yet the answer has a single slash before the name.
    EXPECT_STREQ(buffer, (dir / "second/tqxsetup/propflow.txt").c_str());
    EXPECT_EQ(srchFind(handle, "tqxsetup", buffer, sizeof buffer), SRCH_NOT_FOUND)
        << "a directory is not a file";
    EXPECT_EQ(srchFind(handle, "tqxsetup/other.txt", buffer, sizeof buffer), SRCH_NOT_FOUND);
}

TEST_F(SearchPathTest, RefusesABufferTooSmallForThePathAndLeavesItAlone) {
    TempDirectory dir;
    dir.write("a.txt", "x");
    ASSERT_EQ(initialize(dir.path()), SRCH_OK);
    std::string expected = dir / "a.txt";
    std::string buffer(expected.size() + 1, '#');
    // The size must include the terminating null: a path of 20 characters needs 21 bytes, so 20 is
    // refused.
    EXPECT_EQ(srchFind(handle, "a.txt", buffer.data(), expected.size()), SRCH_BUFFER_TOO_SMALL);
    EXPECT_EQ(buffer, std::string(expected.size() + 1, '#'));
    ASSERT_EQ(srchFind(handle, "a.txt", buffer.data(), expected.size() + 1), SRCH_OK);
    EXPECT_STREQ(buffer.c_str(), expected.c_str());
}

TEST_F(SearchPathTest, KeepsThePathItWasInitialisedWith) {
    TempDirectory first, second;
    first.write("a.txt", "x");
    second.write("a.txt", "y");
    ASSERT_EQ(initialize(first.path()), SRCH_OK);
    ::setenv(searchVariable, second.path().c_str(), 1);
    char buffer[PATH_MAX];
    // The variable now names the second directory, so an answer from the first shows that lookups
    // do not read it again.
    ASSERT_EQ(srchFind(handle, "a.txt", buffer, sizeof buffer), SRCH_OK);
    EXPECT_STREQ(buffer, (first / "a.txt").c_str());
}

TEST(SearchCallsTest, RejectMissingArguments) {
    char buffer[16];
    EXPECT_EQ(srchInitialize(nullptr), SRCH_BAD_ARGUMENT);
    EXPECT_EQ(srchFind(nullptr, "a", buffer, sizeof buffer), SRCH_BAD_ARGUMENT);
}

TEST(SearchCallsTest, EveryCodeHasATextOfItsOwn) {
    std::set<std::string> texts;
    for (int code : {SRCH_OK, SRCH_NO_DIRECTORY, SRCH_NOT_FOUND, SRCH_BUFFER_TOO_SMALL,
                     SRCH_BAD_ARGUMENT, 99}) {
        ASSERT_NE(srchErrorMessage(code), nullptr);
        texts.insert(srchErrorMessage(code));
    }
    // The set drops duplicates, so two codes sharing a text would leave fewer than six.
    EXPECT_EQ(texts.size(), 6u);
}

TEST(SiteDataDirectoryTest, LiesAtTheFixedRelativePathFromTheBinaryHoldingTheLibrary) {
    char program[PATH_MAX];
    // readlink writes no terminating null, so one byte is held back for it.
    ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    ASSERT_GT(length, 0);
    program[length] = '\0';
    // Copies up to the last slash, without it: "/b/t/run" gives "/b/t". The expected path keeps
    // its ".." parts, as the comparison is of text.
    std::string directory(program, std::strrchr(program, '/'));
    EXPECT_EQ(siteDataDirectory(), directory + "/../../share/propflow-setup");
}

}  // namespace
