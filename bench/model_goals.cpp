// The model's goals as ratios to the least work on the same bytes, in one run: loading
// a 100,000-entry table (read + split lines and fields on "!"), the memory of a
// 1,000,000-entry model (the size of its table file), and writing both files of a
// 100,000-entry model (write + fsync of the same bytes). Walking and freeing a large
// model are printed as times.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_tables.h"
#include "bench/ratio_report.h"
#include "bench/write_baseline.h"
#include "model/prop_flow_model.h"
#include "model/table_save.h"
#include "platform/kcl/kcl_large_memory.h"

namespace {

// The same, then the rename over the old file and the sync of its directory that a
// safe replacement needs on top: what is left of the ratio beyond this is the writer's.
void writeSyncAndRename(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".new";
    writeAndSync(temporary, bytes);
    ::rename(temporary.c_str(), path.c_str());
    const int directory =
        ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(directory);
    ::close(directory);
}

// The heap's bytes in use and the large arrays mapped beside it.
std::size_t heapInUse() {
    return mallinfo2().uordblks + mallinfo2().hblkhd + kclLargeMemoryMapped();
}

void load() {
    GeneratedProject project(100'000);
    volatile std::size_t sink = 0;
    const RatioTimes times = timeAgainst(
        9,
        [&] {
            PropFlowModel model;
            model.loadFlowFile(project.projectDirectory());
            sink = sink + model.pinEntries.count();
        },
        [&] { sink = sink + readAndSplitTable(project.flowFile()); });
    printRatio("load a 100,000-entry table into the model", "read + split on \"!\"", times, "<= 2");

    PropFlowModel model;
    model.loadFlowFile(project.projectDirectory());
    const RatioTimes walk = timeAgainst(
        9,
        [&] {
            for (const kclList* list : {&model.pinEntries, &model.compEntries,
                                        &model.functionEntries, &model.netEntries}) {
                for (kclObject* object : *list) sink = sink + asEntry(object)->name.size();
            }
        },
        [&] {
            for (const std::string& name : project.names()) sink = sink + name.size();
        });
    printRatio("walk the four owner lists of 100,000 entries", "walk a vector of the names", walk,
               "(cheap)");
}

void memoryAndFreeing() {
    GeneratedProject project(1'000'000);
    const auto fileSize = static_cast<double>(std::filesystem::file_size(project.flowFile()));
    const std::size_t atRest = heapInUse();
    auto model = std::make_unique<PropFlowModel>();
    model->loadFlowFile(project.projectDirectory());
    model->findEntry("PROP_1", 1);  // the name indexes, as the dialog's first lookup makes them
    const auto inUse = static_cast<double>(heapInUse() - atRest);
    std::printf("%-58s %10.1f MB | %-40s %10.1f MB | ratio %8.2f | goal <= 2\n",
                "model of 1,000,000 entries in memory (with name indexes)", inUse / 1e6,
                "size of its table file", fileSize / 1e6, inUse / fileSize);
    printSeconds("free a 1,000,000-entry model", secondsOf([&] { model.reset(); }), "(was 217 ms)");
}

void save() {
    GeneratedProject project(100'000);
    PropFlowModel model;
    model.loadFlowFile(project.projectDirectory());
    const std::string extractPath = project.file("zodID.txt");
    const std::string tablePath = project.file("propflow.txt");
    model.writeExtractFile(extractPath);
    model.saveFlowFile(tablePath);
    const std::string extract = readWholeFile(extractPath);
    const std::string table = readWholeFile(tablePath);
    // OK makes both files before it puts either in place.
    const auto writeAsOkDoes = [&] {
        TableSave save(model, extractPath, tablePath);
        save.make();
        save.putExtractInPlace();
        save.putFlowInPlace();
    };
    const RatioTimes times = timeAgainst(7, writeAsOkDoes, [&] {
        writeAndSync(project.file("baseline_zodID.txt"), extract);
        writeAndSync(project.file("baseline_propflow.txt"), table);
    });
    printRatio("write both files of 100,000 entries (as OK does)",
               "write + fsync of the same bytes", times, "<= 1.5");
    const RatioTimes replaced = timeAgainst(7, writeAsOkDoes, [&] {
        writeSyncAndRename(project.file("baseline_zodID.txt"), extract);
        writeSyncAndRename(project.file("baseline_propflow.txt"), table);
    });
    printRatio("write both files of 100,000 entries (as OK does)",
               "the same + rename over + directory fsync", replaced, "(the writer's own part)");
}

}  // namespace

int main() {
    load();
    memoryAndFreeing();
    save();
    return 0;
}
