#pragma once

#include <string>
#include <vector>

// The host's command line: propflow-host [--screenshot FILE] WORK_DIRECTORY.
struct HostOptions {
    bool showHelp = false;
    bool showVersion = false;
    std::string screenshotFile;  // when set: offscreen, save the dialog as PNG, then Cancel
    std::string workDirectory;
    std::string error;  // a usage error; empty when the line was understood
};

HostOptions parseHostOptions(const std::vector<std::string>& arguments);

// The text of --help.
std::string hostUsage();
