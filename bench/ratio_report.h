#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>

// Figures of the goal benchmarks: a piece of work timed next to the least work any
// program must do on the same bytes (its baseline), in the same run, and printed as
// their ratio. Each is timed several times, alternating, and the fastest run of each
// counts, so that a disturbance of the machine shows in neither.

template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct RatioTimes {
    double work;
    double baseline;
};

template <class Work, class Baseline>
RatioTimes timeAgainst(int rounds, Work&& work, Baseline&& baseline) {
    RatioTimes best{1e300, 1e300};
    for (int round = 0; round < rounds; ++round) {
        best.baseline = std::min(best.baseline, secondsOf(baseline));
        best.work = std::min(best.work, secondsOf(work));
    }
    return best;
}

// One line: what was timed, its time, the baseline's, the ratio and the goal.
inline void printRatio(const char* work, const char* baseline, RatioTimes times, const char* goal) {
    std::printf("%-58s %10.3f ms | %-40s %10.3f ms | ratio %8.2f | goal %s\n", work,
                times.work * 1e3, baseline, times.baseline * 1e3, times.work / times.baseline,
                goal);
    std::fflush(stdout);
}

// One line for a goal given in time alone.
inline void printSeconds(const char* work, double seconds, const char* goal) {
    std::printf("%-58s %10.3f ms | goal %s\n", work, seconds * 1e3, goal);
    std::fflush(stdout);
}
