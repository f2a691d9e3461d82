#include "platform/framework/files/write_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/framework/files/windows_path.h"

bool canWriteFile(const std::string& path) {
    std::string target = ResolveWindowsPath(path);
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) != 0 &&
               ::access(target.c_str(), W_OK) == 0;
    }
    std::size_t slash = target.rfind('/');
    std::string probe =
        (slash == 0 ? std::string() : target.substr(0, slash)) + "/.write-probe.XXXXXX";
    int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}
