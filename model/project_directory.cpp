#include "model/project_directory.h"

#include "platform/framework/files/windows_path.h"

std::string projectDirectoryOf(const std::string& workDirectory) {
    return workDirectory + "\\..\\..\\..\\";
}

std::string workDirectoryProblem(const std::string& workDirectory) {
    // The parent steps are resolved on the text, as the file layer resolves them when
    // the table is read and written.
    if (ResolveWindowsPath(projectDirectoryOf(workDirectory)) != "/") return "";
    return "Cannot use work directory:\n    " + workDirectory +
           "\n\nThe project directory, three levels above it, would be the root of the file "
           "system.";
}

std::string extractFilePathOf(const std::string& workDirectory) {
    return workDirectory + "\\" + "zodID.txt";
}

std::string flowFilePathOf(const std::string& projectDirectory) {
    return projectDirectory + "tqxsetup" + "\\" + "propflow.txt";
}

std::string packagedDirectoryOf(const std::string& workDirectory) {
    // The host hands paths with "/"; a backslash alone would miss every separator.
    const std::size_t separator = workDirectory.find_last_of("\\/");
    const std::string parent =
        separator == std::string::npos ? std::string() : workDirectory.substr(0, separator + 1);
    return parent + "packaged";
}
