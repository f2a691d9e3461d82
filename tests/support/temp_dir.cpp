/*
 * Makes a uniquely named directory with file helpers that resolve names below it, and a guard that
 * switches the current directory and back. Both destructors pass an error_code, so a failed
 * removal or return is not thrown.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "propflow-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so path_ is taken from pattern only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary directory";
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    fs::remove_all(path_, error);
}

// An absolute argument would replace path_ instead of extending it: "/x" gives "/x".
std::string TempDir::file(std::string_view relative) const { return (path_ / relative).string(); }

std::string TempDir::write(std::string_view relative, std::string_view contents) const {
    const fs::path target = path_ / relative;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << contents;
    return target.string();
}

std::string TempDir::makeDirectory(std::string_view relative) const {
    const fs::path target = path_ / relative;
    fs::create_directories(target);
    return target.string();
}

std::string TempDir::read(std::string_view relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// previous_ is initialised before the body changes directory, so it holds the place to return to.
CurrentDirectoryGuard::CurrentDirectoryGuard(const fs::path& directory)
    : previous_(fs::current_path()) {
    fs::current_path(directory);
}

CurrentDirectoryGuard::~CurrentDirectoryGuard() {
    std::error_code error;
    fs::current_path(previous_, error);
}
