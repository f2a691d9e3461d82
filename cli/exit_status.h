#pragma once

#include <string>

// propflow's exit statuses.
enum ExitStatus : int {
    kDone = 0,
    kRefusedOrDifferent = 1,
    kUsageOrIoError = 2,
};

// Writes "propflow: " and `message` on standard error as one line (line breaks in the
// dialog's messages become blanks) and answers `status`.
int report(ExitStatus status, const std::string& message);

// Writes a warning the same way; the command goes on.
void warn(const std::string& message);
