// Path resolution and the paths of the table's files, fed arbitrary path bytes (a path,
// then after a zero byte a second one). Checks what must hold for any path: the resolved
// form is absolute and clean, resolving it again changes nothing, appending a name
// appends it, a drive letter names the root; the project directory is the resolved work
// directory three levels up, refused exactly when that is the root.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/project_directory.h"
#include "platform/framework/files/windows_path.h"

namespace {

[[noreturn]] void fail(const std::string& what, std::string_view path) {
    std::fprintf(stderr, "%s: '%.*s'\n", what.c_str(), static_cast<int>(path.size()), path.data());
    std::abort();
}

bool isClean(const std::string& resolved) {
    if (resolved.empty() || resolved.front() != '/') return false;
    if (resolved == "/") return true;
    if (resolved.back() == '/' || resolved.find('\\') != std::string::npos) return false;
    if (resolved.find("//") != std::string::npos) return false;
    const std::string framed = resolved + "/";
    return framed.find("/./") == std::string::npos && framed.find("/../") == std::string::npos;
}

// The directory above `path` (resolved), the root above itself.
std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string path = input.substr(0, split);
    const std::string name = split == std::string::npos ? "x" : input.substr(split + 1);

    const std::string resolved = ResolveWindowsPath(path);
    if (!isClean(resolved)) fail("not a clean absolute path", path);
    if (ResolveWindowsPath(resolved) != resolved) fail("resolving twice changes it", path);
    if (!path.empty() && (path.front() == '/' || path.front() == '\\') &&
        ResolveWindowsPath("C:" + path) != resolved) {
        fail("a drive letter changes the path", path);
    }
    // A drive letter without a separator ("C:") is a relative name here, but once a
    // separator is joined to it on the text ("C:\\x"), it names the root: paths built
    // from it start at the root.
    const bool driveRelative =
        path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        (path.size() == 2 || (path[2] != '\\' && path[2] != '/'));
    // A plain name appended with either separator lands inside.
    const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos &&
                       name != "." && name != "..";
    if (!path.empty() && plain && !driveRelative) {
        const std::string inside = (resolved == "/" ? "" : resolved) + "/" + name;
        if (ResolveWindowsPath(path + "\\" + name) != inside ||
            ResolveWindowsPath(path + "/" + name) != inside) {
            fail("an appended name lands elsewhere", path);
        }
    }

    // The project directory and the files of the table.
    if (!path.empty()) {
        const std::string project = ResolveWindowsPath(projectDirectoryOf(path));
        if (!driveRelative && project != parentOf(parentOf(parentOf(resolved)))) {
            fail("the project directory is not three levels up", path);
        }
        if (workDirectoryProblem(path).empty() == (project == "/")) {
            fail("the root rule answers wrongly", path);
        }
        if (ResolveWindowsPath(flowFilePathOf(projectDirectoryOf(path))) !=
            (project == "/" ? "" : project) + "/tqxsetup/propflow.txt") {
            fail("the table is not in the project's tqxsetup", path);
        }
        if (!driveRelative && ResolveWindowsPath(extractFilePathOf(path)) !=
                                  (resolved == "/" ? "" : resolved) + "/zodID.txt") {
            fail("zodID.txt is not in the work directory", path);
        }
    } else if (workDirectoryProblem(path).empty()) {
        fail("an empty work directory is taken", path);
    }
    const std::string problem = workDirectoryProblem(path);
    if (!problem.empty() && problem.find(path) == std::string::npos) {
        fail("the refusal does not name the work directory", path);
    }
    return 0;
}
