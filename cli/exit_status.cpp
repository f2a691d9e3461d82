#include "cli/exit_status.h"

#include <algorithm>
#include <iostream>

namespace {

void writeLine(const std::string& message) {
    std::string line = message;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::cerr << "propflow: " << line << '\n';
}

}  // namespace

int report(ExitStatus status, const std::string& message) {
    writeLine(message);
    return status;
}

void warn(const std::string& message) { writeLine(message); }
