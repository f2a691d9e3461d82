#include "platform/framework/files/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/framework/files/windows_path.h"

namespace {

// Bytes are gathered up to this size before they are handed to the write function.
constexpr std::size_t bufferLimit = 64 * 1024;

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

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

// A target that is a symbolic link is written through: the file it names is replaced,
// and the link stays.
std::string followLink(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

void syncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Makes the rename durable; file systems that cannot sync a directory still hold a
    // complete file under one of the two names.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SafeFileWriter::SafeFileWriter(std::string path, WriteFunction write)
    : target_(followLink(ResolveWindowsPath(path))), write_(std::move(write)) {
    if (!write_) {
        write_ = [](int fd, const char* data, std::size_t size) { return ::write(fd, data, size); };
    }
}

SafeFileWriter::~SafeFileWriter() { discard(); }

bool SafeFileWriter::open() {
    discard();
    failed_ = false;
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0) {
        // A rename would replace even a read-only file, so the read-only check is ours.
        if (!S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) == 0 ||
            ::access(target_.c_str(), W_OK) != 0) {
            failed_ = true;
            return false;
        }
        targetMode_ = info.st_mode & 07777;
    } else {
        targetMode_ = defaultFileMode();
    }
    std::string pattern = directoryOf(target_) + "/." + fileNameOf(target_) + ".XXXXXX";
    // mkstemp creates the file with O_CREAT | O_EXCL under a name of its own choosing.
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        failed_ = true;
        return false;
    }
    fd_ = fd;
    temporary_ = pattern;
    return true;
}

bool SafeFileWriter::write(std::string_view bytes) {
    if (failed_ || fd_ < 0) {
        failed_ = true;
        return false;
    }
    buffer_.append(bytes);
    if (buffer_.size() < bufferLimit || flushBuffer()) return true;
    discard();
    return false;
}

bool SafeFileWriter::flushBuffer() {
    const char* data = buffer_.data();
    std::size_t remaining = buffer_.size();
    while (remaining > 0) {
        ssize_t written = write_(fd_, data, remaining);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            return false;
        }
        data += written;
        remaining -= static_cast<std::size_t>(written);
    }
    buffer_.clear();
    return true;
}

bool SafeFileWriter::commit() {
    if (failed_ || fd_ < 0 || !flushBuffer() || ::fchmod(fd_, targetMode_) != 0 ||
        ::fsync(fd_) != 0) {
        discard();
        return false;
    }
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        discard();
        return false;
    }
    temporary_.clear();
    syncDirectory(directoryOf(target_));
    return true;
}

void SafeFileWriter::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    buffer_.clear();
    failed_ = true;
}
