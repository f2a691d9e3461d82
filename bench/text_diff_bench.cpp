// The dry run's diff on a million-line table: a few changed lines, and an import that
// adds blocks of lines among the old ones.
#include <benchmark/benchmark.h>

#include <string>

#include "model/text_diff.h"

namespace {

constexpr int lineCount = 1'000'000;

// For "NAME_" and 5 this gives "NAME_5!4!1!1!0!0!0!" and a newline.
std::string tableLine(const char* prefix, int i) {
    return prefix + std::to_string(i) + "!4!1!1!0!0!0!\n";
}

void BM_DiffMillionLinesFewChanges(benchmark::State& state) {
    std::string oldText;
    for (int i = 0; i < lineCount; ++i) oldText += tableLine("NAME_", i);
    std::string newText = oldText;
    // The search text has 12 characters but only 11 are replaced, so the "!" stays and the line
    // becomes "RENAMED!4!1!1!0!0!0!".
    newText.replace(newText.find("NAME_500000!"), 11, "RENAMED");
    newText += tableLine("ADDED_", 0);
    for (auto _ : state) {
        const TextDiff diff = diffTexts(oldText, newText, "old", "new");
        benchmark::DoNotOptimize(diff.linesAdded);
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_DiffMillionLinesFewChanges)->Unit(benchmark::kMillisecond);

void BM_DiffImportOfAMillionNames(benchmark::State& state) {
    std::string oldText;
    std::string newText;
    // Each section puts 100 common lines before 250,000 new ones: the old text has 400 lines, the
    // new one 1,000,400.
    for (int section = 0; section < 4; ++section) {
        for (int i = 0; i < 100; ++i) {
            oldText += tableLine("OLD_", section * 100 + i);
            newText += tableLine("OLD_", section * 100 + i);
        }
        // Starting at section * lineCount keeps the blocks apart: section 1 runs from 1,000,000 to
        // 1,249,999, so no new line occurs twice.
        for (int i = 0; i < lineCount / 4; ++i)
            newText += tableLine("NEW_", section * lineCount + i);
    }
    for (auto _ : state) {
        const TextDiff diff = diffTexts(oldText, newText, "old", "new");
        benchmark::DoNotOptimize(diff.linesAdded);
    }
    // Counts the added lines only, without the 400 common ones.
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_DiffImportOfAMillionNames)->Unit(benchmark::kMillisecond);

}  // namespace
