/*
 * Finds files along the installation's search path through one search handle that is made on first
 * use and then reused.
 */
#include "model/installation_search.h"

#include <cstdio>
#include <cstring>

#include "platform/framework/files/file.h"
#include "platform/site/site.h"

namespace {
// Kept for the life of the module and shared by all dialog runs.
srchHandle searchHandle = nullptr;
// A later success does not clear this text, so it tells of a failure only when read after a call
// that returned nonzero.
std::string lastSearchError;
}  // namespace

bool fileExists(const std::string& path) {
    if (path.empty()) return false;
    CFile file;
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone);
}

int findInstallationFile(const char* name, std::string& result) {
    char pathBuffer[260];
    char errorText[1024];
    std::snprintf(pathBuffer, sizeof pathBuffer, "%s", name);
    if (searchHandle == nullptr) {
        int code = srchInitialize(&searchHandle);
        if (code != SRCH_OK) {
            // Null again whatever the failed call left there, since a non-null handle would make
            // the next call skip initialisation.
            searchHandle = nullptr;
            std::snprintf(errorText, sizeof errorText, "SPI_ERROR: %s", srchErrorMessage(code));
            lastSearchError = errorText;
            return -1;
        }
    }
    int code = srchFind(searchHandle, name, pathBuffer, sizeof pathBuffer);
    if (code != SRCH_OK) {
        std::snprintf(errorText, sizeof errorText,
                      "SPI_ERROR: Failed to find \"%s\", %s. Include the installation "
                      "directory in the path.",
                      name, srchErrorMessage(code));
        // The caller's result is left as it was on this path and on the one above.
        lastSearchError = errorText;
        return 1;
    }
    result = pathBuffer;
    return 0;
}

const std::string& lastSearchErrorText() { return lastSearchError; }

void resetInstallationSearch() {
    srchTerminate(searchHandle);
    // Without this the next lookup would hand the released handle to srchFind.
    searchHandle = nullptr;
}
