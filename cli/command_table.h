#pragma once

#include <string>
#include <vector>

// The commands of propflow and their options: what the parser accepts and what --help
// says come from this one table.

enum class OptionValue { None, Required, Optional };

struct OptionSpec {
    const char* name;  // without "--"
    OptionValue takes;
    const char* valueName;  // "OWNER", "on|off", ...
    bool required;
    const char* help;
};

struct CommandLine;

struct CommandSpec {
    const char* name;
    std::vector<const char*> operands;  // WORK_DIRECTORY first
    std::vector<OptionSpec> options;
    const char* summary;
    const char* description;
    int (*run)(const CommandLine& line);  // runs the command; answers the exit status

    // "WORK_DIRECTORY NAME", as the usage line shows the operands.
    std::string operandsText() const;
    // The usage line: "propflow set WORK_DIRECTORY NAME --owner OWNER [--drafton on|off]".
    std::string usageLine() const;
};

const std::vector<CommandSpec>& commandTable();
const CommandSpec* findCommand(const std::string& name);
const OptionSpec* findOption(const CommandSpec& command, const std::string& name);

// The text of "propflow --help" and of "propflow COMMAND --help".
std::string programHelp();
std::string commandHelp(const CommandSpec& command);
