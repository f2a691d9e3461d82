#include "host/properties_host.h"

#include <filesystem>
#include <memory>

#include "host/module_library.h"
#include "platform/framework/module.h"
#include "plugin/zod_id_ps_class.h"

namespace {

// The exported member function, called as the platform's C++ ABI calls a non-virtual
// member: the address of the whole object is the first argument.
using OnPropertiesFunction = int (*)(void*, const std::string&);

}  // namespace

PropertiesOutcome callOnProperties(const ModuleLibrary& module, const std::string& workDirectory) {
    PropertiesOutcome outcome;
    const CRuntimeClass* cls = AfxFindRuntimeClass("CZodIdPsClass");
    if (cls == nullptr || !cls->IsDerivedFrom(&CCmdTarget::classCCmdTarget)) {
        outcome.error = "the module does not provide the class CZodIdPsClass";
        return outcome;
    }
    auto onProperties = reinterpret_cast<OnPropertiesFunction>(module.symbol(kOnPropertiesSymbol));
    if (onProperties == nullptr) {
        outcome.error = "the module does not export CZodIdPsClass::OnProperties";
        return outcome;
    }
    std::unique_ptr<CObject> object(cls->CreateObject());
    if (object == nullptr) {
        outcome.error = "the module cannot create a CZodIdPsClass";
        return outcome;
    }
    // The editor that hosts the module runs it in the work directory, so the module's
    // file dialogs start there. A directory that cannot be entered leaves the current
    // one; the module reports whatever it cannot open.
    std::error_code ignored;
    std::filesystem::current_path(workDirectory, ignored);
    // The most derived object, found through the object's own virtual table: the host
    // knows the class only by its record.
    outcome.result = onProperties(dynamic_cast<void*>(object.get()), workDirectory);
    outcome.called = true;
    return outcome;
}

int exitStatusFor(const PropertiesOutcome& outcome) {
    if (!outcome.called) {
        return 2;
    }
    switch (outcome.result) {
        case 1:
            return 0;
        case 0:
            return 1;
        default:
            return 2;
    }
}
