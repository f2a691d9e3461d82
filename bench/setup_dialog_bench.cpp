#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/staged_module.h"
#include "host/properties_host.h"
#include "platform/framework/accelerator.h"
#include "platform/framework/clipboard.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"

// The Property Flow Setup dialog on a large table, through the loaded module as the host
// runs it: opening (load and fill the grid), Apply with a Name filter, a paste and a
// Select over the whole table with their Undo and Redo, Show changes, and OK (both files
// written). Opening alone is the least work the others include.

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

// Opens the dialog, lets `act` work in it, and ends it with Cancel (and Yes) unless it
// ended.
template <class Act>
void runDialog(benchmark::State& state, Act act) {
    LargeProject project;
    for (auto _ : state) {
        HeadlessToolkit toolkit;
        // Cancel asks once changes remain after Undo, Redo or Paste.
        toolkit.answerEveryOtherMessageBox(IDYES);
        toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [&](ScriptedDialog& dialog) {
            act(dialog);
            if (!dialog.dialog().IsEnded()) dialog.press(IDC_SETUP_CANCEL);
        });
        const PropertiesOutcome outcome = callOnProperties(stagedModule(), project.work.string());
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

// 1,000 pasted rows: 500 update entries spread over the table, 500 are new; then the
// paste is undone and redone.
void BM_OpenPasteUndoRedo(benchmark::State& state) {
    std::string rows;
    for (int i = 0; i < 1000; ++i) {
        const int entry = i % 2 == 0 ? i * 97 : kEntries + i;
        rows += std::string(entry % 7 == 0 && entry < kEntries ? "FUNC_" : "PROP_") +
                std::to_string(entry) + "\t" + std::to_string(1 + entry % 4) + "\t1\t1\t1\n";
    }
    runDialog(state, [&](ScriptedDialog& dialog) {
        SetClipboardText(rows);
        dialog.pressKey('V', FCONTROL);
        dialog.pressKey('Z', FCONTROL);
        dialog.pressKey('Y', FCONTROL);
    });
}
BENCHMARK(BM_OpenPasteUndoRedo)->Unit(benchmark::kMillisecond);

// Select over every box of every row, undone and redone.
void BM_OpenSelectAllUndoRedo(benchmark::State& state) {
    runDialog(state, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.select(2, 3, kEntries + 1, 5);
        dialog.command(ID_SELECT);
        dialog.pressKey('Z', FCONTROL);
        dialog.pressKey('Y', FCONTROL);
    });
}
BENCHMARK(BM_OpenSelectAllUndoRedo)->Unit(benchmark::kMillisecond);

void BM_OpenSelectAll(benchmark::State& state) {
    runDialog(state, [&](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.select(2, 3, kEntries + 1, 5);
        dialog.command(ID_SELECT);
    });
}
BENCHMARK(BM_OpenSelectAll)->Unit(benchmark::kMillisecond);

// Show changes after a change: both files made and compared with the disk.
void BM_OpenShowChanges(benchmark::State& state) {
    runDialog(state, [&](ScriptedDialog& dialog) {
        dialog.grid(IDC_PROPERTY_GRID).toggle(2, 3);
        dialog.pressKey('D', FCONTROL);
    });
}
BENCHMARK(BM_OpenShowChanges)->Unit(benchmark::kMillisecond);

void BM_OpenAndSave(benchmark::State& state) {
    runDialog(state, [](ScriptedDialog& dialog) { dialog.press(IDC_SETUP_OK); });
}
BENCHMARK(BM_OpenAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
