// propflow: the property-flow table of a project, kept from scripts with the rules of
// the Property Flow Setup dialog. Exit status: 0 done, 1 refused or different, 2 usage
// or I/O error, each error one line on standard error.

#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "platform/site/site.h"

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) return report(kUsageOrIoError, line.error + " (see propflow --help)");
    if (line.version) {
        std::cout << "propflow " << PROPFLOW_VERSION << '\n';
        return kDone;
    }
    if (line.help) {
        const CommandSpec* command = findCommand(line.command);
        std::cout << (command == nullptr ? programHelp() : commandHelp(*command));
        return kDone;
    }
    siteInit(&argc, argv);
    return findCommand(line.command)->run(line);
}
