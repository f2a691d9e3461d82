#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <string>

// The least work of putting `bytes` on disk: write + fsync + close into a new file at
// `path`, the baseline of the savers' figures.
inline void writeAndSync(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
    }
    ::fsync(fd);
    ::close(fd);
}
