#pragma once

// Start-up of the grid library. The module calls it before each dialog that holds a
// grid, as GXInit(1536, nullptr, nullptr). The grid needs no global set-up: the call is
// only recorded, and always answers true.
bool GXInit(unsigned version, void* resourceHandle, void* reserved);

// What GXInit has seen since the process started.
struct GridLibraryStartup {
    unsigned calls = 0;
    unsigned lastVersion = 0;
};
GridLibraryStartup GetGridLibraryStartup();
