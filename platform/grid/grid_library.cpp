/*
 * Keeps one process-wide record of GXInit calls and hands out copies of it.
 */
#include "platform/grid/grid_library.h"

namespace {
GridLibraryStartup startup;
}

bool GXInit(unsigned version, void*, void*) {
    ++startup.calls;
    startup.lastVersion = version;
    return true;
}

GridLibraryStartup GetGridLibraryStartup() { return startup; }
