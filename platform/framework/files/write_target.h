#pragma once

#include <string>

// The file that a write to `path` (absolute, already resolved from Windows form) lands
// in: symbolic links at the end of the path are followed one by one, a dangling one
// included, so that writing creates or replaces the file the last link names and every
// link stays. Answers 0 and sets `target`; ELOOP when the links form a loop (or a chain
// longer than the system follows); the errno of a link that cannot be read otherwise.
int resolveWriteTarget(const std::string& path, std::string& target);
