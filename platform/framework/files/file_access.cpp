#include "platform/framework/files/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/framework/files/regular_file.h"
#include "platform/framework/files/windows_path.h"

namespace {

using Outcome = FileAccess::Outcome;

// What a path names when it is not a regular file, in the words a person uses.
const char* kindOfNonRegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return std::strerror(EISDIR);
    if (S_ISFIFO(mode)) return "not a regular file (a FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file (a device)";
    if (S_ISSOCK(mode)) return "not a regular file (a socket)";
    return "not a regular file";
}

// Opens the file at `result.resolvedPath` for reading; answers the descriptor, with the
// status of the file in `opened`, or -1 with the outcome and reason set.
int openForReading(FileAccess& result, struct stat& opened) {
    const char* path = result.resolvedPath.c_str();
    struct stat info {};
    if (::stat(path, &info) != 0) {
        const int error = errno;
        // A link that leads nowhere is still something at the path: nothing may be
        // created there in its place.
        struct stat link {};
        const bool nothingThere = error == ENOENT && ::lstat(path, &link) != 0;
        result.outcome = nothingThere ? Outcome::Missing : Outcome::Unreadable;
        result.reason = std::strerror(error);
        return -1;
    }
    result.outcome = Outcome::Unreadable;
    if (!S_ISREG(info.st_mode)) {
        result.reason = kindOfNonRegularFile(info.st_mode);
        return -1;
    }
    // What is opened is tested again: a FIFO put there since the test above must not be
    // read, nor hold the open.
    const int fd = OpenRegularFile(path, O_RDONLY, 0666, &opened);
    if (fd < 0) {
        // A regular file that could not be set up gives the system's reason.
        const bool regularOrUnknown = opened.st_mode == 0 || S_ISREG(opened.st_mode);
        result.reason =
            regularOrUnknown ? std::strerror(errno) : kindOfNonRegularFile(opened.st_mode);
        return -1;
    }
    result.outcome = Outcome::Readable;
    return fd;
}

// Reads `fd` to its end, handing each piece to `block`, and closes it; a read error
// makes `result` Unreadable with the system's reason.
void readBlocks(int fd, FileAccess& result, const FileBlockSink& block) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.outcome = Outcome::Unreadable;
            result.reason = std::strerror(errno);
            break;
        }
        if (got == 0) break;
        block(std::string_view(buffer, static_cast<std::size_t>(got)));
    }
    ::close(fd);
}

}  // namespace

FileAccess ReadWholeFile(const std::string& path, std::string& contents) {
    FileAccess result;
    result.resolvedPath = ResolveWindowsPath(path);
    contents.clear();
    struct stat opened {};
    const int fd = openForReading(result, opened);
    if (fd < 0) return result;
    // Room for the whole file at once: growing by appends would copy it several times
    // and hold up to twice its size while it does.
    if (opened.st_size > 0) contents.reserve(static_cast<std::size_t>(opened.st_size));
    readBlocks(fd, result, [&](std::string_view block) { contents.append(block); });
    if (result.outcome != Outcome::Readable) contents.clear();
    return result;
}

FileAccess ReadFileInBlocks(const std::string& path, const FileBlockSink& block) {
    FileAccess result;
    result.resolvedPath = ResolveWindowsPath(path);
    struct stat opened {};
    const int fd = openForReading(result, opened);
    if (fd >= 0) readBlocks(fd, result, block);
    return result;
}

FileAccess CheckReadableFile(const std::string& path) {
    FileAccess result;
    result.resolvedPath = ResolveWindowsPath(path);
    struct stat opened {};
    const int fd = openForReading(result, opened);
    if (fd >= 0) ::close(fd);
    return result;
}

FileAccess CheckDirectory(const std::string& path) {
    FileAccess result;
    result.resolvedPath = ResolveWindowsPath(path);
    struct stat info {};
    if (::stat(result.resolvedPath.c_str(), &info) != 0) {
        const int error = errno;
        result.outcome = error == ENOENT ? Outcome::Missing : Outcome::Unreadable;
        result.reason = std::strerror(error);
    } else if (!S_ISDIR(info.st_mode)) {
        result.outcome = Outcome::Unreadable;
        result.reason = std::strerror(ENOTDIR);
    } else if (::access(result.resolvedPath.c_str(), R_OK | X_OK) != 0) {
        result.outcome = Outcome::Unreadable;
        result.reason = std::strerror(errno);
    } else {
        result.outcome = Outcome::Readable;
    }
    return result;
}
