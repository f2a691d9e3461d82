#pragma once

#include <string>

// Why `path` cannot be used as the work directory, as the host says it: the path
// resolved to the form the file system is given, then "is not a directory" for anything
// else that is there, or the system's reason ("No such file or directory", "File name
// too long", "Permission denied"). "" when it is a directory.
std::string workDirectoryAccessProblem(const std::string& path);
