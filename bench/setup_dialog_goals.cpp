// The Property Flow Setup dialog's goals, run through the loaded module as the host runs
// it, on the headless toolkit: opening, Apply, Select, Add and Delete, sorting and OK on
// large tables, each as a ratio to its baseline timed in the same run or as a time.
#include <fnmatch.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_tables.h"
#include "bench/ratio_report.h"
#include "bench/staged_module.h"
#include "bench/write_baseline.h"
#include "host/properties_host.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/resource_ids.h"

namespace {

using Clock = std::chrono::steady_clock;
using Script = std::function<void(HeadlessToolkit&, ScriptedDialog&)>;

// Runs the dialog on `project` with `script` (ended with Cancel, answering Yes, unless it
// ended itself); answers the seconds from the call until the dialog was shown.
double runDialog(const GeneratedProject& project, const Script& script) {
    // The toolkit and its handler are set up before the clock starts, so only the call into the
    // module counts.
    HeadlessToolkit toolkit;
    toolkit.answerEveryOtherMessageBox(IDYES);
    Clock::time_point shown;
    toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [&](ScriptedDialog& dialog) {
        // Taken before the script runs, so the answer leaves out whatever the script does; scripts
        // time their own steps.
        shown = Clock::now();
        script(toolkit, dialog);
        // A script that pressed OK may have ended the dialog already, and then there is nothing
        // left to cancel.
        if (!dialog.dialog().IsEnded()) dialog.press(IDC_SETUP_CANCEL);
    });
    const Clock::time_point start = Clock::now();
    const PropertiesOutcome outcome = callOnProperties(stagedModule(), project.workDirectory());
    // A run that went wrong ends the whole program with 1, as its time would otherwise be taken
    // for a very good figure.
    if (!outcome.called || !toolkit.failures().empty()) {
        std::printf("the dialog did not run as scripted\n");
        std::exit(1);
    }
    return std::chrono::duration<double>(shown - start).count();
}

// The count is returned so that callers can add it to a volatile sink, which keeps the loop from
// being optimized away.
long fnmatchPass(const std::vector<std::string>& names, const char* pattern) {
    long matched = 0;
    for (const std::string& name : names) matched += fnmatch(pattern, name.c_str(), 0) == 0;
    return matched;
}

// Each round opens the dialog once and takes three figures from it: the opening, an Apply with a
// filter, and an Apply without one. The baselines run in the same round, so work and baseline meet
// similar conditions of the machine.
void openAndApply() {
    GeneratedProject project(100'000);
    volatile std::size_t sink = 0;
    // 1e300 is above any real time, so the first round replaces it.
    RatioTimes open{1e300, 1e300};
    RatioTimes filtered{1e300, 1e300};
    RatioTimes everything{1e300, 1e300};
    for (int round = 0; round < 3; ++round) {
        open.baseline = std::min(
            open.baseline, secondsOf([&] { sink = sink + readAndSplitTable(project.flowFile()); }));
        // Two results come out of this one call: runDialog answers the opening time for open.work,
        // while the script stores its Apply times in filtered.work and everything.work through
        // references.
        open.work =
            std::min(open.work, runDialog(project, [&](HeadlessToolkit&, ScriptedDialog& dialog) {
                         dialog.type(IDC_NAME_FILTER, "func");
                         filtered.work =
                             std::min(filtered.work, secondsOf([&] { dialog.press(IDC_APPLY); }));
                         // Emptied only after the filtered Apply, so the second Apply starts from
                         // the filtered grid and has to bring the other rows back.
                         dialog.type(IDC_NAME_FILTER, "");
                         everything.work =
                             std::min(everything.work, secondsOf([&] { dialog.press(IDC_APPLY); }));
                     }));
        filtered.baseline =
            std::min(filtered.baseline,
                     secondsOf([&] { sink = sink + fnmatchPass(project.names(), "FUNC*"); }));
        // "*" matches every name, the counterpart of the empty filter.
        everything.baseline =
            std::min(everything.baseline,
                     secondsOf([&] { sink = sink + fnmatchPass(project.names(), "*"); }));
    }
    printRatio("open the dialog on 100,000 entries (headless, until shown)",
               "read + split on \"!\"", open, "<= 4");
    printRatio("Apply, Name func, over 100,000 entries", "fnmatch pass", filtered, "<= 2");
    printRatio("Apply, Name empty (all rows shown), 100,000 entries", "fnmatch pass", everything,
               "(<= 2)");
}

void selectEveryBox() {
    constexpr ROWCOL kRows = 100'000;
    GeneratedProject project(static_cast<int>(kRows));
    double best = 1e300;
    runDialog(project, [&](HeadlessToolkit& toolkit, ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        // Row 1 lies above the entries, so they fill rows 2 to 100,001. With columns 3 to 5 that
        // makes 300,000 boxes.
        grid.select(2, 3, kRows + 1, 5);
        // Deselect stands between the two Selects, so the second Select finds boxes to change
        // again. The best time is taken over all three commands.
        for (unsigned command : {ID_SELECT, ID_DESELECT, ID_SELECT}) {
            // The menu choice is set before the click that opens the menu, and stays outside the
            // timing.
            toolkit.chooseMenuCommand(command);
            best = std::min(best, secondsOf([&] { grid.rightClick(2, 3); }));
        }
    });
    printSeconds("Select over every check box of 100,000 rows", best, "<= 100 ms");
}

// The rounds share one dialog, because opening a million entries is not what is measured here.
void addDeleteAndSort() {
    constexpr int kEntries = 1'000'000;
    GeneratedProject project(kEntries);
    double add = 1e300;
    double remove = 1e300;
    double sort = 1e300;
    runDialog(project, [&](HeadlessToolkit&, ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        // Puts the current cell in the first entry's row, which decides where Add inserts.
        grid.click(2, 1);
        // Each Add is followed by a Delete, so every round starts with the same number of rows and
        // the times stay comparable.
        for (int round = 0; round < 5; ++round) {
            add = std::min(add, secondsOf([&] { dialog.press(IDC_ADD); }));
            remove = std::min(remove, secondsOf([&] { dialog.press(IDC_DELETE); }));
        }
        // Timed once, with no best of several: a further click would start from rows that are
        // already sorted.
        sort = secondsOf([&] { grid.click(1, 1); });
    });
    printSeconds("one Add at 1,000,000 rows (below the first row)", add, "<= 2 ms");
    printSeconds("one Delete at 1,000,000 rows (the second row)", remove, "<= 2 ms");
    // A copy of its own, since the sort below reorders it in place.
    std::vector<std::string> names = project.names();
    const double stableSort = secondsOf([&] { std::stable_sort(names.begin(), names.end()); });
    // The braces fill RatioTimes in the order of its fields, work first and then baseline.
    printRatio("sort by Name, 1,000,000 rows", "std::stable_sort of the names", {sort, stableSort},
               "<= 3");
}

// OK ends the dialog, so each round opens a new one. The opening time that runDialog answers is
// ignored, and only the press is timed.
void save() {
    GeneratedProject project(100'000);
    RatioTimes ok{1e300, 1e300};
    for (int round = 0; round < 3; ++round) {
        Clock::time_point pressed;
        double seconds = 0;
        runDialog(project, [&](HeadlessToolkit&, ScriptedDialog& dialog) {
            pressed = Clock::now();
            dialog.press(IDC_SETUP_OK);
            seconds = std::chrono::duration<double>(Clock::now() - pressed).count();
        });
        ok.work = std::min(ok.work, seconds);
        // Both files are read back after OK and outside the timing, so the baseline writes exactly
        // the bytes the dialog wrote.
        const std::string extract = readWholeFile(project.workDirectory() + "/zodID.txt");
        const std::string table = readWholeFile(project.flowFile());
        ok.baseline = std::min(ok.baseline, secondsOf([&] {
                                   // Written under other names, so the project's own files stay as
                                   // OK left them for the next round.
                                   writeAndSync(project.file("baseline_zodID.txt"), extract);
                                   writeAndSync(project.file("baseline_propflow.txt"), table);
                               }));
    }
    printRatio("OK on 100,000 entries (both files)", "write + fsync of the same bytes", ok,
               "<= 1.5");
}

}  // namespace

// Runs the parts named on the command line (open, select, rows, save), or all of them.
int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    // The parts run in the order of the calls below, not in that of the arguments. A name that
    // fits no part runs nothing, and the program still returns 0.
    const auto run = [&](const char* name, void (*part)()) {
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end()) part();
    };
    run("open", openAndApply);
    run("select", selectEveryBox);
    run("rows", addDeleteAndSort);
    run("save", save);
    return 0;
}
