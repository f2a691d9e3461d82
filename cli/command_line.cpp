/*
 * Turns the arguments into a CommandLine, checking them against the specs that findCommand and
 * findOption look up. parseCommandLine settles the program's own flags and the command,
 * readCommandArguments sorts the rest into operands and options, and the counts and required
 * options are checked last. The first usage error ends the reading and leaves the line partly
 * filled, so callers must look at `error`, `help` and `version` before they use operands or
 * options.
 */
#include "cli/command_line.h"

#include <algorithm>

#include "cli/command_table.h"

// An option given without a value answers the empty string, not `fallback`.
std::string CommandLine::option(const std::string& name, const std::string& fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
}

namespace {

// Searching backwards from position 0 can only match at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Reads the arguments after the command into `line` with the command's table entry.
void readCommandArguments(const CommandSpec& spec, const std::vector<std::string>& arguments,
                          CommandLine& line) {
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash does not make an option here: "-x" or "-" becomes an operand.
        if (optionsEnded || !startsWith(argument, "--")) {
            line.operands.push_back(argument);
            continue;
        }
        // A bare "--" ends the options: what follows is operands, whatever it begins with.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = argument.substr(2);
        std::string value;
        // Splits at the first "=", so "--name=a=b" gives the value "a=b".
        const std::size_t equals = name.find('=');
        const bool inlineValue = equals != std::string::npos;
        if (inlineValue) {
            value = name.substr(equals + 1);
            name.erase(equals);
        }
        // Reading goes on after --help, so a later unknown option is still an error.
        if (name == "help" && !inlineValue) {
            line.help = true;
            continue;
        }
        const OptionSpec* option = findOption(spec, name);
        if (option == nullptr) {
            line.error = "unknown option --" + name + " for " + spec.name;
            return;
        }
        if (option->takes == OptionValue::None) {
            if (inlineValue) {
                line.error = "--" + name + " takes no value";
                return;
            }
            // Creates the entry with an empty value, which is enough for has(). Repeating such an
            // option changes nothing.
            line.options[name];
            continue;
        }
        if (!inlineValue) {
            // An optional value is the next argument, once the work directory is given
            // and when it is no option itself (nor the "--" that ends them).
            const bool nextIsValue =
                i + 1 < arguments.size() && !startsWith(arguments[i + 1], "--");
            if (option->takes == OptionValue::Required && !nextIsValue) {
                line.error = "--" + name + " needs a value";
                return;
            }
            // With an optional value, "--name dir" leaves dir to be the operand, while "dir --name
            // file" takes file as the value.
            if (nextIsValue && (option->takes == OptionValue::Required || !line.operands.empty())) {
                // Moves past the value, so the loop does not read it again as an operand.
                value = arguments[++i];
            }
        }
        if (line.has(name)) {
            line.error = "--" + name + " is given twice";
            return;
        }
        line.options[name] = value;
    }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    if (arguments.empty()) {
        line.error = "no command given";
        return line;
    }
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        line.help = true;
        return line;
    }
    if (first == "--version") {
        line.version = true;
        return line;
    }
    const CommandSpec* spec = findCommand(first);
    if (spec == nullptr) {
        line.error = "unknown command " + first;
        return line;
    }
    line.command = first;
    readCommandArguments(*spec, arguments, line);
    // Help returns before the operands are counted, so it can be asked for without a work
    // directory.
    if (!line.error.empty() || line.help) return line;
    if (line.operands.size() != spec->operands.size()) {
        line.error = std::string(spec->name) + " takes " + spec->operandsText();
        return line;
    }
    for (const OptionSpec& option : spec->options) {
        // Asks only whether the option was given: "--name=" with nothing after it passes.
        if (option.required && !line.has(option.name)) {
            line.error = std::string(spec->name) + " needs --" + option.name;
            return line;
        }
    }
    return line;
}
