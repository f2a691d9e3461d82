#include "platform/framework/files/background_sync.h"

#include <linux/aio_abi.h>
#include <sched.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

namespace {

// Contexts with no sync running. Destroying a context makes the kernel wait for a grace
// period (tens of milliseconds), so each one made is kept for the next sync, for as long
// as the process lives; there are as many as syncs ever ran at once.
struct IdleContexts {
    std::mutex mutex;
    std::vector<aio_context_t> contexts;
};

IdleContexts& idleContexts() {
    // Never destroyed: a sync may end while the process exits.
    static IdleContexts* const idle = new IdleContexts;
    return *idle;
}

// An idle context, or a new one; 0 when the kernel has none to give.
aio_context_t takeContext() {
    IdleContexts& idle = idleContexts();
    {
        const std::lock_guard<std::mutex> lock(idle.mutex);
        if (!idle.contexts.empty()) {
            const aio_context_t context = idle.contexts.back();
            idle.contexts.pop_back();
            return context;
        }
    }
    aio_context_t context = 0;
    return ::syscall(SYS_io_setup, 1, &context) == 0 ? context : 0;
}

void giveBack(aio_context_t context) {
    IdleContexts& idle = idleContexts();
    const std::lock_guard<std::mutex> lock(idle.mutex);
    idle.contexts.push_back(context);
}

}  // namespace

BackgroundSync::~BackgroundSync() {
    if (started()) wait();
}

void BackgroundSync::start(int fd) {
    if (!startInBackground(fd)) fd_ = fd;
}

bool BackgroundSync::startInBackground(int fd) {
    if (started()) wait();
    const aio_context_t context = takeContext();
    if (context == 0) return false;
    iocb request{};
    request.aio_fildes = static_cast<unsigned>(fd);
    request.aio_lio_opcode = IOCB_CMD_FSYNC;
    iocb* requests[] = {&request};
    // The kernel copies the request: it need not outlive the submission.
    if (::syscall(SYS_io_submit, context, 1, requests) != 1) {
        giveBack(context);
        return false;
    }
    fd_ = fd;
    context_ = context;
    // The kernel runs the sync in a worker of this processor: a process that keeps the
    // processor busy would hold it back for as long as the scheduler lets it run.
    sched_yield();
    return true;
}

bool BackgroundSync::ended() {
    if (hasOutcome_) return true;
    if (context_ == 0) return false;
    if (takeOutcome(false)) return true;
    // As in start(): the kernel's work for the sync on this processor goes on now.
    sched_yield();
    return takeOutcome(false);
}

int BackgroundSync::wait() {
    if (!started()) return 0;
    const int fd = fd_;
    fd_ = -1;
    if (context_ == 0 && !hasOutcome_) return ::fsync(fd) == 0 ? 0 : errno;
    if (!hasOutcome_ && !takeOutcome(true)) {
        // The sync may still be running: the context goes (its end waits for the sync),
        // and the plain sync tells the outcome.
        ::syscall(SYS_io_destroy, context_);
        context_ = 0;
        return ::fsync(fd) == 0 ? 0 : errno;
    }
    hasOutcome_ = false;
    return outcome_;
}

bool BackgroundSync::takeOutcome(bool wait) {
    if (context_ == 0) return false;
    io_event event{};
    timespec noTime{};
    long got = 0;
    do {
        got = ::syscall(SYS_io_getevents, context_, 1, 1, &event, wait ? nullptr : &noTime);
    } while (got < 0 && errno == EINTR);
    if (got != 1) return false;
    giveBack(context_);
    context_ = 0;
    outcome_ = event.res < 0 ? static_cast<int>(-event.res) : 0;
    hasOutcome_ = true;
    return true;
}
