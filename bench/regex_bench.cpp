/*
 * Measures wildcard filters over the list propertyNames() returns, and single patterns against one
 * long name, through GlobPattern, RegexEngine without its memo, and fnmatch. The filter benchmarks
 * take their argument as an index into kFilters, count the matches of each pass, and hand the last
 * count to setFilterLabel, so the matchers can be compared on equal work. The long-name benchmarks
 * take the argument as the name's length and build pattern and name before the timed loop, so that
 * matching alone is measured.
 */
#include <benchmark/benchmark.h>
#include <fnmatch.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bench/property_names.h"
#include "regex/glob_pattern.h"
#include "regex/regex_engine.h"

namespace {

// The DenseRange(0, 2) of each filter benchmark runs over these indices: a filter added here is
// measured only once those upper bounds are raised too, and a bound above the last index reads
// past the array.
const char* const kFilters[] = {"FUNC_*", "PIN_?*", "*COST*"};

// `matched` is the count of one pass, not a sum over the iterations. Items are names tested: 10
// iterations over 100,000 names count as 1,000,000.
void setFilterLabel(benchmark::State& state, const char* filter, long matched) {
    state.SetLabel(filter);
    state.counters["matched"] = static_cast<double>(matched);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(propertyNames().size()));
}

// One pattern per Apply, tested against every name.
void BM_GlobPatternFilter(benchmark::State& state) {
    const char* filter = kFilters[state.range(0)];
    long matched = 0;
    for (auto _ : state) {
        // Built inside the timed loop, so each pass pays for one construction, spread over all the
        // names.
        GlobPattern pattern(filter);
        matched = 0;
        for (const std::string& name : propertyNames())
            matched += pattern.matches(name.c_str()) != 0;
        benchmark::DoNotOptimize(matched);
    }
    setFilterLabel(state, filter, matched);
}
BENCHMARK(BM_GlobPatternFilter)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same search without the memo of failed tries, to show what the memo costs.
void BM_GlobFilterWithoutMemo(benchmark::State& state) {
    const char* filter = kFilters[state.range(0)];
    long matched = 0;
    for (auto _ : state) {
        RegexEngine engine;
        // The text that globToRegex yields is used without a check, so each filter here must be
        // one it can translate.
        engine.compile(globToRegex(filter)->c_str());
        matched = 0;
        for (const std::string& name : propertyNames()) {
            matched += engine.executeWithoutMemo(name.c_str()) != 0;
        }
        benchmark::DoNotOptimize(matched);
    }
    setFilterLabel(state, filter, matched);
}
BENCHMARK(BM_GlobFilterWithoutMemo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same names and wildcards through the C library's wildcard matcher.
void BM_FnmatchFilter(benchmark::State& state) {
    const char* filter = kFilters[state.range(0)];
    long matched = 0;
    for (auto _ : state) {
        matched = 0;
        for (const std::string& name : propertyNames()) {
            // fnmatch answers 0 for a match, the reverse of matches(), hence the comparison with
            // 0.
            matched += fnmatch(filter, name.c_str(), 0) == 0;
        }
        benchmark::DoNotOptimize(matched);
    }
    setFilterLabel(state, filter, matched);
}
BENCHMARK(BM_FnmatchFilter)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A new pattern for every name: the cost of translating and compiling each time.
void BM_GlobPatternPerName(benchmark::State& state) {
    const char* filter = kFilters[state.range(0)];
    long matched = 0;
    for (auto _ : state) {
        matched = 0;
        for (const std::string& name : propertyNames()) {
            matched += GlobPattern(filter).matches(name.c_str()) != 0;
        }
        benchmark::DoNotOptimize(matched);
    }
    setFilterLabel(state, filter, matched);
}
BENCHMARK(BM_GlobPatternPerName)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Names made of As only: the wildcard with many stars must try every way of placing its
// As before it can fail, the typical one fails at once.
const char kManyStars[] = "*A*A*A*A*A*A*A*A*B";

// The name holds no B, so the match has to fail, whatever the length.
void BM_ManyStarsMemo(benchmark::State& state) {
    const std::string name(static_cast<std::size_t>(state.range(0)), 'A');
    GlobPattern pattern(kManyStars);
    for (auto _ : state) benchmark::DoNotOptimize(pattern.matches(name.c_str()));
    state.SetLabel(kManyStars);
}
BENCHMARK(BM_ManyStarsMemo)->Arg(16)->Arg(24)->Arg(32)->Arg(64)->Arg(256)->Arg(1024);

void BM_ManyStarsPlainBacktracking(benchmark::State& state) {
    const std::string name(static_cast<std::size_t>(state.range(0)), 'A');
    RegexEngine engine;
    engine.compile(globToRegex(kManyStars)->c_str());
    for (auto _ : state) benchmark::DoNotOptimize(engine.executeWithoutMemo(name.c_str()));
    state.SetLabel(kManyStars);
}
// The eight As of the pattern can be placed in 12,870 ways in a name of 16, 735,471 ways in one of
// 24 and 10,518,300 ways in one of 32, so each longer name costs far more without a memo.
BENCHMARK(BM_ManyStarsPlainBacktracking)->Arg(16)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_ManyStarsFnmatch(benchmark::State& state) {
    const std::string name(static_cast<std::size_t>(state.range(0)), 'A');
    for (auto _ : state) benchmark::DoNotOptimize(fnmatch(kManyStars, name.c_str(), 0));
    state.SetLabel(kManyStars);
}
// The same lengths as for BM_ManyStarsMemo, so that the two can be compared length by length.
BENCHMARK(BM_ManyStarsFnmatch)->Arg(16)->Arg(24)->Arg(32)->Arg(64)->Arg(256)->Arg(1024);

// The first letter already differs from the pattern's F, so the length of the name has no part in
// the answer.
void BM_TypicalOnLongNames(benchmark::State& state) {
    const std::string name(static_cast<std::size_t>(state.range(0)), 'A');
    GlobPattern pattern("FUNC_*");
    for (auto _ : state) benchmark::DoNotOptimize(pattern.matches(name.c_str()));
    state.SetLabel("FUNC_*");
}
BENCHMARK(BM_TypicalOnLongNames)->Arg(16)->Arg(24)->Arg(32)->Arg(64)->Arg(256)->Arg(1024);

}  // namespace
