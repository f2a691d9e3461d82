#include "cli/table_files.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "model/installation_search.h"
#include "model/project_directory.h"
#include "model/table_save.h"
#include "model/text_diff.h"
#include "platform/framework/files/file_access.h"
#include "platform/framework/files/windows_path.h"
#include "platform/framework/files/work_directory_access.h"

namespace fs = std::filesystem;

namespace {

// The site default's name along the installation's search path.
constexpr const char* kSiteDefaultName = "tqxsetup/propflow.txt";

}  // namespace

TableFiles::TableFiles(const std::string& workDirectory)
    : workDirectory(workDirectory),
      projectDirectory(projectDirectoryOf(workDirectory)),
      extractPath(extractFilePathOf(workDirectory)),
      flowPath(flowFilePathOf(projectDirectory)) {}

bool TableFiles::load(bool mayWrite, std::string& error) {
    // Said as the host says it.
    error = workDirectoryAccessProblem(workDirectory);
    if (!error.empty()) return false;
    // The dialog's refusal of a work directory whose project would be the root.
    error = workDirectoryProblem(workDirectory);
    if (!error.empty()) return false;
    // Whatever is at the path, readable or not, is the project's own table.
    std::error_code missing;
    const bool tableThere = fs::symlink_status(ResolveWindowsPath(flowPath), missing).type() !=
                            fs::file_type::not_found;
    if (mayWrite || tableThere) {
        tableLoad = model.loadFlowFile(projectDirectory);
        if (tableLoad.read()) return true;
        error = "cannot read the property table " + tableLoad.path + ": " + tableLoad.reason;
        return false;
    }
    // Reading the site default where it is leaves the project as it was.
    std::string siteDefault;
    std::string text;
    if (findInstallationFile(kSiteDefaultName, siteDefault) != 0) {
        error = lastSearchErrorText();
        return false;
    }
    if (!readFile(ResolveWindowsPath(siteDefault), text, error)) return false;
    model.initReservedNames();
    tableLoad.outcome = FlowFileLoad::Outcome::Read;
    tableLoad.path = ResolveWindowsPath(siteDefault);
    tableLoad.damaged = model.readFlowText(text);
    return true;
}

std::string TableFiles::damagedLinesMessage() const { return flowFileLoadMessage(tableLoad); }

int TableFiles::open(bool mayWrite) {
    std::string error;
    if (!load(mayWrite, error)) return report(kUsageOrIoError, error);
    const std::string damaged = damagedLinesMessage();
    if (!damaged.empty()) warn(damaged);
    return kDone;
}

bool TableFiles::readFile(const std::string& path, std::string& bytes, std::string& error) {
    if (ReadWholeFile(path, bytes).outcome == FileAccess::Outcome::Readable) return true;
    // Nothing there, a link that leads nowhere included: a write would make a new file.
    std::error_code status;
    if (!std::filesystem::exists(path, status)) return true;
    error = "cannot read " + path;
    return false;
}

bool TableFiles::diffFile(const std::string& path, const std::string& text, std::string& diff,
                          std::string& error) {
    const std::string resolved = ResolveWindowsPath(path);
    std::string onDisk;
    if (!readFile(resolved, onDisk, error)) return false;
    diff = diffTexts(onDisk, text, resolved, resolved).unified;
    return true;
}

int TableFiles::finish(bool dryRun) {
    if (dryRun) {
        std::string error;
        for (const auto& [path, text] : {std::pair{extractPath, model.extractFileText()},
                                         std::pair{flowPath, model.flowFileText()}}) {
            std::string diff;
            if (!diffFile(path, text, diff, error)) return report(kUsageOrIoError, error);
            std::cout << diff;
        }
        return kDone;
    }
    // Both files are made before either is put in place, so that a file that cannot be
    // written leaves the other as it was too.
    TableSave save(model, extractPath, flowPath);
    save.make();
    for (const auto& [path, made] :
         {std::pair{extractPath, save.extractMade()}, std::pair{flowPath, save.flowMade()}}) {
        if (!made) return report(kUsageOrIoError, "cannot write " + ResolveWindowsPath(path));
    }
    if (!save.putExtractInPlace()) {
        return report(kUsageOrIoError, "cannot write " + ResolveWindowsPath(extractPath));
    }
    if (!save.putFlowInPlace()) {
        return report(kUsageOrIoError, "cannot write " + ResolveWindowsPath(flowPath));
    }
    return kDone;
}
