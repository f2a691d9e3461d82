/*
 * Probes the directory first and then each packaged file in turn, stopping at the first failure so
 * that its result is returned.
 */
#include "model/packaged_source_check.h"

#include "model/prop_flow_model.h"

FileAccess checkPackagedSource(const std::string& directory) {
    FileAccess access = CheckDirectory(directory);
    for (const char* file : kPackagedFiles) {
        if (access.outcome != FileAccess::Outcome::Readable) break;
        access = CheckReadableFile(PropFlowModel::joinPath(directory, file));
    }
    return access;
}
