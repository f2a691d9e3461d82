/*
 * Loads the plug-in with dlopen, looks up its symbols, and works out where the module and the
 * running executable are. Until load succeeds, symbol answers null.
 */
#include "host/module_library.h"

#include <dlfcn.h>

#include <system_error>

bool ModuleLibrary::load(const std::filesystem::path& moduleFile, std::string& error) {
    // Given a name without a slash, dlopen would search the library path instead.
    if (!moduleFile.is_absolute()) {
        error = "the module path is not absolute: " + moduleFile.string();
        return false;
    }
    // RTLD_NODELETE: the framework keeps pointers into the module's resources.
    handle_ = dlopen(moduleFile.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle_ == nullptr) {
        // dlerror can answer null, which must not be assigned to a string.
        const char* reason = dlerror();
        error = reason != nullptr ? reason : "cannot load " + moduleFile.string();
        return false;
    }
    return true;
}

void* ModuleLibrary::symbol(const char* name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

std::filesystem::path installedModuleFile(const std::filesystem::path& hostExecutable) {
    return hostExecutable.parent_path().parent_path() / PROPFLOW_MODULE_SUBDIR /
           PROPFLOW_MODULE_FILE;
}

std::filesystem::path currentExecutable() {
    std::error_code error;
    // The kernel's link names the real file, however the program was started.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self;
}
