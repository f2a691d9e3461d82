#pragma once

#include "platform/framework/module.h"
#include "resources/module_resources.h"

// Puts the module's dialog templates into the module chain once per test program, as the
// module's start-up does, so that the dialogs find template 129.
inline void registerModuleResources() {
    static const ModuleResources resources{"propflow", ModuleDialogTemplates(), ModuleMenus(), {}};
    static AFX_EXTENSION_MODULE module;
    if (module.bInitialized) return;
    AfxInitExtensionModule(module, &resources);
    new CDynLinkLibrary(module);
}
