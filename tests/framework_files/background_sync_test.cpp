#include "platform/framework/files/background_sync.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/framework_files/temp_directory.h"

namespace {

// The outcome of a sync is the descriptor's, whether the kernel runs it in the background
// or wait() runs it in place.
TEST(BackgroundSyncTest, WaitAnswersTheOutcomeOfTheSync) {
    TempDirectory dir;
    const std::string file = dir.write("synced.txt", "bytes");
    const int fileFd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fileFd, 0);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    int closedFd = ::dup(fileFd);
    ::close(closedFd);

    const struct {
        const char* what;
        int fd;
        int outcome;
    } cases[] = {
        {"a regular file", fileFd, 0},
        {"a pipe, which cannot be synced", pipeFds[1], EINVAL},
        {"a descriptor that is not open", closedFd, EBADF},
    };
    for (const auto& c : cases) {
        BackgroundSync sync;
        EXPECT_FALSE(sync.ended()) << c.what << ": nothing was started";
        sync.start(c.fd);
        EXPECT_TRUE(sync.started()) << c.what;
        EXPECT_EQ(sync.wait(), c.outcome) << c.what;
        EXPECT_FALSE(sync.started()) << c.what;
        EXPECT_FALSE(sync.ended()) << c.what;
        EXPECT_EQ(sync.wait(), 0) << c.what << ": nothing is left to wait for";
    }
    // Asked without waiting until it has ended, a sync keeps its outcome for wait(). (A
    // pipe or a closed descriptor is refused by the kernel's asynchronous I/O, so that its
    // sync runs in place and never ends on its own.)
    {
        BackgroundSync sync;
        sync.start(fileFd);
        for (int tries = 0; tries < 2000 && !sync.ended(); ++tries) ::usleep(1000);
        EXPECT_EQ(sync.wait(), 0) << "asked first";
        EXPECT_FALSE(sync.ended());
    }
    // A sync the kernel cannot run in the background is not started when only that is
    // asked for.
    {
        BackgroundSync sync;
        EXPECT_FALSE(sync.startInBackground(pipeFds[1]));
        EXPECT_FALSE(sync.started());
        EXPECT_EQ(sync.wait(), 0) << "nothing is left to wait for";
    }
    // Syncs that run at the same time each answer their own outcome.
    BackgroundSync good;
    BackgroundSync bad;
    good.start(fileFd);
    bad.start(pipeFds[1]);
    EXPECT_EQ(bad.wait(), EINVAL);
    EXPECT_EQ(good.wait(), 0);
    for (int fd : {fileFd, pipeFds[0], pipeFds[1]}) ::close(fd);
}

}  // namespace
