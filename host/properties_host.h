#pragma once

#include <string>

class ModuleLibrary;

// What one call of the module's OnProperties came to.
struct PropertiesOutcome {
    bool called = false;  // false: the class or its operation could not be found
    int result = -1;      // the answer of OnProperties when it was called
    std::string error;    // why it was not called
};

// Does what the host does with a loaded module: finds CZodIdPsClass by name through the
// framework's module chain, creates it through its run-time class record, makes the work
// directory the process's current directory, calls OnProperties(workDirectory), and
// deletes the object.
PropertiesOutcome callOnProperties(const ModuleLibrary& module, const std::string& workDirectory);

// The host's exit status for an outcome: 0 after OK, 1 after Cancel, 2 for anything
// else (a module that answers no dialog, or could not be called).
int exitStatusFor(const PropertiesOutcome& outcome);
