/*
 * Times a grid of 100,000 property rows under Google Benchmark: filling it, inserting and removing
 * one row in the middle, removing the data rows at once, and sorting. The benchmarks share one
 * fill routine, which adds rows singly with painting off. Where filling is not the thing measured,
 * it runs before the loop or with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/grid/grid_wnd.h"

namespace {

constexpr ROWCOL kRows = 100'000;

// The property table's row: a name, an owner drop-down and three check boxes.
void WriteRow(CGXGridWnd& grid, ROWCOL row, ROWCOL index) {
    grid.InsertRows(row, 1);
    // Names repeat every 977 rows, so index 977 gives PROPERTY_0 again and a sort on this column
    // meets equal keys.
    grid.WriteStyle(CGXRange(row, 1), CGXStyle()
                                          .SetHorizontalAlignment(GridHorizontalAlignment::Left)
                                          .SetVerticalAlignment(GridVerticalAlignment::Center)
                                          .SetValue("PROPERTY_" + std::to_string(index % 977)));
    grid.WriteStyle(CGXRange(row, 2), CGXStyle()
                                          .SetControl(GridControl::DropDownList)
                                          .SetValueType(GridValueType::Number)
                                          .SetChoiceList("Comp\nFunction\nNet\nPin\n")
                                          .SetHorizontalAlignment(GridHorizontalAlignment::Center)
                                          .SetValue(std::to_string(1 + index % 4)));
    for (ROWCOL col = 3; col <= 5; ++col) {
        // Only column 5 is ever disabled, in rows whose index divides by three: 0, 3, 6.
        grid.WriteStyle(CGXRange(row, col),
                        CGXStyle()
                            .SetControl(GridControl::CheckBox)
                            .SetHorizontalAlignment(GridHorizontalAlignment::Center)
                            .SetBackground(GridColor{255, 255, 255})
                            .SetEnabled(col != 5 || index % 3 != 0));
        grid.WriteInteger(CGXRange(row, col), index % 2);
    }
}

void Fill(CGXGridWnd& grid) {
    grid.Initialize();
    grid.SetRowCount(1);
    grid.SetColCount(5);
    grid.SetFrozenRows(1, 1);
    grid.SetPainting(false);
    // Data starts below row 1, so index 0 lands in row 2 and index 99,999 in row 100,001.
    for (ROWCOL index = 0; index < kRows; ++index) WriteRow(grid, 2 + index, index);
    grid.SetPainting(true);
    grid.Redraw();
}

void BM_FillTable(benchmark::State& state) {
    for (auto _ : state) {
        // Constructed inside the loop, so each round also times the grid's destruction.
        CGXGridWnd grid;
        Fill(grid);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
}
BENCHMARK(BM_FillTable)->Unit(benchmark::kMillisecond);

// Add and Delete in the middle of a full table.
void BM_InsertAndRemoveMiddleRow(benchmark::State& state) {
    CGXGridWnd grid;
    Fill(grid);
    for (auto _ : state) {
        WriteRow(grid, kRows / 2, 0);
        // Takes out the row just inserted, so the table does not grow from round to round.
        grid.RemoveRows(kRows / 2, kRows / 2);
    }
}
BENCHMARK(BM_InsertAndRemoveMiddleRow)->Unit(benchmark::kMicrosecond);

// The filter's rebuild: remove every data row at once.
void BM_RemoveAllRows(benchmark::State& state) {
    CGXGridWnd grid;
    for (auto _ : state) {
        state.PauseTiming();
        Fill(grid);
        state.ResumeTiming();
        grid.RemoveRows(2, grid.GetRowCount());
    }
}
BENCHMARK(BM_RemoveAllRows)->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State& state) {
    CGXGridWnd grid;
    // Filled once; each later round sorts the order the previous one left.
    Fill(grid);
    ROWCOL col = 1;
    for (auto _ : state) {
        grid.SortRows(col);
        col = col == 1 ? 2 : 1;  // alternate, so that every round moves rows
    }
}
BENCHMARK(BM_SortByColumn)->Unit(benchmark::kMillisecond);

}  // namespace
