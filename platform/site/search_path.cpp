/*
 * Finds files along a list of directories fixed when the handle is made. Initialising splits the
 * environment variable at its colons, appends the data directory located from the running binary,
 * and keeps the entries that exist as directories; the handle is that list behind a void pointer.
 * Each later find tries the list front to back, so earlier directories hide later ones. The
 * environment is not read again until another handle is made.
 */
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/site/site.h"

namespace {

struct SearchPath {
    std::vector<std::string> directories;
};

// An empty path is refused before stat, which is how an unknown data directory drops out of the
// search path. stat follows symbolic links, so a link to a directory counts.
bool isDirectory(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Cuts at each colon and keeps the pieces that are not empty: "a::b:" gives "a" and "b". A null
// text, meaning the variable is unset, gives no directories.
std::vector<std::string> splitSearchPath(const char* text) {
    std::vector<std::string> directories;
    if (text == nullptr) return directories;
    std::string remaining = text;
    std::size_t start = 0;
    while (start <= remaining.size()) {
        std::size_t colon = remaining.find(':', start);
        if (colon == std::string::npos) colon = remaining.size();
        // Empty elements ("a::b", a leading or trailing ":") name no directory.
        if (colon > start) directories.push_back(remaining.substr(start, colon - start));
        start = colon + 1;
    }
    return directories;
}

// Adds the slash unless the directory already ends in one: "/data/" and "/data" both give
// "/data/x" for "x".
std::string joinDirectory(const std::string& directory, const char* name) {
    if (!directory.empty() && directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

}  // namespace

std::string siteDataDirectory() {
    Dl_info info{};
    // The function passes its own address, so the loader reports the binary this code was linked
    // into, be it a shared library or the main program.
    if (::dladdr(reinterpret_cast<void*>(&siteDataDirectory), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    std::string binary = info.dli_fname;
    // The main program may be reported by the name it was started with; a relative
    // name is made absolute so that the data directory does not follow the current
    // directory.
    if (binary.empty() || binary.front() != '/') {
        char resolved[PATH_MAX];
        // Only a name with a slash is resolved against the current directory. A bare name may have
        // been found through PATH, so the running executable's link is read instead.
        bool named = binary.find('/') != std::string::npos &&
                     ::realpath(binary.c_str(), resolved) != nullptr;
        if (!named) {
            // readlink writes no terminating zero, so one byte of the buffer is held back for it.
            ssize_t length = ::readlink("/proc/self/exe", resolved, sizeof resolved - 1);
            if (length <= 0) return {};
            resolved[length] = '\0';
        }
        binary = resolved;
    }
    std::size_t slash = binary.rfind('/');
    std::string directory = slash == std::string::npos ? "." : binary.substr(0, slash);
    return directory + "/" + PROPFLOW_SITE_DATA_RELPATH;
}

int srchInitialize(srchHandle* handle) {
    if (handle == nullptr) return SRCH_BAD_ARGUMENT;
    std::vector<std::string> directories = splitSearchPath(std::getenv("DRAFTON_SEARCH_PATH"));
    // The data directory goes last, so files in the user's directories win over installed ones.
    directories.push_back(siteDataDirectory());
    auto* path = new SearchPath;
    for (const std::string& directory : directories) {
        // Existence is checked just once, here: a directory created later is not searched through
        // this handle.
        if (isDirectory(directory)) path->directories.push_back(directory);
    }
    if (path->directories.empty()) {
        delete path;
        return SRCH_NO_DIRECTORY;
    }
    *handle = path;
    return SRCH_OK;
}

int srchFind(srchHandle handle, const char* name, char* buffer, std::size_t size) {
    if (handle == nullptr || name == nullptr || buffer == nullptr) return SRCH_BAD_ARGUMENT;
    const auto* path = static_cast<const SearchPath*>(handle);
    for (const std::string& directory : path->directories) {
        std::string candidate = joinDirectory(directory, name);
        if (!isRegularFile(candidate)) continue;
        // The first match settles the answer even when it does not fit; later directories are not
        // tried. The extra byte is the terminating zero: "/data/a.txt" has 11 characters and needs
        // a size of 12.
        if (candidate.size() + 1 > size) return SRCH_BUFFER_TOO_SMALL;
        std::memcpy(buffer, candidate.c_str(), candidate.size() + 1);
        return SRCH_OK;
    }
    return SRCH_NOT_FOUND;
}

// The cast back to the real type is needed for the directory list to be destroyed with the handle.
void srchTerminate(srchHandle handle) { delete static_cast<SearchPath*>(handle); }
