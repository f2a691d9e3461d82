#include "platform/framework/files/write_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/framework/files/temporary_file.h"
#include "platform/framework/files/windows_path.h"
#include "platform/framework/files/write_target.h"

namespace {

// Whether a file can be created in `directory`. An unnamed file leaves nothing behind
// even when the process is killed; where the file system cannot make one, a named file
// is created exclusively and removed.
bool canCreateFileIn(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR) return false;
    std::string probe = (directory == "/" ? std::string() : directory) + "/.write-probe.XXXXXX";
    fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

bool canWriteFile(const std::string& path) {
    std::string target;
    if (resolveWriteTarget(ResolveWindowsPath(path), target) != 0) return false;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) != 0 &&
               ::access(target.c_str(), W_OK) == 0;
    }
    return canCreateFileIn(directoryOf(target));
}
