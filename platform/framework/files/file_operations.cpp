/*
 * Maps Windows-style file calls onto POSIX ones, resolving each path first and telling failure by
 * the return value alone. CopyFile opens both ends, moves the bytes through copyBytes, sets the
 * permissions last, and removes the target when one of these later steps fails. The attribute
 * calls translate between the read-only bit and the write permissions.
 */
#include "platform/framework/files/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/framework/files/regular_file.h"
#include "platform/framework/files/windows_path.h"

namespace {

// Copies from the current positions until the source ends; both descriptors stay open for the
// caller to close.
bool copyBytes(int source, int target) {
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        if (!WriteAllBytes(target, buffer, static_cast<std::size_t>(got))) return false;
    }
}

}  // namespace

bool CreateDirectory(const std::string& path, const void*) {
    return ::mkdir(ResolveWindowsPath(path).c_str(), 0777) == 0;
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists) {
    // A directory or FIFO as the source fails here, before the target is created or emptied.
    int source = OpenRegularFile(ResolveWindowsPath(from).c_str(), O_RDONLY);
    if (source < 0) return false;
    struct stat sourceInfo {};
    if (::fstat(source, &sourceInfo) != 0) {
        ::close(source);
        return false;
    }
    std::string target = ResolveWindowsPath(to);
    // O_EXCL makes the existence test and the creation one step, so no file can appear in between.
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC);
    // Written with the owner's write permission; the source's permissions follow once
    // the bytes are in.
    int copy = ::open(target.c_str(), flags, 0600);
    if (copy < 0) {
        ::close(source);
        return false;
    }
    bool copied = copyBytes(source, copy) && ::fchmod(copy, sourceInfo.st_mode & 07777) == 0;
    ::close(source);
    // Closing can report a write error that came late, so it counts as a failed copy.
    if (::close(copy) != 0) copied = false;
    if (!copied) ::unlink(target.c_str());
    return copied;
}

DWORD GetFileAttributes(const std::string& path) {
    struct stat info {};
    if (::stat(ResolveWindowsPath(path).c_str(), &info) != 0) return INVALID_FILE_ATTRIBUTES;
    DWORD attributes = 0;
    if ((info.st_mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
    if (S_ISDIR(info.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    // A read-only directory gives 0x11, without the normal bit.
    return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

bool SetFileAttributes(const std::string& path, DWORD attributes) {
    std::string resolved = ResolveWindowsPath(path);
    struct stat info {};
    if (::stat(resolved.c_str(), &info) != 0) return false;
    mode_t mode = info.st_mode & 07777;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        // 0666 becomes 0444 here; clearing the attribute later gives 0644, as only the owner's
        // write bit returns.
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
        mode |= S_IWUSR;
    }
    return ::chmod(resolved.c_str(), mode) == 0;
}
