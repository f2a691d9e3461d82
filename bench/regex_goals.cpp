// The wildcard matcher against the C library's fnmatch on the same names, as ratios:
// typical Name filters over 100,000 names (our time over fnmatch's: at most 1), a
// wildcard with many stars over a long name (our time over fnmatch's: at most 10), and
// unanchored expressions with several stars, which backtracking used to take cubic time
// for (time alone).
#include <fnmatch.h>

#include <string>

#include "bench/property_names.h"
#include "bench/ratio_report.h"
#include "regex/glob_pattern.h"
#include "regex/regex_engine.h"

namespace {

long globPass(const char* filter) {
    GlobPattern pattern(filter);
    long matched = 0;
    for (const std::string& name : propertyNames()) matched += pattern.matches(name.c_str()) != 0;
    return matched;
}

long fnmatchPass(const char* filter) {
    long matched = 0;
    for (const std::string& name : propertyNames()) {
        matched += fnmatch(filter, name.c_str(), 0) == 0;
    }
    return matched;
}

}  // namespace

int main() {
    volatile long sink = 0;
    for (const char* filter : {"FUNC_*", "PIN_?*", "*COST*"}) {
        if (globPass(filter) != fnmatchPass(filter)) {
            std::printf("%s: the matchers disagree\n", filter);
            return 1;
        }
        const RatioTimes times = timeAgainst(
            15, [&] { sink = sink + globPass(filter); },
            [&] { sink = sink + fnmatchPass(filter); });
        const std::string work = std::string("GlobPattern ") + filter + " over 100,000 names";
        // At least fnmatch's speed is at most its time.
        printRatio(work.c_str(), "fnmatch pass", times, "<= 1.0");
    }

    const char* const manyStars = "*A*A*A*A*A*A*A*A*B";
    const std::string as(4096, 'A');
    GlobPattern pattern(manyStars);
    const RatioTimes stars = timeAgainst(
        15,
        [&] {
            for (int i = 0; i < 100; ++i) sink = sink + pattern.matches(as.c_str());
        },
        [&] {
            for (int i = 0; i < 100; ++i) sink = sink + fnmatch(manyStars, as.c_str(), 0);
        });
    printRatio("*A*A*A*A*A*A*A*A*B over 4,096 A's", "fnmatch", stars, "<= 10");

    // The set keeps these programs from the wildcard walk: they are matched by backtracking
    // with the memo.
    const std::string text(2000, 'a');
    for (const char* expression : {".*[ab]*X", "[ab]*.*[ab]*X"}) {
        RegexEngine unanchored;
        unanchored.compile(expression);
        const double seconds = secondsOf([&] { sink = sink + unanchored.execute(text.c_str()); });
        const std::string work = std::string(expression) + " over 2,000 bytes (unanchored)";
        printSeconds(work.c_str(), seconds, "linear in the text (.*.*X took 6 s)");
    }
    return 0;
}
