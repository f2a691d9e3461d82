// propflow check: whether zodID.txt on disk is what the table would write.

#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/table_files.h"

// Answers kDone only when the diff is empty and the table has no damaged lines.
int runCheck(const CommandLine& line) {
    TableFiles table(line.operands[0]);
    std::string error;
    if (!table.load(false, error)) return report(kUsageOrIoError, error);
    std::string diff;
    if (!TableFiles::diffFile(table.extractPath, table.model.extractFileText(), diff, error)) {
        return report(kUsageOrIoError, error);
    }
    // The diff is printed before the verdict, so it appears for a damaged table too.
    std::cout << diff;
    const std::string damaged = table.damagedLinesMessage();
    if (!damaged.empty()) {
        // The final report carries the damaged lines, so the difference has to be told separately
        // here.
        if (!diff.empty()) warn("zodID.txt is not what the table would write");
        return report(kRefusedOrDifferent, damaged);
    }
    if (diff.empty()) return kDone;
    return report(kRefusedOrDifferent, "zodID.txt is not what the table would write");
}
