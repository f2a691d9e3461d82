#pragma once

#include <cstdint>
#include <string>

// Windows-style file operations on paths in Windows form (see windows_path.h), mapped
// onto the POSIX calls. Each answers its result the way the Windows call does and never
// throws.

using DWORD = std::uint32_t;

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// Creates one directory with the default permissions; `securityAttributes` is accepted
// for the caller's sake and ignored. False when it cannot be made, also when something
// is already there.
bool CreateDirectory(const std::string& path, const void* securityAttributes = nullptr);

// Copies the bytes and the permission bits of `from` to `to`. With `failIfExists` the
// target is created exclusively, so an existing file (or link) at `to` is never
// replaced and the copy fails; without it an existing file is overwritten. A copy that
// fails half-way removes the partial target it made.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);

// The attributes of the file or directory at `path`: FILE_ATTRIBUTE_READONLY when the
// owner may not write, FILE_ATTRIBUTE_DIRECTORY for a directory, FILE_ATTRIBUTE_NORMAL
// when neither applies. INVALID_FILE_ATTRIBUTES when there is nothing at `path`.
DWORD GetFileAttributes(const std::string& path);

// Sets or clears the read-only attribute as `attributes` says: clearing gives the owner
// the write permission, setting takes every write permission away. Other attribute bits
// are ignored. False when there is nothing at `path` or the change fails.
bool SetFileAttributes(const std::string& path, DWORD attributes);
