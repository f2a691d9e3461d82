/*
 * Keeps one descriptor behind the framework's file calls. Open turns the framework's flags into
 * POSIX ones and resolves the path, and the reads and writes then share that descriptor's file
 * position. An fd_ of -1 means closed, which they test before any system call.
 */
#include "platform/framework/files/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/framework/files/regular_file.h"
#include "platform/framework/files/windows_path.h"

CFile::~CFile() { Close(); }

bool CFile::Open(const std::string& path, unsigned flags) {
    Close();
    int access = O_RDONLY;
    // modeRead is 0, so reading is what remains when neither write bit is set.
    if ((flags & modeReadWrite) != 0) {
        access = O_RDWR;
    } else if ((flags & modeWrite) != 0) {
        access = O_WRONLY;
    }
    int openFlags = access;
    if ((flags & modeCreate) != 0) {
        openFlags |= O_CREAT;
        // modeCreate | modeWrite gives O_WRONLY | O_CREAT | O_TRUNC; adding modeNoTruncate drops
        // only O_TRUNC.
        if ((flags & modeNoTruncate) == 0) openFlags |= O_TRUNC;
    }
    fd_ = OpenRegularFile(ResolveWindowsPath(path).c_str(), openFlags);
    return fd_ >= 0;
}

std::size_t CFile::Read(void* buffer, std::size_t size) {
    if (fd_ < 0) return 0;
    for (;;) {
        ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return 0;
    }
}

bool CFile::ReadAll(std::string& contents) {
    contents.clear();
    if (fd_ < 0) return false;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Pieces read before the error stay in `contents`.
            return false;
        }
        if (got == 0) return true;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

bool CFile::Write(const void* buffer, std::size_t size) {
    return fd_ >= 0 && WriteAllBytes(fd_, buffer, size);
}

void CFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
