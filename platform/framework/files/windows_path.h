#pragma once

#include <string>
#include <string_view>

// Turns a path in Windows form into the absolute path that the file system is given.
// A backslash and a slash both separate; a drive letter ("C:") before a separator names
// the root. A path that does not start at the root is taken from the current
// directory. Then "." and ".." are resolved on the text, as the Windows platform does
// before the file system sees the path: ".." removes the name before it (so a symbolic
// link in the path does not change which directory "a\link\.." means), ".." at the root
// stays at the root, and empty names from doubled separators vanish. The result has no
// trailing separator, except the root itself ("/").
std::string ResolveWindowsPath(std::string_view path);
