/*
 * Keeps the commands in one constant table and derives both the lookups and the help texts from
 * it. findCommand and findOption scan it in order and answer pointers into it. main runs a command
 * through the pointer that findCommand gives. The help functions walk the same rows, so the order
 * of the rows and of their options is the order printed. A new command needs only a row here and a
 * run function.
 */
#include "cli/command_table.h"

#include "cli/commands.h"

#include <algorithm>

namespace {

// The null valueName is never read, since optionText appends a value name only for Required and
// Optional options.
const OptionSpec kDryRun{"dry-run", OptionValue::None, nullptr, false,
                         "print the changes to both files as a unified diff; write nothing"};

// The owner option of the commands that change one entry, required because name and owner together
// pick the entry. list writes its own row since its owner is an optional filter. The pointer
// `help` is stored as it is, so it must outlive the table, as a literal does.
OptionSpec ownerOption(const char* help) {
    return {"owner", OptionValue::Required, "comp|function|net|pin", true, help};
}

// The option as the help shows it: "--dry-run", "--owner comp|function|net|pin", or "--packaged
// [DIRECTORY]" where the value may be left out.
std::string optionText(const OptionSpec& option) {
    std::string text = std::string("--") + option.name;
    if (option.takes == OptionValue::Required) text += std::string(" ") + option.valueName;
    if (option.takes == OptionValue::Optional) text += std::string(" [") + option.valueName + "]";
    return text;
}

}  // namespace

const std::vector<CommandSpec>& commandTable() {
    // Built on the first call and constant from then on, so pointers to its rows stay good until
    // the program ends.
    static const std::vector<CommandSpec> table = {
        {"list",
         {"WORK_DIRECTORY"},
         {{"name", OptionValue::Required, "WILDCARD", false,
           "names that begin with WILDCARD, upper-cased (\"*\" any run, \"?\" one character)"},
          {"owner", OptionValue::Required, "comp|function|net|pin", false, "entries of this owner"},
          {"transfer", OptionValue::Required, "yes|no", false, "entries that transfer, or not"},
          {"format", OptionValue::Required, "text|tsv|json", false,
           "an aligned table (the default), tab-separated lines with a header, or JSON"}},
         "show the table's entries",
         "Shows the entries in the order the setup dialog opens with (transferring entries\n"
         "first, each group in file order), filtered as the dialog's Apply filters them.\n",
         runList},
        {"set",
         {"WORK_DIRECTORY", "NAME"},
         {ownerOption("the owner of the entry"),
          {"drafton", OptionValue::Required, "on|off", false, "defined in the schematic tool"},
          {"vantrel", OptionValue::Required, "on|off", false, "defined in the board tool"},
          {"transfer", OptionValue::Required, "on|off", false,
           "back-annotated; on only when defined in both tools"},
          kDryRun},
         "add an entry or set its boxes",
         "Adds the entry when the owner has none of that name, as Add and typing its name\n"
         "in the dialog would (defined in both tools, not transferring), then sets the boxes\n"
         "as clicking them would: Drafton and Vantrel first, Transfer last. Turning a tool\n"
         "off turns Transfer off. Writes both files as the dialog's OK does.\n",
         runSet},
        {"rename",
         {"WORK_DIRECTORY", "NAME", "NEW_NAME"},
         {ownerOption("the owner of the entry"), kDryRun},
         "rename an entry",
         "Renames the entry as typing into its Name cell would, with the same rules.\n",
         runRename},
        {"move",
         {"WORK_DIRECTORY", "NAME"},
         {ownerOption("the owner of the entry"),
          {"to", OptionValue::Required, "comp|function|net|pin", true, "the new owner"},
          kDryRun},
         "give an entry another owner",
         "Moves the entry to the end of the new owner's entries, as choosing another owner\n"
         "in its Owner cell would.\n",
         runMove},
        {"remove",
         {"WORK_DIRECTORY", "NAME"},
         {ownerOption("the owner of the entry"), kDryRun},
         "remove an entry",
         "Removes the entry from the table, as the dialog's Delete does.\n",
         runRemove},
        {"import",
         {"WORK_DIRECTORY"},
         {{"extract", OptionValue::Required, "FILE", false, "the names of an extract control file"},
          {"packaged", OptionValue::Optional, "DIRECTORY", false,
           "the names of a packaged design (default: \"packaged\" beside WORK_DIRECTORY)"},
          kDryRun},
         "merge property names from a file or a packaged design",
         "Merges names as the dialog's Import does, with the same rules and skips.\n",
         runImport},
        {"write",
         {"WORK_DIRECTORY"},
         {kDryRun},
         "write both files from the table",
         "Writes zodID.txt and tqxsetup/propflow.txt from the table, as the dialog's OK does.\n",
         runWrite},
        {"check",
         {"WORK_DIRECTORY"},
         {},
         "check that zodID.txt matches the table",
         "Exits 1 and prints the differences when zodID.txt is not what the table would\n"
         "write, or when the table has damaged lines. Writes nothing.\n",
         runCheck},
    };
    return table;
}

// Matches the exact, case-sensitive name; null when no row has it, which main's help branch
// answers with the general help.
const CommandSpec* findCommand(const std::string& name) {
    for (const CommandSpec& command : commandTable()) {
        // The loop variable must stay a reference: the address of a copy would dangle after the
        // return.
        if (name == command.name) return &command;
    }
    return nullptr;
}

// Searches one command's options only, because the same name can differ by command: "owner" is
// optional for list and required for set. `name` comes without "--"; null when the command has no
// such option.
const OptionSpec* findOption(const CommandSpec& command, const std::string& name) {
    for (const OptionSpec& option : command.options) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

std::string CommandSpec::operandsText() const {
    std::string text;
    for (const char* operand : operands) {
        // Empty text means the first operand, so no blank leads the line.
        if (!text.empty()) text += ' ';
        text += operand;
    }
    return text;
}

// Optional options get brackets around the whole, so import shows "[--packaged [DIRECTORY]]": the
// inner pair marks the value as optional, the outer pair the option.
std::string CommandSpec::usageLine() const {
    std::string line = std::string("propflow ") + name + " " + operandsText();
    for (const OptionSpec& option : options) {
        line += option.required ? " " + optionText(option) : " [" + optionText(option) + "]";
    }
    return line;
}

std::string programHelp() {
    std::string text =
        "Usage: propflow COMMAND WORK_DIRECTORY [ARGUMENTS] [OPTIONS]\n"
        "Keeps a project's property-flow table (tqxsetup/propflow.txt, three levels above\n"
        "the work directory) and its extract control file (zodID.txt in the work\n"
        "directory), with the rules of the Property Flow Setup dialog.\n\nCommands:\n";
    for (const CommandSpec& command : commandTable()) {
        std::string name = command.name;
        // Pads the name to a column of 10, but resize would also cut a longer one. The longest
        // now, "rename", gets four blanks; a name of 10 or more needs a wider column.
        name.resize(10, ' ');
        text += "  " + name + command.summary + "\n";
    }
    text +=
        "\nExit status: 0 done, 1 refused or different, 2 usage or I/O error.\n"
        "propflow COMMAND --help tells more; propflow --version tells the version.\n";
    return text;
}

std::string commandHelp(const CommandSpec& command) {
    std::string text = "Usage: " + command.usageLine() + "\n" + command.description;
    // check has no options, so its help ends after the description.
    if (!command.options.empty()) text += "\nOptions:\n";
    // A first pass finds the widest option text, so that the second can line up the help column.
    std::size_t width = 0;
    for (const OptionSpec& option : command.options) {
        width = std::max(width, optionText(option).size());
    }
    for (const OptionSpec& option : command.options) {
        std::string left = optionText(option);
        // Nothing is cut here, as width is the maximum. For move the widest is the 29 characters
        // of "--owner comp|function|net|pin", so each left part becomes 31 and at least two blanks
        // precede the help.
        left.resize(width + 2, ' ');
        text += "  " + left + option.help + "\n";
    }
    return text;
}
