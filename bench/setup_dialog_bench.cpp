#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/module_library.h"
#include "host/properties_host.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"

// The Property Flow Setup dialog on a large table, through the loaded module as the host
// runs it: opening (load and fill the grid), Apply with a Name filter, and OK (both files
// written).

namespace {

constexpr int kEntries = 100'000;

struct LargeProject {
    std::filesystem::path root;
    std::filesystem::path work;

    LargeProject() {
        root =
            std::filesystem::temp_directory_path() / ("dialog_bench." + std::to_string(getpid()));
        work = root / "lib" / "cell" / "work";
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(root / "tqxsetup");
        std::ofstream table(root / "tqxsetup" / "propflow.txt");
        table << "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";
        for (int i = 0; i < kEntries; ++i) {
            table << (i % 7 == 0 ? "FUNC_" : "PROP_") << i << '!' << 1 + i % 4 << "!1!1!" << i % 2
                  << "!0!0!\n";
        }
    }
    ~LargeProject() { std::filesystem::remove_all(root); }
};

const ModuleLibrary& module() {
    static ModuleLibrary loaded;
    static const bool ok = [] {
        std::string error;
        return loaded.load(PROPFLOW_STAGED_MODULE, error);
    }();
    static_cast<void>(ok);
    return loaded;
}

// Opens the dialog, lets `act` work in it, and ends it with Cancel unless it ended.
template <class Act>
void runDialog(benchmark::State& state, Act act) {
    LargeProject project;
    for (auto _ : state) {
        HeadlessToolkit toolkit;
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [&](ScriptedDialog& dialog) {
            act(dialog);
            if (!dialog.dialog().IsEnded()) dialog.press(IDC_SETUP_CANCEL);
        });
        const PropertiesOutcome outcome = callOnProperties(module(), project.work.string());
        if (!outcome.called || !toolkit.failures().empty()) {
            state.SkipWithError("the dialog did not run as scripted");
            break;
        }
    }
}

void BM_OpenLargeTable(benchmark::State& state) {
    runDialog(state, [](ScriptedDialog&) {});
}
BENCHMARK(BM_OpenLargeTable)->Unit(benchmark::kMillisecond);

void BM_OpenAndApplyNameFilter(benchmark::State& state) {
    runDialog(state, [](ScriptedDialog& dialog) {
        dialog.type(IDC_NAME_FILTER, "func");
        dialog.press(IDC_APPLY);
    });
}
BENCHMARK(BM_OpenAndApplyNameFilter)->Unit(benchmark::kMillisecond);

void BM_OpenAndSave(benchmark::State& state) {
    runDialog(state, [](ScriptedDialog& dialog) { dialog.press(IDC_SETUP_OK); });
}
BENCHMARK(BM_OpenAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
