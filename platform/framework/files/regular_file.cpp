/*
 * Opens descriptors that are kept only for regular files, and writes whole buffers. The type test
 * looks at the opened descriptor and not at the path, so what was tested is what the caller gets.
 */
#include "platform/framework/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int OpenRegularFile(const char* path, int flags, unsigned mode, struct stat* status) {
    struct stat ignored {};
    struct stat& info = status != nullptr ? *status : ignored;
    info = {};
    int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return -1;
    // The current flags are read first so that clearing O_NONBLOCK leaves others, such as
    // O_APPEND, in force.
    int statusFlags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || statusFlags < 0 ||
        ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
        // The caller reports why: the failed call's reason, not the close's.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool WriteAllBytes(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // If 4 of 10 bytes were taken, the next call starts at offset 4 with 6 left.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
