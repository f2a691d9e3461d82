#include "platform/framework/files/work_directory_access.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/framework/files/windows_path.h"

std::string workDirectoryAccessProblem(const std::string& path) {
    // The module resolves the path the same way before it opens anything below it.
    const std::string resolved = ResolveWindowsPath(path);
    struct stat info {};
    if (::stat(resolved.c_str(), &info) != 0) {
        return "cannot use the work directory " + resolved + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(info.st_mode)) return resolved + " is not a directory";
    return "";
}
