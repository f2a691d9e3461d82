// The table's files on disk, as the dialog meets them: the first byte of the input picks
// the situation, the rest is the bytes of a property-flow file. Loads the project (copying
// the site default into it first when it has no table), saves the table and writes its
// zodID.txt through the safe writer, possibly with a write that fails part-way, a stale
// temporary file of a killed save, or a target reached through a link, and checks that
// what is on disk afterwards is what the model says it is.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/flow_file_invariants.h"
#include "fuzz/model_tables.h"
#include "fuzz/scratch_directory.h"
#include "model/flow_file_load.h"
#include "model/project_directory.h"
#include "model/prop_flow_model.h"
#include "model/storable_name.h"

namespace {

// The bits of the first byte.
enum Situation : unsigned {
    projectHasTable = 1u << 0,   // else the site default is copied (if there is one)
    noSiteDefault = 1u << 1,     // with no project table: nothing to copy
    readOnlyDefault = 1u << 2,   // the site default arrives read-only
    failingWrite = 1u << 3,      // the save's bytes stop after some of them
    staleTemporary = 1u << 4,    // a killed save's temporary file lies beside the table
    tableThroughLink = 1u << 5,  // tqxsetup/propflow.txt is a link to a file elsewhere
    dangling = 1u << 6,          // ... that does not exist yet
};

fuzz_files::ScratchDirectory* scratch = nullptr;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

mode_t modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A byte sink that passes `limit` bytes and then fails as a full disk does.
SafeFileWriter::WriteFunction failingAfter(std::size_t limit) {
    auto written = std::make_shared<std::size_t>(0);
    return [=](int fd, const char* data, std::size_t size) -> ssize_t {
        if (*written >= limit) {
            errno = ENOSPC;
            return -1;
        }
        ssize_t result = ::write(fd, data, std::min(size, limit - *written));
        if (result > 0) *written += static_cast<std::size_t>(result);
        return result;
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratch = new fuzz_files::ScratchDirectory;
    std::atexit([] { delete scratch; });
    // The search keeps its directories from its first use on: the site default's place
    // is fixed for the process, its contents are each input's.
    const std::string site = *scratch / "site";
    ::mkdir(site.c_str(), 0700);
    ::setenv("DRAFTON_SEARCH_PATH", site.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (scratch == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size == 0) return 0;
    const unsigned situation = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Clear what the last input left, but keep the site directory the search knows.
    fuzz_files::ScratchDirectory& dir = *scratch;
    dir.clear();
    const std::string site = dir / "site";
    ::mkdir(site.c_str(), 0700);
    const std::string work = dir / "project/lib/cell/work";
    std::filesystem::create_directories(work);
    const std::string projectDirectory = projectDirectoryOf(work);
    const std::string setup = dir / "project/tqxsetup";
    const std::string table = setup + "/propflow.txt";
    const std::string defaultTable = site + "/tqxsetup/propflow.txt";

    const bool hasTable = (situation & projectHasTable) != 0;
    const bool hasDefault = !hasTable && (situation & noSiteDefault) == 0;
    if (hasTable) fuzz_files::writeFile(table, text);
    if (hasDefault) {
        fuzz_files::writeFile(defaultTable, text);
        if ((situation & readOnlyDefault) != 0) ::chmod(defaultTable.c_str(), 0444);
    }

    PropFlowModel model;
    const FlowFileLoad load = model.loadFlowFile(projectDirectory);
    const bool loaded = load.read();
    // The one warning: none for a clean or a missing file, one naming the damage.
    const bool warned = !flowFileLoadMessage(load).empty();
    if (warned != (load.outcome == FlowFileLoad::Outcome::Unreadable ||
                   (loaded && load.damaged.count() != 0))) {
        fail("the load's warning does not match what it found");
    }
    PropFlowModel fromText;
    fromText.initReservedNames();
    fromText.readFlowText(text);
    if (hasTable || hasDefault) {
        if (!loaded) fail("a table that is there does not load");
        if (fuzz_model::ownerListsText(model) != fuzz_model::ownerListsText(fromText)) {
            fail("the loaded table differs from its text");
        }
        if (fuzz_files::readFile(table) != text) fail("the project's table is not the file");
        if (hasDefault && (modeOf(table) & S_IWUSR) == 0) fail("the copy stays read-only");
        if (hasDefault && fuzz_files::readFile(defaultTable) != text) {
            fail("the copy changed the site default");
        }
    } else if (loaded || !fuzz_model::ownerListsText(model).empty()) {
        fail("a table without a file");
    }
    std::string problem = flowModelProblem(model, text.size());
    if (!problem.empty()) fail(problem);

    // The save, through the dialog's path in Windows form.
    std::string target = table;
    if ((situation & tableThroughLink) != 0) {
        target = dir / "elsewhere/propflow.txt";
        ::mkdir((dir / "elsewhere").c_str(), 0700);
        ::mkdir(setup.c_str(), 0700);
        if ((situation & dangling) == 0) {
            if (!loaded)
                fuzz_files::writeFile(target, "");
            else
                ::rename(table.c_str(), target.c_str());
        }
        ::unlink(table.c_str());
        if (::symlink(target.c_str(), table.c_str()) != 0) fail("no link");
    }
    // Temporary files lie beside the file that the links lead to.
    const std::string targetDirectory = target.substr(0, target.rfind('/'));
    const std::string stale = targetDirectory + "/.propflow.txt.Zz09Aa";
    if ((situation & staleTemporary) != 0) fuzz_files::writeFile(stale, "killed half-way");
    const std::string before = fuzz_files::readFile(target);
    const bool existed = ::access(target.c_str(), F_OK) == 0;
    const mode_t modeBefore = modeOf(target);
    const std::string expected = model.flowFileText();
    const bool failing = (situation & failingWrite) != 0;
    const std::size_t limit = size > 1 ? (expected.size() * data[size - 1]) / 256 : 0;
    const bool saved =
        model.saveFlowFile(flowFilePathOf(projectDirectory),
                           failing ? failingAfter(limit) : SafeFileWriter::WriteFunction());

    // Without a table or a default to copy there is no tqxsetup directory to save into.
    const bool canSave = ::access(targetDirectory.c_str(), W_OK) == 0;
    if (saved != (canSave && (!failing || limit >= expected.size()))) {
        fail("the save answers wrongly");
    }
    if (saved) {
        if (fuzz_files::readFile(target) != expected) fail("the saved file is not the table");
        if (existed && modeOf(target) != modeBefore) fail("the save changed the permissions");
    } else {
        if (fuzz_files::readFile(target) != before) fail("a failed save changed the file");
        if (::access(target.c_str(), F_OK) == 0 && !existed) fail("a failed save made a file");
    }
    struct stat linkInfo {};
    if ((situation & tableThroughLink) != 0 &&
        (::lstat(table.c_str(), &linkInfo) != 0 || !S_ISLNK(linkInfo.st_mode))) {
        fail("the save replaced the link");
    }
    const std::string names = fuzz_files::namesIn(targetDirectory);
    if (names.find(".propflow.txt.") != std::string::npos) fail("a temporary file is left");
    if (saved) {
        PropFlowModel reloaded;
        if (!reloaded.loadFlowFile(projectDirectory).read()) fail("the saved table does not load");
        const std::string written = fuzz_model::ownerListsText(
            model, [](const PropFlowEntry& e) { return isStorableName(e.name); });
        if (fuzz_model::ownerListsText(reloaded) != written)
            fail("the saved table reloads otherwise");
    }

    // zodID.txt beside the work directory, always written whole.
    const std::string extract = extractFilePathOf(work);
    if (!model.writeExtractFile(extract)) fail("zodID.txt is not written");
    if (fuzz_files::readFile(work + "/zodID.txt") != model.extractFileText()) {
        fail("zodID.txt is not the table's");
    }
    return 0;
}
