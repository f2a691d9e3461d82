// The host's command line, fed arbitrary arguments (separated by zero bytes). Checks that
// every line is either understood or refused with one of the usage errors, that what is
// understood comes from the arguments, and that the understood line, written out again in
// its plain form, is understood the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/host_options.h"

namespace {

// Aborting rather than returning makes the fuzzer record the input as a crash.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The texts are compared whole, so a reworded message in the parser fails here until this list
// follows it.
bool isUsageError(const std::string& error, const std::vector<std::string>& arguments) {
    if (error == "more than one work directory given" || error == "missing work directory" ||
        error == "--screenshot needs a file name") {
        return true;
    }
    for (const std::string& argument : arguments) {
        // The argument quoted in the error must be one that was given and must start with a dash:
        // "-x" may be refused as "unknown option -x", a plain word may not.
        if (error == "unknown option " + argument && !argument.empty() && argument[0] == '-') {
            return true;
        }
    }
    return false;
}

// Whole arguments are compared, so a value cut out of a longer argument would not pass.
bool isArgument(const std::string& text, const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == text) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    std::string current;
    // A zero byte ends an argument, and two in a row make an empty one: "a", 0, 0, "b" gives "a",
    // "" and "b".
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    // The last argument has no zero byte after it. Input ending in one therefore adds an empty
    // argument, while empty input gives no arguments at all.
    if (size > 0) arguments.push_back(current);

    const HostOptions options = parseHostOptions(arguments);
    if (!options.error.empty()) {
        if (!isUsageError(options.error, arguments)) fail("an error that is no usage error");
        return 0;
    }
    // Only help or version excuses a missing work directory; a screenshot file alone does not.
    if (!options.showHelp && !options.showVersion && options.workDirectory.empty()) {
        fail("nothing to do, and no error");
    }
    if (!options.workDirectory.empty() && !isArgument(options.workDirectory, arguments)) {
        fail("a work directory that was not given");
    }
    if (!options.screenshotFile.empty() && !isArgument(options.screenshotFile, arguments)) {
        fail("a screenshot file that was not given");
    }

    std::vector<std::string> plain;
    if (options.showHelp) plain.push_back("--help");
    if (options.showVersion) plain.push_back("--version");
    if (!options.screenshotFile.empty()) {
        plain.push_back("--screenshot");
        plain.push_back(options.screenshotFile);
    }
    if (!options.workDirectory.empty()) {
        // The "--" keeps a directory whose name starts with a dash from being read as an option.
        plain.push_back("--");
        plain.push_back(options.workDirectory);
    }
    const HostOptions again = parseHostOptions(plain);
    if (!again.error.empty() || again.showHelp != options.showHelp ||
        again.showVersion != options.showVersion ||
        again.screenshotFile != options.screenshotFile ||
        again.workDirectory != options.workDirectory) {
        fail("the plain form of the line is understood otherwise");
    }
    return 0;
}
