/*
 * Runs one dialog session: the command line is parsed and checked, the toolkit, help viewer and
 * application object are built, the module is loaded, and callOnProperties runs its dialog.
 * Failures detected here leave through fail, which prints the reason and yields the error status.
 * The checks that need no display come first, so that they also work without one.
 */
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "host/host_application.h"
#include "host/host_options.h"
#include "host/module_library.h"
#include "host/properties_host.h"
#include "host/qt_help_viewer.h"
#include "host/screenshot_taker.h"
#include "platform/framework/files/work_directory_access.h"
#include "platform/toolkit/qt/display_check.h"
#include "platform/toolkit/qt/qt_toolkit.h"

// The host program: opens the module's Property Flow Setup dialog on a work directory.
// Exit status: 0 after OK, 1 after Cancel, 2 on an error (said on standard error).

namespace {

constexpr int kErrorStatus = 2;

int fail(const std::string& message) {
    std::cerr << "propflow-host: " << message << '\n';
    return kErrorStatus;
}

}  // namespace

int main(int argc, char** argv) {
    const HostOptions options = parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Tested before the help and version flags, so "--help --bogus" reports the unknown option.
    if (!options.error.empty()) {
        return fail(options.error + " (see --help)");
    }
    if (options.showHelp) {
        std::cout << hostUsage();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "propflow-host " << PROPFLOW_VERSION << '\n';
        return 0;
    }
    if (const std::string problem = workDirectoryAccessProblem(options.workDirectory);
        !problem.empty()) {
        return fail(problem);
    }
    const std::filesystem::path executable = currentExecutable();
    if (executable.empty()) {
        return fail("cannot find the host's own executable");
    }

    if (!options.screenshotFile.empty()) {
        // Must precede the QApplication, which reads this variable when it picks its platform
        // plug-in. The final 1 replaces a value the user has set.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::string reason;
    if (!canOpenDisplay(&reason)) {
        return fail(reason);
    }
    QApplication qtApplication(argc, argv);
    QtToolkit toolkit;
    // A screenshot shows the dialog as its template lays it out, whatever size the user
    // gave it last time.
    toolkit.setRemembersLayout(options.screenshotFile.empty());
    SetToolkit(&toolkit);
    QtHelpViewer helpViewer(toolkit);
    // Declared after the viewer it refers to, and therefore destroyed before it.
    HostApplication application(helpViewer, installedHelpDirectory(executable));

    ModuleLibrary module;
    std::string loadError;
    if (!module.load(installedModuleFile(executable), loadError)) {
        return fail("cannot load the module: " + loadError);
    }

    std::unique_ptr<ScreenshotTaker> screenshot;
    if (!options.screenshotFile.empty()) {
        // Created before the call below, which does not return until the dialog closes; the timer
        // ticks while the dialog runs.
        screenshot =
            std::make_unique<ScreenshotTaker>(QString::fromStdString(options.screenshotFile));
    }
    // Made absolute while the starting directory is still current, since callOnProperties changes
    // it: "work" given in /home/u becomes /home/u/work.
    const std::string workDirectory = std::filesystem::absolute(options.workDirectory).string();
    const PropertiesOutcome outcome = callOnProperties(module, workDirectory);
    if (!outcome.called) {
        return fail(outcome.error);
    }
    if (outcome.result == -1) {
        return fail("the module could not create its dialog");
    }
    // A failed save outranks the dialog's own answer. A run that saved its picture goes on to
    // report the Cancel, status 1.
    if (screenshot != nullptr && !screenshot->saved()) {
        return fail("could not save the screenshot " + options.screenshotFile);
    }
    return exitStatusFor(outcome);
}
