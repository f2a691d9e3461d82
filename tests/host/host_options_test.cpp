/*
 * Pins down how the host's command line becomes options, and how the outcome of a properties
 * dialog becomes a process exit status. Each OptionsCase row gives the arguments and every field
 * expected from the parse, and one parameterised body runs once per row. The exit status needs no
 * parsing, so it is checked apart in a plain loop over literal rows.
 */
#include <gtest/gtest.h>

#include "host/host_options.h"
#include "host/properties_host.h"

namespace {

struct OptionsCase {
    std::vector<std::string> arguments;
    std::string workDirectory;
    std::string screenshotFile;
    bool help;
    bool version;
    std::string error;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of OptionsCase.
// A failing row then prints its arguments; one without arguments prints "{ }".
void PrintTo(const OptionsCase& c, std::ostream* out) {
    *out << "{";
    for (const std::string& argument : c.arguments) {
        *out << " '" << argument << "'";
    }
    *out << " }";
}

class HostOptionsParsing : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(HostOptionsParsing, ReadsTheCommandLine) {
    const OptionsCase& c = GetParam();
    const HostOptions options = parseHostOptions(c.arguments);
    EXPECT_EQ(options.workDirectory, c.workDirectory);
    EXPECT_EQ(options.screenshotFile, c.screenshotFile);
    EXPECT_EQ(options.showHelp, c.help);
    EXPECT_EQ(options.showVersion, c.version);
    // Compared on rows that parse as well, where it must be empty. With "a" and "b" the first
    // directory is kept beside the error.
    EXPECT_EQ(options.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HostOptionsParsing,
    ::testing::Values(
        OptionsCase{{"work"}, "work", "", false, false, ""},
        OptionsCase{{"--screenshot", "a.png", "work"}, "work", "a.png", false, false, ""},
        OptionsCase{{"--help"}, "", "", true, false, ""},
        OptionsCase{{"-h"}, "", "", true, false, ""},
        OptionsCase{{"--version"}, "", "", false, true, ""},
        // A directory whose name starts with a dash, after "--".
        OptionsCase{{"--", "-odd"}, "-odd", "", false, false, ""},
        OptionsCase{{}, "", "", false, false, "missing work directory"},
        OptionsCase{{"--screenshot"}, "", "", false, false, "--screenshot needs a file name"},
        OptionsCase{{"--verbose", "work"}, "", "", false, false, "unknown option --verbose"},
        OptionsCase{{"a", "b"}, "a", "", false, false, "more than one work directory given"}));

TEST(HostExitStatus, FollowsTheDialogResult) {
    const struct {
        bool called;
        int result;
        int status;
    } cases[] = {{true, 1, 0}, {true, 0, 1}, {true, -1, 2}, {false, -1, 2}};
    for (const auto& c : cases) {
        PropertiesOutcome outcome;
        outcome.called = c.called;
        outcome.result = c.result;
        EXPECT_EQ(exitStatusFor(outcome), c.status) << c.called << " " << c.result;
    }
}

}  // namespace
