#include "cli/exit_status.h"

#include <iostream>

namespace {

// The message on one line: each line break, with the blanks that indent the next line,
// becomes one blank.
void writeLine(const std::string& message) {
    std::string line;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] != '\n') {
            line += message[i];
            continue;
        }
        while (i + 1 < message.size() && (message[i + 1] == '\n' || message[i + 1] == ' ')) ++i;
        if (i + 1 < message.size()) line += ' ';
    }
    std::cerr << "propflow: " << line << '\n';
}

}  // namespace

int report(ExitStatus status, const std::string& message) {
    writeLine(message);
    return status;
}

void warn(const std::string& message) { writeLine(message); }
