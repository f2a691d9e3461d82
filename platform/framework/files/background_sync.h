#pragma once

// An fsync of one descriptor that runs while the caller goes on with other work, through
// the kernel's asynchronous I/O: no thread of the process runs it. Where the kernel
// cannot run it so (no asynchronous I/O, or a file system without asynchronous fsync),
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
    // Whether a sync was started and not yet waited for.
    bool started() const { return fd_ >= 0; }
    // Waits for the sync and answers 0, or the errno of a failed sync.
    int wait();

  private:
    int fd_ = -1;
    // The kernel's context of the sync started; 0 when it runs as a plain fsync.
    unsigned long context_ = 0;
};
