#pragma once

#include <string>

// Whether a file could be written at `path` (Windows form), tested without changing
// anything there: an existing file must be a regular file that is not read-only and
// that this process may write; a missing one needs a directory in which a file can be
// created (tested by creating a temporary file exclusively and removing it).
bool canWriteFile(const std::string& path);
