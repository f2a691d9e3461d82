// propflow import: the dialog's Import, from an extract control file or a packaged design.

#include <string>

#include "cli/commands.h"
#include "cli/table_files.h"
#include "model/installation_search.h"
#include "model/project_directory.h"

int runImport(const CommandLine& line) {
    if (line.has("extract") == line.has("packaged")) {
        return report(kUsageOrIoError, "import takes either --extract FILE or --packaged");
    }
    TableFiles table(line.operands[0]);
    std::string error;
    if (!table.load(!line.dryRun, error)) return report(kUsageOrIoError, error);
    if (line.has("extract")) {
        const std::string path = line.option("extract");
        if (!fileExists(path)) return report(kUsageOrIoError, "Cannot find zodID.txt file");
        table.model.importExtractFile(path);
    } else {
        const std::string directory = line.option("packaged").empty()
                                          ? packagedDirectoryOf(table.workDirectory)
                                          : line.option("packaged");
        if (!fileExists(directory + "\\" + "pstxprt.dat")) {
            return report(kUsageOrIoError, "Cannot find packaged directory");
        }
        if (!table.model.importPackagedDesign(directory)) {
            return report(kUsageOrIoError, "Error while loading packaged files");
        }
    }
    return table.finish(line.dryRun);
}
