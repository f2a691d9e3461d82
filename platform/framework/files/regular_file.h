#pragma once

#include <sys/stat.h>

#include <cstddef>

// Opens `path` (already resolved) with the open flags `flags`, and keeps the descriptor
// only when it names a regular file. The open does not wait (a FIFO or a device at the
// path would block a plain open) and the descriptor is returned in blocking mode.
// Answers the descriptor, or -1. `status`, when given, gets the status of what was
// opened; when the open itself failed its st_mode is 0 and errno says why.
int OpenRegularFile(const char* path, int flags, unsigned mode = 0666,
                    struct stat* status = nullptr);

// Writes all `size` bytes to `fd`, going on after partial writes and interruptions.
// False when a write fails.
bool WriteAllBytes(int fd, const void* data, std::size_t size);
