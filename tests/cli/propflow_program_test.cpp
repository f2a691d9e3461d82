/*
 * Drives the built propflow executable through the shell and checks what a script would see: exit
 * status, standard output, standard error and the files left on disk. The fixture copies the demo
 * project into a temporary directory, and its run helper expands path marks, starts the program
 * and collects the result. Cases that fit one pattern are rows of a table fed to a single
 * parameterized test; those that need damaged files, changed permissions or several compared runs
 * have test bodies of their own. The program path, the demo project path and the version come in
 * as string literal macros from the build. Runs within one test share the same project copy, so a
 * later run sees what an earlier one wrote.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// The propflow program, run on copies of the demo project as a script runs it.

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    // Stays -1 when the shell did not exit normally. A real exit status lies between 0 and 255, so
    // -1 can never match an expected one.
    int status = -1;
    std::string out;
    std::string err;
};

// Forty characters, eight more than the 32 the program keeps. The scenario that uses it expects
// the first 32 in the table and both lengths in the warning.
const std::string kLongName(40, 'L');
// The scenario types 1st_item, and the message quotes 1ST_ITEM, so this text also pins that the
// name is put in upper case before it is refused.
const std::string kIllegal =
    "propflow: Illegal characters found in property name \"1ST_ITEM\" Property names should "
    "begin with letter and include only letters,digits and underscore. This property is not "
    "added.\n";

// Every file of a tree with its bytes, to show that a run wrote nothing.
std::map<std::string, std::string> snapshot(const fs::path& root, const TempDir& temp) {
    // Keyed by path in a sorted map, so two snapshots compare equal whatever order the directory
    // iterator returns the files in.
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        // Directories themselves are not recorded. A test that cares whether a path is still a
        // directory has to check that separately.
        if (!item.is_regular_file()) continue;
        // The name is taken relative to the temporary directory, not to root, because temp.read is
        // given names of that form, such as demo/tqxsetup/propflow.txt.
        const std::string relative = fs::relative(item.path(), temp.path()).string();
        files[relative] = temp.read(relative);
    }
    return files;
}

// Fixture for the tests here. The helpers that read project files go to disk on each call, so a
// test that compares before and after must keep the earlier text in a variable of its own.
class PropflowProgram : public TempDirTest {
  protected:
    void SetUp() override {
        // Without the recursive option the copy would take only the files directly in the project
        // directory and miss worklib and tqxsetup. Working on a copy keeps the source project
        // unchanged for the next test.
        fs::copy(PROPFLOW_DEMO_PROJECT, temp.path() / "demo", fs::copy_options::recursive);
    }

    // Three levels below demo. The program finds the project directory by going up three levels
    // from here, which is how a command given only this path reaches demo/tqxsetup/propflow.txt.
    std::string work() const { return (temp.path() / "demo/worklib/cpu_board/physical").string(); }
    std::string flowFile() const { return temp.read("demo/tqxsetup/propflow.txt"); }
    std::string zodFile() const { return temp.read("demo/worklib/cpu_board/physical/zodID.txt"); }

    // `text` with {work} and {demo} standing for the copy's work directory and project
    // directory, each in single quotes when `quoted`.
    std::string expand(std::string text, bool quoted) const {
        // Unquoted expansion serves expected output, where the program prints bare paths. Quoted
        // expansion serves command lines: {demo}/nowhere.txt becomes '<temp>/demo'/nowhere.txt,
        // which the shell joins into one word. The quoting relies on the temporary path holding no
        // single quote.
        for (const auto& [mark, path] :
             {std::pair<std::string, std::string>{"{work}", work()},
              std::pair<std::string, std::string>{"{demo}", temp.file("demo")}}) {
            // The search starts again at the front after each replacement, so repeated marks are
            // all expanded. It ends only because the inserted path does not contain the mark
            // itself.
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;) {
                text.replace(at, mark.size(), quoted ? "'" + path + "'" : path);
            }
        }
        return text;
    }

    // Runs propflow with `arguments` (expanded, quoted).
    ProgramRun run(const std::string& line) {
        const std::string arguments = expand(line, true);
        // The shell parses the arguments, so quotes inside a line work: ' new_prop ' reaches the
        // program with its blanks. The two output streams go to separate files so that each can be
        // compared alone, and input from /dev/null gives end of file at once instead of letting a
        // read wait on the terminal. Each run overwrites the files of the run before.
        const std::string command = "'" PROPFLOW_PROGRAM "' " + arguments + " >'" +
                                    temp.file("out.txt") + "' 2>'" + temp.file("err.txt") +
                                    "' </dev/null";
        const int raw = std::system(command.c_str());
        ProgramRun result;
        // std::system returns a wait status, not the exit code, so it has to be decoded before it
        // can be compared with 0, 1 or 2.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = temp.read("out.txt");
        result.err = temp.read("err.txt");
        return result;
    }
};

// One row of the table. Rows are filled by position, so a new field belongs at the end with a
// default value; put anywhere else, it would shift the values of the existing rows.
struct Scenario {
    const char* what;
    // Sets up a state the demo project lacks. For instance, net_name is first added under comp,
    // where it is accepted, so that moving it to net can be refused as reserved.
    std::vector<std::string> before;  // runs that must succeed first
    // Shell text that may hold the {work} and {demo} marks. Anything with blanks or an empty look
    // needs its own quotes.
    std::string arguments;
    int status;
    // Only a prefix is compared, so an empty string accepts any output. Rows for diffs use this to
    // check just the first characters, such as the dashes of the header.
    std::string outStart;  // what standard output begins with
    // Compared in full, so an empty string here does demand silence, unlike the empty prefix
    // above.
    std::string err;       // the whole of standard error
    // Substrings looked for in the property table after the run. One string may span two lines to
    // prove order: the move scenario expects MIN_LINE_WIDTH directly followed by COST, which shows
    // that the moved entry went to the end of the net group.
    std::vector<std::string> flowHas;
    // Substrings that must be gone from the table. Ending them with the separator, as in COST!,
    // keeps a longer name that starts the same from matching.
    std::vector<std::string> flowLacks;
    std::vector<std::string> zodHas;
    // False by default, so rows that change files can leave it out. Refusals, reading commands and
    // dry runs set it to true.
    bool writesNothing = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scenario. Without it a failing row would be shown as raw bytes instead of by its description.
void PrintTo(const Scenario& s, std::ostream* out) { *out << s.what; }

// Joins the project copy from the fixture with the row from the table, so each row runs on a fresh
// copy and rows cannot affect each other.
class Scenarios : public PropflowProgram, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Scenarios, ExitStatusOutputAndFiles) {
    const Scenario& s = GetParam();
    // A failed preparation ends the test here, since the checks below would then judge the wrong
    // starting state.
    for (const std::string& before : s.before) ASSERT_EQ(run(before).status, 0) << before;
    // Taken after the preparing runs, so that their writes do not count against the run under
    // test. Only demo is covered, because run puts out.txt and err.txt beside it and these differ
    // from run to run.
    const auto filesBefore = snapshot(temp.path() / "demo", temp);
    const ProgramRun result = run(s.arguments);
    EXPECT_EQ(result.status, s.status) << result.err;
    const std::string outStart = expand(s.outStart, false);
    // Cutting the output to the length of the expected prefix turns equality into a starts-with
    // check; output shorter than the prefix fails too.
    EXPECT_EQ(result.out.substr(0, outStart.size()), outStart) << result.out;
    EXPECT_EQ(result.err, expand(s.err, false));
    if (s.writesNothing) {
        EXPECT_EQ(snapshot(temp.path() / "demo", temp), filesBefore);
    }
    for (const std::string& line : s.flowHas)
        EXPECT_NE(flowFile().find(line), std::string::npos) << line;
    for (const std::string& line : s.flowLacks)
        EXPECT_EQ(flowFile().find(line), std::string::npos) << line;
    // With an empty list the loop body does not run and zodID.txt is not read. That matters for
    // rows where the file does not exist yet.
    for (const std::string& line : s.zodHas)
        EXPECT_NE(zodFile().find(line), std::string::npos) << line;
}

// Ends the errors about the shape of the command line, such as an unknown command or a missing
// operand. Errors about a value, such as an unknown owner word, come without it although they also
// exit with 2.
const std::string kUsage = " (see propflow --help)\n";

// Table fields are name, owner, Drafton, Vantrel, Transfer, winning value and type, each closed by
// an exclamation mark. Owners are stored as numbers: comp 1, net 3, pin 4. So
// NEW_PROP!3!1!1!1!0!0! is a net property with both tools and Transfer on. A new entry gets both
// tools on and Transfer off unless told otherwise, as the long name shows with !4!1!1!0!0!0!.
// Turning one tool off clears Transfer as well: COST goes from 1!1!1!1 to 1!1!0!0. Tests are
// numbered by row, so inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, Scenarios,
    ::testing::Values(
        // Reading.
        Scenario{"list in opening order",
                 {},
                 "list {work}",
                 0,
                 "NAME            OWNER     DRAFTON  VANTREL  TRANSFER\n"
                 "PIN_SWAP_GROUP  pin       on       on       on\n"
                 "ROOM            function  on       on       on\n"
                 "COST            comp      on       on       on\n"
                 "MAX_VIA_COUNT   net       on       on       on\n"
                 "MIN_LINE_WIDTH  net       on       off      on\n"
                 "TERMINATION     pin       on       on       off\n",
                 "",
                 {},
                 {},
                 {},
                 true},
        Scenario{"list filtered as tsv",
                 {},
                 "list {work} --owner net --transfer yes --format tsv",
                 0,
                 "name\towner\tdrafton\tvantrel\ttransfer\nMAX_VIA_COUNT\tnet\ton\ton\ton\n"
                 "MIN_LINE_WIDTH\tnet\ton\toff\ton\n",
                 "",
                 {},
                 {},
                 {},
                 true},
        Scenario{"list by wildcard as json",
                 {},
                 "list {work} --name=p?? --format json",
                 0,
                 "[\n  {\"name\": \"PIN_SWAP_GROUP\", \"owner\": \"pin\", \"drafton\": true, "
                 "\"vantrel\": true, \"transfer\": true},\n  {\"name\": \"PACKAGE_HEIGHT\", "
                 "\"owner\": \"comp\", \"drafton\": false, \"vantrel\": true, \"transfer\": "
                 "false}\n]\n",
                 "",
                 {},
                 {},
                 {},
                 true},
        Scenario{"check before zodID.txt exists",
                 {},
                 "check {work}",
                 1,
                 "--- ",
                 "propflow: zodID.txt is not what the table would write\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{
            "check after write", {"write {work}"}, "check {work}", 0, "", "", {}, {}, {}, true},
        // Changes.
        Scenario{"set adds an entry as Add and typing would",
                 {},
                 "set {work} ' new_prop ' --owner net --transfer on",
                 0,
                 "",
                 "",
                 {"NEW_PROP!3!1!1!1!0!0!\n"},
                 {},
                 {"   NET_NEW_PROP\n"}},
        Scenario{"set turns a tool off and Transfer with it",
                 {},
                 "set {work} cost --owner comp --vantrel off",
                 0,
                 "",
                 "",
                 {"COST!1!1!0!0!0!0!\n"},
                 {},
                 {}},
        Scenario{"set cuts a long name with a warning",
                 {},
                 "set {work} " + kLongName + " --owner pin",
                 0,
                 "",
                 "propflow: Property names should not exceed 32 characters. Truncating \"" +
                     kLongName + "\" to. \"" + kLongName.substr(0, 32) + "\"\n",
                 {kLongName.substr(0, 32) + "!4!1!1!0!0!0!\n"},
                 {},
                 {}},
        Scenario{"rename",
                 {},
                 "rename {work} cost price --owner comp",
                 0,
                 "",
                 "",
                 {"PRICE!1!1!1!1!0!0!\n"},
                 {"COST!"},
                 {"   COMP_PRICE\n"}},
        Scenario{"move to the end of the new owner",
                 {},
                 "move {work} cost --owner comp --to net",
                 0,
                 "",
                 "",
                 {"MIN_LINE_WIDTH!3!1!0!1!0!0!\nCOST!3!1!1!1!0!0!\n"},
                 {},
                 {"   NET_COST\n"}},
        Scenario{"remove",
                 {},
                 "remove {work} termination --owner pin",
                 0,
                 "",
                 "",
                 {},
                 {"TERMINATION!"},
                 {}},
        Scenario{"a bare -- ends the options",
                 {},
                 "remove {work} --owner pin -- termination",
                 0,
                 "",
                 "",
                 {},
                 {"TERMINATION!"},
                 {}},
        Scenario{"import the reference extract file",
                 {},
                 "import {work} --extract {demo}/worklib/cpu_board/reference/zodID.txt",
                 0,
                 "",
                 "",
                 {"DRIVE_STRENGTH!4!1!1!1!0!0!\n"},
                 {},
                 {"   PIN_DRIVE_STRENGTH\n"}},
        Scenario{"import the packaged design beside the work directory",
                 {},
                 "import {work} --packaged",
                 0,
                 "",
                 "",
                 {"INPUT_LOAD!4!1!0!0!0!0!\n"},
                 {},
                 {}},
        Scenario{"write", {}, "write {work}", 0, "", "", {}, {}, {"# moxba generated file\n"}},
        // Dry runs: the diff, and nothing written.
        Scenario{"set --dry-run",
                 {"write {work}"},
                 "set {work} cost --owner comp --drafton off --dry-run",
                 0,
                 "--- {work}/zodID.txt\n+++ {work}/zodID.txt\n@@ ",
                 "",
                 {},
                 {},
                 {},
                 true},
        Scenario{"rename --dry-run",
                 {},
                 "rename {work} cost price --owner comp --dry-run",
                 0,
                 "--- ",
                 "",
                 {},
                 {},
                 {},
                 true},
        Scenario{"move --dry-run",
                 {},
                 "move {work} cost --owner comp --to pin --dry-run",
                 0,
                 "--- ",
                 "",
                 {},
                 {},
                 {},
                 true},
        Scenario{"remove --dry-run",
                 {},
                 "remove {work} cost --owner comp --dry-run",
                 0,
                 "--- ",
                 "",
                 {},
                 {},
                 {},
                 true},
        Scenario{"import --dry-run",
                 {},
                 "import {work} --packaged --dry-run",
                 0,
                 "--- ",
                 "",
                 {},
                 {},
                 {},
                 true},
        Scenario{"write --dry-run", {}, "write {work} --dry-run", 0, "--- ", "", {}, {}, {}, true},
        // Refusals: the dialog's message, status 1, nothing written.
        Scenario{"illegal characters",
                 {},
                 "set {work} 1st_item --owner pin",
                 1,
                 "",
                 kIllegal,
                 {},
                 {},
                 {},
                 true},
        Scenario{"an argument after -- is a name, not an option",
                 {},
                 "set {work} --owner pin -- --cost",
                 1,
                 "",
                 "propflow: Illegal characters found in property name \"--COST\" Property names "
                 "should begin with letter and include only letters,digits and underscore. This "
                 "property is not added.\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"blank name",
                 {},
                 "set {work} '  ' --owner pin",
                 1,
                 "",
                 "propflow: Blank property names not allowed\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"reserved name",
                 {},
                 "set {work} refdes --owner comp",
                 1,
                 "",
                 "propflow: Ignoring reserved Property.\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"Transfer without both tools",
                 {},
                 "set {work} voltage --owner function --transfer on",
                 1,
                 "",
                 "propflow: Transfer needs the property defined in both Drafton and Vantrel\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"rename to a duplicate",
                 {},
                 "rename {work} cost value --owner comp",
                 1,
                 "",
                 "propflow: Ignoring duplicate property\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"rename to a reserved name",
                 {},
                 "rename {work} cost refdes --owner comp",
                 1,
                 "",
                 "propflow: Ignoring reserved Property.\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"move onto a duplicate",
                 {"set {work} cost --owner net"},
                 "move {work} cost --owner comp --to net",
                 1,
                 "",
                 "propflow: Ignoring duplicate property\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"move onto a reserved name",
                 {"set {work} net_name --owner comp"},
                 "move {work} net_name --owner comp --to net",
                 1,
                 "",
                 "propflow: Ignoring reserved Property.\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"an entry that is not there",
                 {},
                 "remove {work} cost --owner pin",
                 1,
                 "",
                 "propflow: no property cost of owner pin\n",
                 {},
                 {},
                 {},
                 true},
        // Usage and I/O errors: status 2, one line.
        Scenario{
            "no command", {}, "", 2, "", "propflow: no command given" + kUsage, {}, {}, {}, true},
        Scenario{"unknown command",
                 {},
                 "frob {work}",
                 2,
                 "",
                 "propflow: unknown command frob" + kUsage,
                 {},
                 {},
                 {},
                 true},
        Scenario{"unknown option",
                 {},
                 "list {work} --colour",
                 2,
                 "",
                 "propflow: unknown option --colour for list" + kUsage,
                 {},
                 {},
                 {},
                 true},
        Scenario{"operands missing",
                 {},
                 "rename {work} cost --owner comp",
                 2,
                 "",
                 "propflow: rename takes WORK_DIRECTORY NAME NEW_NAME" + kUsage,
                 {},
                 {},
                 {},
                 true},
        Scenario{"owner missing",
                 {},
                 "remove {work} cost",
                 2,
                 "",
                 "propflow: remove needs --owner" + kUsage,
                 {},
                 {},
                 {},
                 true},
        Scenario{"owner unknown",
                 {},
                 "remove {work} cost --owner part",
                 2,
                 "",
                 "propflow: --owner takes comp, function, net or pin\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"an owner word not in lower case",
                 {},
                 "remove {work} cost --owner Comp",
                 2,
                 "",
                 "propflow: --owner takes comp, function, net or pin\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"a box neither on nor off",
                 {},
                 "set {work} cost --owner comp --drafton yes",
                 2,
                 "",
                 "propflow: --drafton takes on or off\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"import of neither source",
                 {},
                 "import {work}",
                 2,
                 "",
                 "propflow: import takes either --extract FILE or --packaged\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{
            "import of a missing file",
            {},
            "import {work} --extract {demo}/nowhere.txt",
            2,
            "",
            "propflow: Cannot find zodID.txt file {demo}/nowhere.txt No such file or directory\n",
            {},
            {},
            {},
            true},
        Scenario{"import of a missing design",
                 {},
                 "import {work} --packaged {demo}",
                 2,
                 "",
                 "propflow: Cannot find packaged directory {demo}/pstchip.dat No such file or "
                 "directory\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"a work directory that is not there",
                 {},
                 "list {demo}/nowhere",
                 2,
                 "",
                 "propflow: cannot use the work directory {demo}/nowhere: No such file or "
                 "directory\n",
                 {},
                 {},
                 {},
                 true},
        Scenario{"a file as the work directory",
                 {},
                 "set {demo}/tqxsetup/propflow.txt NEW --owner pin",
                 2,
                 "",
                 "propflow: {demo}/tqxsetup/propflow.txt is not a directory\n",
                 {},
                 {},
                 {},
                 true}));

TEST_F(PropflowProgram, CheckFailsOnAStaleZodIdAndShowsTheDifference) {
    ASSERT_EQ(run("write {work}").status, 0);
    const std::string zodPath = work() + "/zodID.txt";
    // One line more than the table would produce makes the file stale while the table itself stays
    // untouched.
    temp.write("demo/worklib/cpu_board/physical/zodID.txt", zodFile() + "   NET_EXTRA\n");
    const ProgramRun stale = run("check {work}");
    EXPECT_EQ(stale.status, 1);
    // rfind with position 0 can match only at the start, so this is a starts-with check. Both
    // header lines name the same path, because the diff compares the file on disk with its
    // would-be content.
    EXPECT_EQ(stale.out.rfind("--- " + zodPath + "\n+++ " + zodPath + "\n@@ ", 0), 0u) << stale.out;
    // The minus sign fixes the direction of the diff: from the present file to what the table
    // would write, so a surplus line is shown as removed.
    EXPECT_NE(stale.out.find("\n-   NET_EXTRA\n"), std::string::npos) << stale.out;
    EXPECT_EQ(stale.err, "propflow: zodID.txt is not what the table would write\n");
}

TEST_F(PropflowProgram, DryRunDiffIsWhatTheRealRunWrites) {
    // Brings zodID.txt in line with the table first, so the later diff holds only what the set
    // command changes.
    ASSERT_EQ(run("write {work}").status, 0);
    const std::string oldZod = zodFile();
    const ProgramRun dry = run("set {work} cost --owner comp --drafton off --dry-run");
    ASSERT_EQ(dry.status, 0);
    // The position right after the first newline is the start of the second line. Finding the
    // zodID.txt header there proves that its diff comes before that of the property table.
    EXPECT_EQ(dry.out.find("+++ " + work() + "/zodID.txt\n"), dry.out.find('\n') + 1);
    EXPECT_NE(dry.out.find("\n-   COMP_COST\n"), std::string::npos) << dry.out;
    // The old and new entry stand next to each other. Drafton goes from 1 to 0 and Transfer falls
    // with it, which is also why COMP_COST leaves zodID.txt.
    EXPECT_NE(dry.out.find("\n-COST!1!1!1!1!0!0!\n+COST!1!0!1!0!0!0!\n"), std::string::npos);
    EXPECT_EQ(zodFile(), oldZod);
    ASSERT_EQ(run("set {work} cost --owner comp --drafton off").status, 0);
    // The set command rewrites zodID.txt together with the table; no separate write is needed, and
    // the empty dry run below confirms that both files are current.
    EXPECT_EQ(zodFile().find("COMP_COST"), std::string::npos);
    EXPECT_EQ(run("write {work} --dry-run").out, "") << "nothing left to change";
}

TEST_F(PropflowProgram, ADryRunOnAProjectWithoutATableCopiesNoSiteDefault) {
    fs::remove(temp.path() / "demo/tqxsetup/propflow.txt");
    const ProgramRun dry = run("write {work} --dry-run");
    EXPECT_EQ(dry.status, 0) << dry.err;
    // In a unified diff, -0,0 means that the old side has no lines, so the missing table is shown
    // as a new file.
    EXPECT_NE(dry.out.find("+++ " + temp.file("demo/tqxsetup/propflow.txt") + "\n@@ -0,0 "),
              std::string::npos)
        << dry.out;
    // The dry run has to work out the default table without placing it in the project; the real
    // run that follows is the one that creates it.
    EXPECT_FALSE(fs::exists(temp.path() / "demo/tqxsetup/propflow.txt"));
    ASSERT_EQ(run("write {work}").status, 0);
    EXPECT_EQ(flowFile().rfind("PROPERTY_NAME!OWNER!", 0), 0u) << "the site default copied";
}

TEST_F(PropflowProgram, AFileThatCannotBeWrittenStopsBeforeEitherIsWritten) {
    // Creates zodID.txt, so that there is a file to make read-only.
    ASSERT_EQ(run("write {work}").status, 0);
    const std::string zod = temp.file("demo/worklib/cpu_board/physical/zodID.txt");
    // Mode bits do not hold back root, for whom the file would stay writable, so this test needs
    // an ordinary user.
    ASSERT_EQ(::chmod(zod.c_str(), 0444), 0);
    const std::string flowBefore = flowFile();
    const ProgramRun refused = run("remove {work} cost --owner comp");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "propflow: cannot write " + zod + "\n");
    // Removing cost would change both files. An unchanged table shows that the write to zodID.txt
    // was found impossible before the table was touched, so the two cannot drift apart.
    EXPECT_EQ(flowFile(), flowBefore);
}

TEST_F(PropflowProgram, DamagedLinesAreToldAndFailTheCheck) {
    ASSERT_EQ(run("write {work}").status, 0);
    // The first line has no separators. The second has the right number of fields but owner 9,
    // which is refused, while the JSON test below shows owner 7 being kept. The expected line
    // numbers 12 and 13 hold as long as the demo table has 11 lines, so they must follow any
    // change to it.
    temp.write("demo/tqxsetup/propflow.txt", flowFile() + "BROKEN LINE\nODD!9!1!1!1!0!0!\n");
    const std::string warning = "propflow: 2 lines of the property table cannot be read: " +
                                temp.file("demo/tqxsetup/propflow.txt") +
                                " lines 12, 13 They will not be saved.\n";
    const ProgramRun list = run("list {work} --owner pin");
    // Damaged lines only cause a warning when listing, and the owner filter does not hide it. The
    // same warning makes check fail, even though zodID.txt matches and no diff is printed.
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.err, warning);
    const ProgramRun check = run("check {work}");
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, "") << "zodID.txt itself is what the table would write";
    EXPECT_EQ(check.err, warning);
}

TEST_F(PropflowProgram, ATableThatCannotBeReadIsNeverReplaced) {
    fs::remove(temp.path() / "demo/tqxsetup/propflow.txt");
    // A directory in place of the file makes the path exist but unreadable as a table. This
    // differs from a missing table, for which the program supplies the default.
    fs::create_directory(temp.path() / "demo/tqxsetup/propflow.txt");
    const auto filesBefore = snapshot(temp.path() / "demo", temp);
    for (const char* command : {"list {work}", "write {work}", "set {work} cost --owner comp"}) {
        const ProgramRun refused = run(command);
        EXPECT_EQ(refused.status, 2) << command;
        // Only the part up to the colon is compared; the reason after it is left open.
        EXPECT_EQ(refused.err.rfind("propflow: cannot read the property table " +
                                        temp.file("demo/tqxsetup/propflow.txt") + ": ",
                                    0),
                  0u)
            << refused.err;
    }
    // The snapshot skips directories, so replacing this one needs its own check.
    EXPECT_TRUE(fs::is_directory(temp.path() / "demo/tqxsetup/propflow.txt"));
    EXPECT_EQ(snapshot(temp.path() / "demo", temp), filesBefore);
}

TEST_F(PropflowProgram, ImportsSayWhatTheySkippedOrWhyTheyImportedNothing) {
    // One name the table can hold and one it cannot, since the exclamation mark is the field
    // separator there.
    temp.write("extract.txt", "LOGICAL_PIN\n   PIN_BAD!NAME\n   PIN_GOOD\nEND\n");
    // The path is added ready-made rather than through a mark, so it has to bring its own quotes.
    const ProgramRun skipped = run("import {work} --extract '" + temp.file("extract.txt") + "'");
    EXPECT_EQ(skipped.status, 0);
    EXPECT_EQ(skipped.err,
              "propflow: 1 name was not imported because the property table cannot hold it (a "
              "\"!\", a control character, or too long): \"PIN_BAD!NAME\"\n");
    // The PIN_ prefix is taken as the owner and not as part of the name: PIN_GOOD is stored as
    // GOOD with owner 4. A skipped neighbour does not stop the import or change its status of 0.
    EXPECT_NE(flowFile().find("GOOD!4!"), std::string::npos);

    fs::copy(temp.path() / "demo/worklib/cpu_board/packaged", temp.path() / "broken");
    temp.write("broken/pstchip.dat", "FORMAT chip 1\nNOT A LINE OF A CHIP FILE\n");
    // Read after the first import, so it already holds GOOD; the failed import must leave exactly
    // this text.
    const std::string flowBefore = flowFile();
    const ProgramRun broken = run("import {work} --packaged '" + temp.file("broken") + "'");
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.err.rfind("propflow: Error while loading packaged files " +
                                   temp.file("broken/pstchip.dat") + ", line 2 ",
                               0),
              0u)
        << broken.err;
    EXPECT_EQ(flowFile(), flowBefore);
}

// Three levels above /tmp is the root: nothing is read, copied or written there.
TEST_F(PropflowProgram, AWorkDirectoryWhoseProjectWouldBeTheRootIsRefused) {
    // These paths lie outside the temporary directory and may already exist on the machine.
    // Comparing with the state before the runs avoids demanding that they be absent.
    const bool rootTableBefore = fs::exists("/tqxsetup");
    const bool zodBefore = fs::exists("/tmp/zodID.txt");
    for (const char* command : {"list /tmp", "write /tmp", "set /tmp cost --owner comp"}) {
        const ProgramRun refused = run(command);
        EXPECT_EQ(refused.status, 2) << command;
        EXPECT_EQ(refused.err,
                  "propflow: Cannot use work directory: /tmp The project directory, three levels "
                  "above it, would be the root of the file system.\n")
            << command;
    }
    EXPECT_EQ(fs::exists("/tqxsetup"), rootTableBefore);
    EXPECT_EQ(fs::exists("/tmp/zodID.txt"), zodBefore);
}

TEST_F(PropflowProgram, JsonHoldsAnyNameTheTableHas) {
    // The name holds a quote, a backslash, a tab and the byte C9. The hex escape ends at the
    // exclamation mark; a hex digit straight after it would be read as part of the escape.
    temp.write("demo/tqxsetup/propflow.txt",
               "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n"
               "SAY\"HI\\\tX\xC9!4!1!1!1!0!0!\nODD!7!1!0!0!0!0!\n");
    const ProgramRun json = run("list {work} --format json");
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out,
              "[\n  {\"name\": \"SAY\\\"HI\\\\\\u0009X\\u00c9\", \"owner\": \"pin\", "
              "\"drafton\": true, \"vantrel\": true, \"transfer\": true},\n"
              "  {\"name\": \"ODD\", \"owner\": \"7\", \"drafton\": true, \"vantrel\": "
              "false, \"transfer\": false}\n]\n");
}

TEST_F(PropflowProgram, NeedsNoWindowsGridOrToolkit) {
    // Built by hand because run always starts propflow. It needs readelf on the path and a program
    // in ELF format.
    const std::string command =
        "readelf -d '" PROPFLOW_PROGRAM "' >'" + temp.file("dynamic.txt") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string dynamic = temp.read("dynamic.txt");
    // Guards the loop below: without any NEEDED entry in the output, the searches for unwanted
    // libraries would succeed without proving anything.
    ASSERT_NE(dynamic.find("(NEEDED)"), std::string::npos);
    // Prefixes, so libQt also catches names such as libQt5Core. The dynamic section lists direct
    // dependencies only, not those of the libraries themselves.
    for (const char* library : {"libframework", "libgrid", "libQt"}) {
        EXPECT_EQ(dynamic.find(library), std::string::npos) << library;
    }
}

TEST_F(PropflowProgram, HelpAndVersion) {
    const ProgramRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: propflow COMMAND", 0), 0u);
    for (const char* command :
         {"list", "set", "rename", "move", "remove", "import", "write", "check"}) {
        // The newline, the two blanks and the blank after the name require an indented help line
        // of its own for the command, not just the word somewhere in the text.
        EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
        // Asking a command for help succeeds without the work directory that it otherwise
        // requires.
        const ProgramRun commandHelp = run(std::string(command) + " --help");
        EXPECT_EQ(commandHelp.status, 0);
        EXPECT_EQ(
            commandHelp.out.rfind(std::string("Usage: propflow ") + command + " WORK_DIRECTORY", 0),
            0u)
            << commandHelp.out;
    }
    const ProgramRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    // Compared in full, so nothing but the name and the version given by the build may be printed.
    EXPECT_EQ(version.out, "propflow " PROPFLOW_VERSION "\n");
}

}  // namespace
