#pragma once

#include <map>
#include <string>
#include <vector>

// The command line of propflow: a command, its operands (the work directory first) and
// its options. Options may stand anywhere after the command, as "--name value" or
// "--name=value", up to a bare "--": every argument after it is an operand.
struct CommandLine {
    std::string command;  // empty for the program's own --help and --version
    std::vector<std::string> operands;
    std::map<std::string, std::string> options;  // by name without "--"
    bool help = false;
    bool version = false;
    std::string error;  // a usage error, one line; empty when the line was understood

    // The option's value, or `fallback` when it was not given.
    std::string option(const std::string& name, const std::string& fallback = {}) const;
    bool has(const std::string& name) const { return options.count(name) != 0; }
    // --dry-run: print what would change, write nothing.
    bool dryRun() const { return has("dry-run"); }
};

// Reads the arguments after the program's name. Unknown commands and options, missing
// values and wrong numbers of operands are usage errors.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);
