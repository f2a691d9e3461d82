#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/files/background_sync.h"

// Writes one file so that the target is either replaced whole or left as it was. The
// bytes go to a temporary file created exclusively, under a unique name, in the
// target's directory, and locked for as long as this writer writes it; every write is
// checked; commit flushes the temporary file to disk (a large one is flushed step by
// step while the rest is still being made) and renames it over the target. On any
// failure, and when the writer is destroyed without a commit, the temporary file is
// removed and the target is left untouched. Opening also removes the temporary files of
// the same target that earlier writers left behind when they were killed (those whose
// lock can be taken), so crashed writes do not pile up.
//
// A target that exists but is read-only (no owner write permission) is refused. A
// replaced target keeps its permission bits, and its owner and group as far as the
// process may set them; a new one gets the default permissions of a created file. A
// target that is a symbolic link is written through, also when it dangles: the file it
// names is created or replaced and the link stays. A loop of links is refused. Another
// hard link to a replaced file keeps the old content.
class SafeFileWriter {
  public:
    // How bytes reach the temporary file: writes up to `size` bytes of `data` to `fd`
    // and answers how many were written, or -1 on failure (as ::write does). Tests
    // inject one that fails part-way.
    using WriteFunction = std::function<ssize_t(int fd, const char* data, std::size_t size)>;

    // `path` is in Windows form. An empty `write` means ::write.
    explicit SafeFileWriter(std::string path, WriteFunction write = {});
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;
    // Discards the temporary file unless commit succeeded.
    ~SafeFileWriter();

    // Checks that the target may be replaced and creates the temporary file. False when
    // the target is read-only or not a regular file, its links form a loop, or the
    // temporary file cannot be created.
    bool open();
    // Adds `bytes` to the file. False once anything has failed; later writes and the
    // commit then fail too. A file is often made of many small pieces: one that fits
    // the buffer is only added to it.
    bool write(std::string_view bytes) {
        if (bytes.size() < static_cast<std::size_t>(end_ - next_)) {
            std::memcpy(next_, bytes.data(), bytes.size());
            next_ += bytes.size();
            return true;
        }
        return writeThroughBuffer(bytes);
    }
    // Room for `size` bytes (fewer than bufferLimit) at the end of the file, for a piece
    // made in place, which added() then takes; nullptr once anything has failed. A
    // piece made so costs no copy of its own.
    char* room(std::size_t size) {
        return size < static_cast<std::size_t>(end_ - next_) ? next_ : roomAfterFlush(size);
    }
    // Adds the bytes made at room()'s answer, up to `end`.
    void added(char* end) { next_ = end; }
    // Completes the file under its temporary name and starts flushing it to disk, without
    // waiting: the caller may make another file meanwhile, and commit waits for the
    // flush. False once anything has failed. Adding to the file afterwards fails.
    bool startFlush();
    // Completes the file and puts it in place of the target. True only when every byte
    // was written, flushed to disk and the rename succeeded. The sync of the directory,
    // which makes the rename durable, goes on meanwhile and ends before the writer is
    // destroyed or opened again.
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void discard();
    // Why open, write or commit failed: the path and the reason, as in
    // "/work/zodID.txt: the symbolic links form a loop"; "" while nothing has failed.
    const std::string& error() const { return error_; }

    // Bytes are gathered up to this size before they are handed to the write function.
    static constexpr std::size_t bufferLimit = 1024 * 1024;

  private:
    // write() for a piece that does not fit the buffer, or after a failure.
    bool writeThroughBuffer(std::string_view bytes);
    // room() when the buffer must be handed over first, or after a failure.
    char* roomAfterFlush(std::size_t size);
    // Whether bytes may still be added: open, nothing failed, the flush not started.
    bool acceptsBytes() const { return fd_ >= 0 && !failed_ && !flush_.started(); }
    // Lets bytes be added to the buffer, or (false) makes every addition take the slow
    // path, which refuses it.
    void setAccepting(bool accepting);
    bool fail(const std::string& reason);
    bool failWithErrno(int error);
    // Hands the buffer over and starts the flush of the file so far (startStepFlush).
    bool flushBuffer();
    // Hands the buffer to the write function and empties it.
    bool handOverBuffer();
    // Hands all of `bytes` to the write function; false (and failed) when it fails.
    bool writeAll(std::string_view bytes);
    // Starts a flush of what was handed over so far, without waiting, unless the last one
    // is still running. False (and failed) when the last one met a write-back failure.
    bool startStepFlush();
    // Takes the outcome of the running flush of the file so far: false (and failed) when
    // it met a write-back failure.
    bool takeStepFlush();

    std::string path_;
    std::string target_;
    std::string temporary_;
    WriteFunction write_;
    std::string error_;
    // bufferLimit bytes, made by the first open.
    std::unique_ptr<char[]> buffer_;
    // Where the next byte goes, and the end of the room for it: the buffer's end while
    // bytes may be added, next_ itself while they may not.
    char* next_ = nullptr;
    char* end_ = nullptr;
    int fd_ = -1;
    // Flushes of the file so far, one at a time while it is made, so that the disk has
    // less left to do when it is complete; and the flush of the complete file.
    BackgroundSync stepFlush_;
    BackgroundSync flush_;
    // The target's directory after a commit, while its sync runs.
    int directoryFd_ = -1;
    BackgroundSync directorySync_;
    bool failed_ = false;
    bool replacing_ = false;
    mode_t targetMode_ = 0;
    uid_t targetOwner_ = 0;
    gid_t targetGroup_ = 0;
};
