/*
 * Turns Windows paths into absolute ones by text alone, apart from asking for the current
 * directory. The path is split into a stack of names, on which ".." pops the last one, and the
 * stack is joined with "/".
 */
#include "platform/framework/files/windows_path.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <vector>

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool startsWithDriveRoot(std::string_view path) {
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
           path[1] == ':' && isSeparator(path[2]);
}

std::string currentDirectory() {
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    return buffer;
}

// Appends the names of `path` to `names`, resolving "." and ".." against what is
// already there.
void appendNames(std::string_view path, std::vector<std::string_view>& names) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        std::string_view name = path.substr(start, end - start);
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = end + 1;
    }
}

}  // namespace

std::string ResolveWindowsPath(std::string_view path) {
    // Only the drive goes; the separator stays and marks the path as absolute, so
    // "C:\work\..\a.txt" becomes "/a.txt". "C:a" has no separator there and counts as relative.
    if (startsWithDriveRoot(path)) path.remove_prefix(2);
    std::string base;
    if (path.empty() || !isSeparator(path.front())) base = currentDirectory();

    // The names are views into base and path, so both must stay unchanged until the join. Base
    // goes first so that a leading ".." can remove its names.
    std::vector<std::string_view> names;
    appendNames(base, names);
    appendNames(path, names);

    std::string resolved;
    for (std::string_view name : names) {
        resolved += '/';
        resolved += name;
    }
    return resolved.empty() ? "/" : resolved;
}
