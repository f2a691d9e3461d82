// Loading and saving a 100,000-entry property-flow file, writing zodID.txt from it, and
// deleting entries from its lists.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/prop_flow_model.h"

namespace {

constexpr int entryCount = 100000;

// A project directory holding tqxsetup/propflow.txt with entryCount entries of all four
// owners, a third of them transferring; removed at exit.
class GeneratedProject {
  public:
    GeneratedProject() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "propflow-bench-XXXXXX").string();
        directory_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directory(directory_ + "/tqxsetup");
        std::ofstream out(flowFile(), std::ios::binary);
        out << "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";
        for (int i = 0; i < entryCount; ++i) {
            out << "PROPERTY_" << i << '!' << (i % 4 + 1) << "!1!" << (i % 2) << '!'
                << (i % 3 == 0 ? 1 : 0) << "!0!0!\n";
        }
    }
    ~GeneratedProject() { std::filesystem::remove_all(directory_); }

    std::string projectDirectory() const { return directory_ + "/"; }
    std::string flowFile() const { return directory_ + "/tqxsetup/propflow.txt"; }
    std::string file(const char* name) const { return directory_ + "/" + name; }

  private:
    std::string directory_;
};

const GeneratedProject& project() {
    static GeneratedProject generated;
    return generated;
}

void BM_LoadFlowFile(benchmark::State& state) {
    for (auto _ : state) {
        PropFlowModel model;
        if (!model.loadFlowFile(project().projectDirectory()).read())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(model.pinEntries.count());
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_LoadFlowFile)->Unit(benchmark::kMillisecond);

void BM_SaveFlowFile(benchmark::State& state) {
    PropFlowModel model;
    model.loadFlowFile(project().projectDirectory());
    std::string target = project().file("saved_propflow.txt");
    for (auto _ : state) {
        if (!model.saveFlowFile(target)) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_SaveFlowFile)->Unit(benchmark::kMillisecond);

void BM_WriteExtractFile(benchmark::State& state) {
    PropFlowModel model;
    model.loadFlowFile(project().projectDirectory());
    std::string target = project().file("zodID.txt");
    for (auto _ : state) {
        if (!model.writeExtractFile(target)) state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_WriteExtractFile)->Unit(benchmark::kMillisecond);

// Deleting every Pin entry of the loaded table one by one, as Delete does, from the
// last to the first (the worst order for a list walked from the front).
void BM_RemovePinEntries(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<PropFlowModel>();
        model->loadFlowFile(project().projectDirectory());
        std::vector<kclObject*> pins(model->pinEntries.begin(), model->pinEntries.end());
        state.ResumeTiming();
        for (auto it = pins.rbegin(); it != pins.rend(); ++it) model->pinEntries.remove(*it);
        benchmark::DoNotOptimize(model->pinEntries.count());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * entryCount / 4);
}
BENCHMARK(BM_RemovePinEntries)->Unit(benchmark::kMillisecond);

}  // namespace
