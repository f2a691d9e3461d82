// The safe writer against what may stand at its target and what may go wrong while it
// writes. Input: a byte choosing what is at the target, a byte of its permissions, a
// byte saying where the bytes stop (0: nowhere), a byte capping each write (short
// writes), then the bytes to write. Checks the writer's promises: the target is replaced
// whole or left as it was, links stay links, permissions are kept, and no temporary file
// is left but a running writer's.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/scratch_directory.h"
#include "platform/framework/files/safe_file_writer.h"

namespace {

// What stands at the target (low three bits of the first byte).
enum class AtTarget {
    Nothing,
    File,
    ReadOnlyFile,
    LinkToFile,
    DanglingLink,
    LinkLoop,
    Directory,
    LinkChain
};
// Further bits of the first byte.
constexpr unsigned staleTemporary = 1u << 3;  // a killed writer's temporary file is there
constexpr unsigned runningWriter = 1u << 4;   // another writer of the target is still open
constexpr unsigned windowsForm = 1u << 5;     // the path is given with backslashes

fuzz_files::ScratchDirectory* scratch = nullptr;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

struct FileState {
    bool exists = false;
    std::string bytes;
    mode_t mode = 0;
};

FileState stateOf(const std::string& path) {
    FileState state;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return state;
    state.exists = true;
    state.bytes = fuzz_files::readFile(path);
    state.mode = info.st_mode & 07777;
    return state;
}

bool isLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

mode_t defaultMode() {
    mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (scratch == nullptr) {
        scratch = new fuzz_files::ScratchDirectory;
        std::atexit([] { delete scratch; });
    }
    if (size < 4) return 0;
    const unsigned choice = data[0];
    const auto atTarget = static_cast<AtTarget>(choice & 7u);
    // Owner read and write always, so that the old content can be checked; the rest from
    // the input. A read-only file loses the owner's write permission.
    mode_t mode = (static_cast<mode_t>(data[1]) & 0077) | 0600;
    if (atTarget == AtTarget::ReadOnlyFile) mode &= ~static_cast<mode_t>(0222);
    const std::size_t stopAfter = data[2];
    const std::size_t chunk = data[3] == 0 ? SIZE_MAX : data[3];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 4, size - 4);

    scratch->clear();
    const std::string dir = *scratch / "d";
    ::mkdir(dir.c_str(), 0700);
    const std::string target = dir + "/zodID.txt";
    std::string lands = target;  // the file that the bytes end up in
    switch (atTarget) {
        case AtTarget::Nothing:
            break;
        case AtTarget::File:
        case AtTarget::ReadOnlyFile:
            fuzz_files::writeFile(target, "old");
            ::chmod(target.c_str(), mode);
            break;
        case AtTarget::LinkToFile:
            lands = dir + "/real.txt";
            fuzz_files::writeFile(lands, "old");
            ::chmod(lands.c_str(), mode);
            ::symlink("real.txt", target.c_str());
            break;
        case AtTarget::DanglingLink:
            lands = dir + "/new.txt";
            ::symlink(lands.c_str(), target.c_str());
            break;
        case AtTarget::LinkLoop:
            ::symlink("loop.txt", target.c_str());
            ::symlink("zodID.txt", (dir + "/loop.txt").c_str());
            break;
        case AtTarget::Directory:
            ::mkdir(target.c_str(), 0700);
            break;
        case AtTarget::LinkChain:
            ::mkdir((dir + "/sub").c_str(), 0700);
            lands = dir + "/sub/end.txt";
            ::symlink("sub/middle.txt", target.c_str());
            ::symlink("../sub/./end.txt", (dir + "/sub/middle.txt").c_str());
            break;
    }
    const std::string landsDirectory = lands.substr(0, lands.rfind('/'));
    const std::string fileName = lands.substr(lands.rfind('/') + 1);
    const std::string stale = landsDirectory + "/." + fileName + ".k1LLed";
    if ((choice & staleTemporary) != 0) fuzz_files::writeFile(stale, "killed half-way");

    const bool opens = atTarget != AtTarget::ReadOnlyFile && atTarget != AtTarget::LinkLoop &&
                       atTarget != AtTarget::Directory;
    std::string path = target;
    if ((choice & windowsForm) != 0) std::replace(path.begin(), path.end(), '/', '\\');

    std::unique_ptr<SafeFileWriter> running;
    if ((choice & runningWriter) != 0) {
        running = std::make_unique<SafeFileWriter>(target);
        if (running->open() != opens) fail("the running writer opens wrongly");
    }
    const std::string namesBefore = fuzz_files::namesIn(landsDirectory);
    const FileState before = stateOf(lands);

    auto written = std::make_shared<std::size_t>(0);
    SafeFileWriter writer(path,
                          [=](int fd, const char* bytesToWrite, std::size_t count) -> ssize_t {
                              if (stopAfter != 0 && *written >= stopAfter) {
                                  errno = EIO;
                                  return -1;
                              }
                              std::size_t allowed = std::min(count, chunk);
                              if (stopAfter != 0) allowed = std::min(allowed, stopAfter - *written);
                              ssize_t result = ::write(fd, bytesToWrite, allowed);
                              if (result > 0) *written += static_cast<std::size_t>(result);
                              return result;
                          });
    if (writer.open() != opens) fail("open answers wrongly");
    if (writer.error().empty() == !opens) fail("the error text does not match the answer");
    if (atTarget == AtTarget::LinkLoop &&
        writer.error().find("the symbolic links form a loop") == std::string::npos) {
        fail("a loop without its error");
    }
    // The bytes in pieces of many sizes, then the commit.
    std::size_t at = 0;
    bool wrote = true;
    while (at < bytes.size()) {
        std::size_t piece = std::min(bytes.size() - at, std::size_t{1} + at % 97);
        wrote = writer.write(bytes.substr(at, piece)) && wrote;
        at += piece;
    }
    const bool committed = writer.commit();
    const bool shouldCommit = opens && (stopAfter == 0 || stopAfter >= bytes.size());
    if (committed != shouldCommit) fail("commit answers wrongly");
    if (!wrote && committed) fail("a failed write was committed");

    const FileState after = stateOf(lands);
    if (committed) {
        if (!after.exists || after.bytes != bytes) fail("the target is not the bytes written");
        const mode_t expectedMode = before.exists ? before.mode : defaultMode();
        if (after.mode != expectedMode) fail("the permissions changed");
    } else if (after.exists != before.exists || after.bytes != before.bytes ||
               after.mode != before.mode) {
        fail("a failed write changed the target");
    }
    if (atTarget != AtTarget::Nothing && atTarget != AtTarget::File &&
        atTarget != AtTarget::ReadOnlyFile && atTarget != AtTarget::Directory && !isLink(target)) {
        fail("a link was replaced");
    }
    // Left: what was there, but a stale temporary file once a writer opened, and the
    // running writer's own.
    std::string names = fuzz_files::namesIn(landsDirectory);
    if (committed && !before.exists) {
        const std::size_t at2 = names.find(fileName + " ");
        if (at2 == std::string::npos) fail("the new file is missing");
    }
    if (opens && names.find(".k1LLed") != std::string::npos) fail("a stale temporary file stays");
    running.reset();
    names = fuzz_files::namesIn(landsDirectory);
    const std::string prefix = "." + fileName + ".";
    for (std::size_t found = names.find(prefix); found != std::string::npos;
         found = names.find(prefix, found + 1)) {
        if (names.compare(found, prefix.size() + 6, prefix + "k1LLed") != 0) {
            fail("a temporary file is left: " + names + " (before: " + namesBefore + ")");
        }
    }
    return 0;
}
