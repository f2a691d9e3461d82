#include "platform/framework/files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// What mkstemp puts in place of its six "X".
constexpr std::size_t uniqueLength = 6;
// New names tried while other writers keep removing the new file as a stale one.
constexpr int createAttempts = 100;

std::string prefixOf(const std::string& target) {
    return "." + target.substr(target.rfind('/') + 1) + ".";
}

bool isTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + uniqueLength ||
        name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        char c = name[i];
        bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes `name` in `directory` if it is a regular file whose lock can be taken, with the
// lock held, and only while the name still names the file that was locked.
void removeIfUnlocked(int directory, const char* name) {
    int fd = ::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(directory, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named)) {
        ::unlinkat(directory, name, 0);
    }
    ::close(fd);
}

}  // namespace

int createLockedTemporaryFile(const std::string& target, std::string& path) {
    const std::string pattern = directoryOf(target) + "/" + prefixOf(target) + "XXXXXX";
    for (int attempt = 0; attempt < createAttempts; ++attempt) {
        std::string name = pattern;
        // mkostemp creates the file with O_CREAT | O_EXCL under a name of its own choosing.
        int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        // Until the lock is held, another writer may take the new file for a stale one
        // and remove it: once the lock is ours, the name must still be this file. Where
        // the file system has no locks, no writer can take a lock to remove anything, so
        // the file is used unlocked.
        bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        bool takenAsStale = !locked && errno == EWOULDBLOCK;
        struct stat opened {};
        struct stat named {};
        if (!takenAsStale && ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            sameFile(opened, named)) {
            path = name;
            return fd;
        }
        // Removed, or being removed, as a stale file: another name is tried.
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void removeStaleTemporaryFiles(const std::string& target) {
    const std::string directory = directoryOf(target);
    DIR* entries = ::opendir(directory.c_str());
    if (entries == nullptr) return;
    const std::string prefix = prefixOf(target);
    while (const dirent* entry = ::readdir(entries)) {
        std::string name = entry->d_name;
        if (isTemporaryName(name, prefix)) removeIfUnlocked(::dirfd(entries), entry->d_name);
    }
    ::closedir(entries);
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}
