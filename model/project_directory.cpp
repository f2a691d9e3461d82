#include "model/project_directory.h"

std::string projectDirectoryOf(const std::string& workDirectory) {
    return workDirectory + "\\..\\..\\..\\";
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
