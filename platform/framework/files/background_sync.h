#pragma once

// An fsync of one descriptor that runs while the caller goes on with other work, through
// the kernel's asynchronous I/O: no thread of the process runs it. The kernel runs it in
// a worker bound to the caller's processor, so start() and ended() yield the processor
// for a moment (sched_yield) to let that work go on; a caller that is busy making bytes
// would otherwise hold it back until its time slice ends. Where the kernel cannot run
// the sync so (no asynchronous I/O, or a file system without asynchronous fsync),
// wait() runs a plain fsync instead.
class BackgroundSync {
  public:
    BackgroundSync() = default;
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;
    // Waits for a sync that is still running.
    ~BackgroundSync();

    // Starts the sync of `fd`, which must stay open until wait() has answered.
    void start(int fd);
    // Starts the sync of `fd` only where the kernel runs it in the background, and
    // answers whether it did; otherwise nothing is started. For a sync worth having only
    // if it costs the caller no wait.
    bool startInBackground(int fd);
    // Whether a sync was started and not yet waited for.
    bool started() const { return fd_ >= 0; }
    // Whether the sync started has ended, without waiting for it; wait() then answers
    // at once with its outcome. False while nothing runs in the background (nothing
    // started, or a sync that wait() runs in place).
    bool ended();
    // Waits for the sync and answers 0, or the errno of a failed sync.
    int wait();

  private:
    // Takes the sync's outcome once the kernel has it: waiting for it, or (`wait` false)
    // only when it is there already. Answers whether it was taken.
    bool takeOutcome(bool wait);

    int fd_ = -1;
    // The kernel's context of the sync started; 0 when it runs as a plain fsync.
    unsigned long context_ = 0;
    // The outcome taken by ended() and not yet answered by wait(), and whether there is one.
    bool hasOutcome_ = false;
    int outcome_ = 0;
};
