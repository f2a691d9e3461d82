#pragma once

#include <string>

// The temporary files of a write: created beside the target as "." + the target's name +
// "." + six letters or digits, and locked (flock) by the writing process for as long as
// it writes. A crashed or killed writer leaves its file behind but not its lock, so a
// temporary file of a target whose lock can be taken belongs to no running write.

// Creates a new temporary file for `target` (an absolute path), exclusively, and locks
// it (where the file system has locks). Answers the open descriptor and sets `path`, or
// -1 with errno set.
int createLockedTemporaryFile(const std::string& target, std::string& path);

// Removes the temporary files of `target` that no running write holds locked, as far as
// this process may. Where the file system has no locks, none is removed.
void removeStaleTemporaryFiles(const std::string& target);

// The directory of `path`, an absolute path in the platform's form: everything before
// its last "/", or "/" for a name in the root.
std::string directoryOf(const std::string& path);
