/*
 * Turns the argument list into a HostOptions in one pass from left to right, and holds the usage
 * text. The first error ends the pass with the fields set so far left as they are, so a caller
 * must test error before it uses the others.
 */
#include "host/host_options.h"

HostOptions parseHostOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" counts as an option and is refused as unknown. After "--" even "-work" is
        // taken as the directory.
        const bool isOption = !optionsEnded && !argument.empty() && argument[0] == '-';
        if (!isOption) {
            if (!options.workDirectory.empty()) {
                options.error = "more than one work directory given";
                return options;
            }
            options.workDirectory = argument;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--version") {
            options.showVersion = true;
        } else if (argument == "--screenshot" && i + 1 < arguments.size()) {
            // The increment consumes the file name, which the loop would otherwise take for the
            // work directory. The name is not examined: "--screenshot --help" saves to a file
            // called --help.
            options.screenshotFile = arguments[++i];
        } else if (argument == "--screenshot") {
            options.error = "--screenshot needs a file name";
            return options;
        } else {
            options.error = "unknown option " + argument;
            return options;
        }
    }
    // Help and version requests need no directory.
    if (!options.showHelp && !options.showVersion && options.workDirectory.empty()) {
        options.error = "missing work directory";
    }
    return options;
}

std::string hostUsage() {
    return "Usage: propflow-host [--screenshot FILE] WORK_DIRECTORY\n"
           "\n"
           "Opens the Property Flow Setup dialog of the project three levels above\n"
           "WORK_DIRECTORY. OK writes WORK_DIRECTORY/zodID.txt and the project's\n"
           "tqxsetup/propflow.txt.\n"
           "\n"
           "  --screenshot FILE  open the dialog offscreen, save it as a PNG file, and\n"
           "                     close it with Cancel\n"
           "  --help             show this text\n"
           "  --version          show the version\n"
           "\n"
           "Exit status: 0 after OK, 1 after Cancel, 2 on an error.\n";
}
