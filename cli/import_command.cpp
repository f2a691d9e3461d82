// propflow import: the dialog's Import, from an extract control file or a packaged design.

#include <string>

#include "cli/commands.h"
#include "cli/table_files.h"
#include "model/project_directory.h"

int runImport(const CommandLine& line) {
    if (line.has("extract") == line.has("packaged")) {
        return report(kUsageOrIoError, "import takes either --extract FILE or --packaged");
    }
    TableFiles table(line.operands[0]);
    if (const int status = table.open(!line.dryRun()); status != kDone) return status;
    const std::string directory = line.option("packaged").empty()
                                      ? packagedDirectoryOf(table.workDirectory)
                                      : line.option("packaged");
    const ImportReport imported = line.has("extract")
                                      ? table.model.importExtractFile(line.option("extract"))
                                      : table.model.importPackagedDesign(directory);
    // What the import met, in the dialog's words: a source that cannot be read imports
    // nothing; skipped names are a warning.
    const std::string message = importMessage(imported);
    if (!imported.imported()) return report(kUsageOrIoError, message);
    if (!message.empty()) warn(message);
    return table.finish(line.dryRun());
}
