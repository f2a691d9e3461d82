#include "model/project_directory.h"

std::string projectDirectoryOf(const std::string& workDirectory) {
    return workDirectory + "\\..\\..\\..\\";
}
