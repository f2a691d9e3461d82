#include <array>

#include "platform/framework/module.h"
#include "plugin/zod_id_ps_class.h"
#include "resources/module_resources.h"

// The module's entry point and its registration with the framework. The platform calls
// the entry point when the library is attached to or detached from a process; on Linux
// the loader's constructor and destructor hooks stand in for those notifications.

namespace {

enum : unsigned { DLL_PROCESS_DETACH = 0, DLL_PROCESS_ATTACH = 1 };

AFX_EXTENSION_MODULE zodIdPsModule;

constexpr std::array<const CRuntimeClass*, 1> kModuleClasses = {&CZodIdPsClass::classCZodIdPsClass};

// Built on first use: the loader's constructor hook may run before this file's own
// dynamic initialisation.
HINSTANCE moduleInstance() {
    static const ModuleResources module = {"propflow_setup", ModuleDialogTemplates(), ModuleMenus(),
                                           kModuleClasses, ModuleAccelerators()};
    return &module;
}

// Every notification is answered with success; only the attach does anything.
bool DllMain(HINSTANCE instance, unsigned reason) {
    if (reason == DLL_PROCESS_ATTACH) {
        AfxInitExtensionModule(zodIdPsModule, instance);
        // The framework owns the library object from here on.
        new CDynLinkLibrary(zodIdPsModule);
    }
    return true;
}

__attribute__((constructor)) void onProcessAttach() {
    DllMain(moduleInstance(), DLL_PROCESS_ATTACH);
}

__attribute__((destructor)) void onProcessDetach() {
    DllMain(moduleInstance(), DLL_PROCESS_DETACH);
}

}  // namespace
