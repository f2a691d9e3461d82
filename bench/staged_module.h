#pragma once

#include <string>

#include "host/module_library.h"

// The module of the build tree, loaded once for the whole benchmark program and kept
// loaded, as the host keeps it.
inline const ModuleLibrary& stagedModule() {
    static ModuleLibrary loaded;
    static const bool ok = [] {
        std::string error;
        return loaded.load(PROPFLOW_STAGED_MODULE, error);
    }();
    static_cast<void>(ok);
    return loaded;
}
