#pragma once

#include <string>

// Whether a file could be written at `path` (Windows form), tested without changing
// anything there, along the symbolic links that the safe writer follows (a loop of links
// cannot be written): an existing file must be a regular file that is not read-only and
// that this process may write; a missing one needs a directory in which a file can be
// created (tested by creating an unnamed file there, or where the file system cannot,
// a named one exclusively, removed at once).
bool canWriteFile(const std::string& path);
