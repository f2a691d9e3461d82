#include "platform/toolkit/toolkit.h"

// The installed toolkit lives in the framework library, so that the host program and the
// loaded module see the same one.
namespace {
Toolkit* g_toolkit = nullptr;
}

Toolkit* GetToolkit() { return g_toolkit; }

void SetToolkit(Toolkit* toolkit) { g_toolkit = toolkit; }
