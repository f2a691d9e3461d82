#pragma once

#include <filesystem>
#include <string>

// The plug-in module, loaded at run time from an absolute path. Loading runs the
// module's start-up, which registers it with the framework's module chain for good, so
// a loaded module stays loaded for the life of the process.
class ModuleLibrary {
  public:
    // Loads the module file. Answers false and sets `error` when it cannot be loaded.
    bool load(const std::filesystem::path& moduleFile, std::string& error);

    // The address of an exported symbol, or null (also before a successful load).
    void* symbol(const char* name) const;

  private:
    void* handle_ = nullptr;
};

// Where an installation keeps the module, relative to the host's own executable in
// <prefix>/bin: <prefix>/lib/propflow-setup/libpropflow_setup.so. Never the current
// directory and never a path taken from the environment.
std::filesystem::path installedModuleFile(const std::filesystem::path& hostExecutable);

// The absolute path of the running executable; empty when it cannot be found.
std::filesystem::path currentExecutable();
