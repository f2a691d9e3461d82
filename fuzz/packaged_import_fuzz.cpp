// A packaged design of three fuzzed files, loaded through the packaged-design library and
// imported into a table, as the Import command does. Input: the chip file, a zero byte,
// the part file, a zero byte, the net file. Checks that the load succeeds or reports its
// first error with a file and line that exist, and that the import keeps every rule of
// the table: a failed one changes nothing, a good one keeps the entries there were and
// adds only names the table may hold, once per owner, with the packaged design's flags.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/model_tables.h"
#include "fuzz/scratch_directory.h"
#include "model/import_report.h"
#include "model/prop_flow_model.h"
#include "model/storable_name.h"
#include "platform/pkd/pkd.h"

namespace {

fuzz_files::ScratchDirectory* scratch = nullptr;

// The table before the import: an entry of each owner that the design may name again.
constexpr std::string_view kTable =
    "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n"
    "COST!2!1!1!1!0!0!\nPN!4!0!1!0!0!0!\nvalue!1!1!1!1!0!0!\nWIDTH!3!0!1!1!0!0!\n";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::size_t linesOf(std::string_view text) {
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

// The rules of the table after a good import.
std::string importProblem(const PropFlowModel& before, const PropFlowModel& model) {
    const auto listsBefore = fuzz_model::ownerLists(before);
    const auto lists = fuzz_model::ownerLists(model);
    static const std::int32_t owners[] = {PropertyOwner::Pin, PropertyOwner::Function,
                                          PropertyOwner::Comp, PropertyOwner::Net};
    for (int i = 0; i < 4; ++i) {
        const std::vector<kclObject*> old(listsBefore[i]->begin(), listsBefore[i]->end());
        if (lists[i]->count() < old.size()) return "an entry was lost";
        std::size_t position = 0;
        for (kclObject* object : *lists[i]) {
            const PropFlowEntry& e = *asEntry(object);
            if (e.owner != owners[i]) return "an entry in another owner's list";
            if (model.findEntry(e.name, e.owner) != &e) return "a name twice in one owner";
            if (position < old.size()) {
                const PropFlowEntry& was = *asEntry(old[position]);
                if (was.name != e.name) return "an entry moved or was renamed";
                const bool unchanged = was.definedInDrafton == e.definedInDrafton &&
                                       was.definedInVantrel == e.definedInVantrel &&
                                       was.transfer == e.transfer;
                const bool packaged =
                    e.definedInDrafton == 1 && e.definedInVantrel == 0 && e.transfer == 0;
                if (!unchanged && !packaged) return "an entry got flags of no source";
            } else {
                if (e.definedInDrafton != 1 || e.definedInVantrel != 0 || e.transfer != 0) {
                    return "a new name without the packaged design's flags";
                }
                if (!isStorableName(e.name)) return "a name the table cannot hold";
                if (model.isReserved(e.name, e.owner)) return "a reserved name imported";
                if (model.isImportExcluded(e.name, e.owner)) return "an excluded name imported";
            }
            ++position;
        }
    }
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (scratch == nullptr) {
        scratch = new fuzz_files::ScratchDirectory;
        std::atexit([] { delete scratch; });
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view files[3];
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? input.find('\0', start) : std::string_view::npos;
        files[i] =
            input.substr(std::min(start, input.size()),
                         end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? input.size() : end + 1;
    }
    scratch->clear();
    const std::string directory = *scratch / "packaged";
    const std::string paths[3] = {directory + "/pstchip.dat", directory + "/pstxprt.dat",
                                  directory + "/pstxnet.dat"};
    for (int i = 0; i < 3; ++i) fuzz_files::writeFile(paths[i], files[i]);

    const std::size_t handles = pkdLiveHandles();
    pkdView* view = pkdSetupDesignView();
    if (view == nullptr) fail("no design view");
    const int loaded =
        pkdLoadPackagedFiles(view, paths[0].c_str(), paths[1].c_str(), paths[2].c_str());
    const pkdError error = *pkdLastError(view);
    pkdDeleteObject(view, 0);
    if ((loaded == 1) != (error.kind == pkdErrorKind::None)) fail("result and error disagree");
    if (loaded != 1) {
        int file = -1;
        for (int i = 0; i < 3; ++i) file = error.file == paths[i] ? i : file;
        if (file < 0) fail("the error names no file of the design: " + error.file);
        if (error.line < 0 || static_cast<std::size_t>(error.line) > linesOf(files[file])) {
            fail("the error's line is outside its file");
        }
        if (error.message.empty()) fail("an error without a message");
    }

    PropFlowModel before;
    before.initReservedNames();
    before.readFlowText(kTable);
    PropFlowModel model;
    model.initReservedNames();
    model.readFlowText(kTable);
    const ImportReport report = model.importPackagedDesign(directory);
    if (pkdLiveHandles() != handles) fail("the import left handles of the library");
    if (report.imported() != (loaded == 1)) fail("the import and the load disagree");
    if (!report.imported()) {
        if (report.problem != ImportReport::Problem::PackagedDesignBroken) {
            fail("a broken design reported as another problem");
        }
        if (report.line != error.line || report.reason.empty()) {
            fail("the report is not the load's first error");
        }
        if (fuzz_model::ownerListsText(model) != fuzz_model::ownerListsText(before)) {
            fail("a failed import changed the table");
        }
    } else {
        const std::string problem = importProblem(before, model);
        if (!problem.empty()) fail(problem);
    }
    if (importMessage(report).empty() != (report.imported() && report.skipped.count() == 0)) {
        fail("the message does not match the report");
    }
    return 0;
}
