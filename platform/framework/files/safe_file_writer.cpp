#include "platform/framework/files/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/framework/files/temporary_file.h"
#include "platform/framework/files/windows_path.h"
#include "platform/framework/files/write_target.h"

namespace {

// The permissions a newly created file gets: 0666 less the process's umask, read
// without changing it (umask() would change it for every thread for a moment).
mode_t defaultFileMode() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    unsigned mask = 022;
    if (status != nullptr) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
        }
        std::fclose(status);
    }
    return 0666 & ~static_cast<mode_t>(mask);
}

// Gives the file the replaced target's owner and group. Only a privileged process may
// give a file away; others may still set one of their own groups. What cannot be set
// stays the writer's own, as for any file it creates.
void keepOwnerAndGroup(int fd, uid_t owner, gid_t group) {
    if (::fchown(fd, owner, group) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), group);
}

}  // namespace

SafeFileWriter::SafeFileWriter(std::string path, WriteFunction write)
    : path_(ResolveWindowsPath(path)), write_(std::move(write)) {
    if (!write_) {
        write_ = [](int fd, const char* data, std::size_t size) { return ::write(fd, data, size); };
    }
}

SafeFileWriter::~SafeFileWriter() { discard(); }

bool SafeFileWriter::open() {
    discard();
    failed_ = false;
    error_.clear();
    int resolved = resolveWriteTarget(path_, target_);
    if (resolved == ELOOP) return fail("the symbolic links form a loop");
    if (resolved != 0) return failWithErrno(resolved);
    struct stat info {};
    replacing_ = ::stat(target_.c_str(), &info) == 0;
    if (replacing_) {
        if (!S_ISREG(info.st_mode)) return fail("not a regular file");
        // A rename would replace even a read-only file, so the read-only check is ours.
        if ((info.st_mode & S_IWUSR) == 0) return fail("the file is read-only");
        if (::access(target_.c_str(), W_OK) != 0) return failWithErrno(errno);
        targetMode_ = info.st_mode & 07777;
        targetOwner_ = info.st_uid;
        targetGroup_ = info.st_gid;
    } else {
        targetMode_ = defaultFileMode();
    }
    removeStaleTemporaryFiles(target_);
    fd_ = createLockedTemporaryFile(target_, temporary_);
    if (fd_ < 0) return failWithErrno(errno);
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(bufferLimit);
    setAccepting(true);
    return true;
}

void SafeFileWriter::setAccepting(bool accepting) {
    if (!buffer_) return;
    if (accepting) next_ = buffer_.get();
    end_ = accepting ? buffer_.get() + bufferLimit : next_;
}

bool SafeFileWriter::writeThroughBuffer(std::string_view bytes) {
    if (!acceptsBytes()) {
        failed_ = true;
        return false;
    }
    // A whole file handed over at once goes out as it is, without a copy.
    if (next_ == buffer_.get() && bytes.size() >= bufferLimit) {
        return writeAll(bytes) && startStepFlush();
    }
    while (!bytes.empty()) {
        const std::size_t taken = std::min(bytes.size(), static_cast<std::size_t>(end_ - next_));
        std::memcpy(next_, bytes.data(), taken);
        next_ += taken;
        bytes.remove_prefix(taken);
        if (next_ == end_ && !flushBuffer()) return false;
    }
    return true;
}

char* SafeFileWriter::roomAfterFlush(std::size_t size) {
    if (!acceptsBytes() || size >= bufferLimit) {
        failed_ = true;
        setAccepting(false);
        return nullptr;
    }
    return flushBuffer() ? next_ : nullptr;
}

bool SafeFileWriter::flushBuffer() { return handOverBuffer() && startStepFlush(); }

bool SafeFileWriter::handOverBuffer() {
    if (!writeAll(
            std::string_view(buffer_.get(), static_cast<std::size_t>(next_ - buffer_.get())))) {
        return false;
    }
    next_ = buffer_.get();
    return true;
}

bool SafeFileWriter::startStepFlush() {
    // The bytes go to the disk while the rest of the file is made, and so does their
    // flush from the disk's cache, which takes longer the more it holds: what is left for
    // the last flush is then only what was made since the last one began. A step flush
    // that would run in place is not started: the commit's flush covers its bytes anyway.
    if (stepFlush_.started() && !stepFlush_.ended()) return true;
    if (!takeStepFlush()) return false;
    stepFlush_.startInBackground(fd_);
    return true;
}

bool SafeFileWriter::takeStepFlush() {
    // A write-back failure is reported once, to whichever flush meets it.
    const int error = stepFlush_.wait();
    return error == 0 || failWithErrno(error);
}

bool SafeFileWriter::writeAll(std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t remaining = bytes.size();
    while (remaining > 0) {
        errno = 0;
        ssize_t written = write_(fd_, data, remaining);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? failWithErrno(errno) : fail("nothing was written");
        data += written;
        remaining -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SafeFileWriter::startFlush() {
    if (failed_ || fd_ < 0) {
        discard();
        return false;
    }
    if (flush_.started()) return true;
    // The last bytes go to disk with the flush itself.
    if (!handOverBuffer()) return false;
    // Owner first: changing the owner clears the set-user-ID and set-group-ID bits.
    if (replacing_) keepOwnerAndGroup(fd_, targetOwner_, targetGroup_);
    if (::fchmod(fd_, targetMode_) != 0) return failWithErrno(errno);
    flush_.start(fd_);
    setAccepting(false);
    return true;
}

bool SafeFileWriter::commit() {
    if (!startFlush() || !takeStepFlush()) return false;
    if (const int error = flush_.wait(); error != 0) return failWithErrno(error);
    // The replaced file is held while its name goes, so that the file system frees it
    // only once the sync of the directory below is on its way, and both run together.
    const int replaced = replacing_ ? ::open(target_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC) : -1;
    // Renamed with the lock still held, so that no other writer takes the file for a
    // stale one meanwhile. fsync has reported any write-back failure already.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        if (replaced >= 0) ::close(replaced);
        return failWithErrno(error);
    }
    temporary_.clear();
    ::close(fd_);
    fd_ = -1;
    // Makes the rename durable; it runs while the caller goes on (another file is put in
    // place meanwhile) and ends before the writer goes. File systems that cannot sync a
    // directory still hold a complete file under one of the two names.
    directoryFd_ = ::open(directoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd_ >= 0) directorySync_.start(directoryFd_);
    if (replaced >= 0) ::close(replaced);
    return true;
}

void SafeFileWriter::discard() {
    // A flush still running holds the file: it ends before the file goes.
    stepFlush_.wait();
    flush_.wait();
    if (directoryFd_ >= 0) {
        directorySync_.wait();
        ::close(directoryFd_);
        directoryFd_ = -1;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    failed_ = true;
    setAccepting(false);
}

bool SafeFileWriter::fail(const std::string& reason) {
    discard();
    error_ = path_ + ": " + reason;
    return false;
}

bool SafeFileWriter::failWithErrno(int error) {
    return fail(error != 0 ? std::strerror(error) : "the write failed");
}
