#include "platform/framework/files/write_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// As many links as the kernel follows in one path before it answers ELOOP.
constexpr int linkLimit = 40;

// The text of the link at `path`, or "" with errno set.
std::string linkText(const std::string& path, off_t sizeHint) {
    std::string text(sizeHint > 0 ? static_cast<std::size_t>(sizeHint) + 1 : 256, '\0');
    for (;;) {
        ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length < 0) return "";
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

}  // namespace

int resolveWriteTarget(const std::string& path, std::string& target) {
    std::string current = path;
    for (int followed = 0; followed <= linkLimit; ++followed) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            // A name that is not there yet is where the new file goes; any other failure
            // but a loop is the writer's to meet when it creates its files.
            if (errno == ELOOP) return ELOOP;
            target = current;
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = current;
            return 0;
        }
        std::string text = linkText(current, info.st_size);
        if (text.empty()) return errno != 0 ? errno : ENOENT;
        if (text.front() == '/') {
            current = text;
        } else {
            current = current.substr(0, current.rfind('/') + 1) + text;
        }
    }
    return ELOOP;
}
