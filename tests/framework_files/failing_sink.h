#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <memory>

#include "platform/framework/files/safe_file_writer.h"

// A byte sink that passes the first `limit` bytes to the file and then fails as a full
// disk does; `chunk` caps each write, to exercise short writes.
inline SafeFileWriter::WriteFunction failingAfter(std::size_t limit, std::size_t chunk = 1 << 20) {
    auto written = std::make_shared<std::size_t>(0);
    return [=](int fd, const char* data, std::size_t size) -> ssize_t {
        if (*written >= limit) {
            errno = ENOSPC;
            return -1;
        }
        std::size_t allowed = std::min({size, limit - *written, chunk});
        ssize_t result = ::write(fd, data, allowed);
        if (result > 0) *written += static_cast<std::size_t>(result);
        return result;
    };
}
