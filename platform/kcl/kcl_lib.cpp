#include "platform/kcl/kcl_lib.h"

namespace {
bool libraryInitialized = false;
}

void kclLib::init(bool) { libraryInitialized = true; }

bool kclLib::initialized() { return libraryInitialized; }
