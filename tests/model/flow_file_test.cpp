/*
 * Follows the property flow file to disk and back: saving, loading, the writes that must fail, and
 * the first opening of a project that has no file yet. The save tests build a model, write it
 * under a temporary directory and compare bytes, often loading the result into a second model. The
 * search tests point DRAFTON_SEARCH_PATH at temporary site directories. Because the search keeps
 * state between calls, their fixture resets it before and after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "model/installation_search.h"
#include "model/prop_flow_model.h"
#include "platform/site/site.h"
#include "tests/framework_files/failing_sink.h"
#include "tests/framework_files/temp_directory.h"
#include "tests/model/model_description.h"
#include "tests/model/stdout_capture.h"

namespace {

using namespace PropertyOwner;

// A save writes this header whatever header line the file had when it was read.
const std::string header = "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";

// createEntry starts the three flags at 1, so they are set here one by one to give each test its
// own mix.
PropFlowEntry* add(PropFlowModel& model, const char* name, std::int32_t owner, int drafton,
                   int vantrel, int transfer) {
    PropFlowEntry* entry = model.createEntry(name, owner);
    entry->definedInDrafton = drafton;
    entry->definedInVantrel = vantrel;
    entry->transfer = transfer;
    return entry;
}

TEST(SaveFlowFileTest, WritesOwnerListsInPinFunctionCompNetOrderAndReadsThemBack) {
    TempDirectory dir;
    PropFlowModel model;
    model.initReservedNames();
    add(model, "COST", Comp, 1, 0, 1);
    add(model, "VOLTAGE", Net, 1, 1, 0);
    add(model, "SWAP", Pin, 0, 1, 0);
    add(model, "", Pin, 1, 1, 1);  // a blank row never named
    add(model, "VALUE", Function, 1, 1, 1);
    add(model, "room", Pin, 1, 1, 1);
    add(model, "COST", Comp, 1, 1, 0);  // duplicates are kept
    std::string path = dir.path() + "\\tqxsetup\\propflow.txt";
    // The save does not create a missing directory but answers false, so the test has to make it
    // first.
    std::filesystem::create_directory(dir / "tqxsetup");

    ASSERT_TRUE(model.saveFlowFile(path));
    // The lists are written one after the other, each in creation order, so SWAP leads although
    // COST was created first. SWAP with drafton 0, vantrel 1 and transfer 0 becomes
    // "SWAP!4!0!1!0!0!0!": owner 4 is Pin, and the last two columns are winningValue and type.
    EXPECT_EQ(TempDirectory::read(dir / "tqxsetup/propflow.txt"),
              header +
                  "SWAP!4!0!1!0!0!0!\nroom!4!1!1!1!0!0!\nVALUE!2!1!1!1!0!0!\n"
                  "COST!1!1!0!1!0!0!\nCOST!1!1!1!0!0!0!\nVOLTAGE!3!1!1!0!0!0!\n");

    PropFlowModel loaded;
    // loadFlowFile takes the project directory with its closing separator and looks for
    // tqxsetup/propflow.txt below it.
    ASSERT_TRUE(loaded.loadFlowFile(dir.path() + "\\").read());
    EXPECT_EQ(describe(loaded),
              "transfer=[room/4/1/1/1 VALUE/2/1/1/1 COST/1/1/0/1] "
              "other=[SWAP/4/0/1/0 COST/1/1/1/0 VOLTAGE/3/1/1/0] "
              "pin=[SWAP/4/0/1/0 room/4/1/1/1] function=[VALUE/2/1/1/1] "
              "comp=[COST/1/1/0/1 COST/1/1/1/0] net=[VOLTAGE/3/1/1/0]");
}

TEST(SaveFlowFileTest, WritesBackWhatWasReadInItsOwnForm) {
    TempDirectory dir;
    std::string file = dir.write(
        "tqxsetup/propflow.txt",
        "old "
        "header\r\nA!4!7!1!1!7!7!\r\nREFDES!1!1!1!1!0!0!\r\nX!5!1!1!1!0!0!\r\nB!3!1!1!0!0!0!\r\n");
    PropFlowModel model;
    // There is no initReservedNames call before this one. The REFDES line is dropped all the same,
    // so loading fills the reserved table itself.
    ASSERT_TRUE(model.loadFlowFile(dir.path() + "/").read());
    ASSERT_TRUE(model.saveFlowFile(file));
    // Flags as 0 or 1, the last two columns as 0, the reserved line and the entry
    // without an owner list gone, line feeds only.
    EXPECT_EQ(TempDirectory::read(file), header + "A!4!1!1!1!0!0!\nB!3!1!1!0!0!0!\n");
}

TEST(SaveFlowFileTest, NamesALineCannotCarryReachNeitherFile) {
    TempDirectory dir;
    PropFlowModel model;
    model.initReservedNames();
    // 1009 letters, 13 characters of columns and the line feed make 1023, the size of one read.
    // One letter more and the reader would split the line, which is why the name of 1010 letters
    // is left out.
    const std::string longest(1009, 'L');  // its line is 1023 characters with the break
    for (const std::string& name :
         {std::string("A!B"), std::string("TAB\tX"), std::string("NUL\0Z", 5), std::string("LF\nX"),
          std::string("DEL\x7F"), std::string(1010, 'M'), longest, std::string("OK")}) {
        // The name is assigned a second time as a std::string because c_str() ends at the zero
        // byte: createEntry sees "NUL" where the test needs all five bytes of "NUL\0Z".
        add(model, name.c_str(), Pin, 1, 1, 1)->name = name;
    }
    const std::string flowPath = dir.path() + "/tqxsetup/propflow.txt";
    std::filesystem::create_directory(dir / "tqxsetup");
    // Leaving out names that do not fit is not a failure, so both writes still answer true.
    ASSERT_TRUE(model.saveFlowFile(flowPath));
    ASSERT_TRUE(model.writeExtractFile(dir / "zodID.txt"));

    EXPECT_EQ(TempDirectory::read(flowPath),
              header + longest + "!4!1!1!1!0!0!\n" + "OK!4!1!1!1!0!0!\n");
    const std::string extract = TempDirectory::read(dir / "zodID.txt");
    EXPECT_NE(extract.find("   PIN_OK\n"), std::string::npos);
    EXPECT_NE(extract.find("   PIN_" + longest + "\n"), std::string::npos);
    for (const char* left : {"A!B", "TAB", "NUL", "LF", "DEL", "MMM"}) {
        EXPECT_EQ(extract.find(left), std::string::npos) << left;
    }
    // What was written reads back as the same entries, and nothing else.
    PropFlowModel loaded;
    ASSERT_TRUE(loaded.loadFlowFile(dir.path() + "/").read());
    // Just the longest name and OK come back. A larger count would mean that a left-out name had
    // reached the file and been read as something else.
    EXPECT_EQ(loaded.pinEntries.count(), 2u);
    EXPECT_NE(loaded.findEntry(longest, Pin), nullptr);
}

TEST(SaveFlowFileTest, NumbersOfMoreThanOneDigitAreWrittenWhole) {
    PropFlowModel model;
    PropFlowEntry* entry = add(model, "WIDE", Pin, 1, 1, 1);
    entry->winningValue = 12;
    // Neither value can come from a file, as the reader ignores the last two columns. They are set
    // directly to show that the writer prints whole numbers with their sign.
    entry->type = -3;
    add(model, "NEXT", Pin, 0, 1, 0);
    EXPECT_EQ(model.flowFileText(), header + "WIDE!4!1!1!1!12!-3!\nNEXT!4!0!1!0!0!0!\n");
}

TEST(SaveFlowFileTest, AWriteFailingHalfWayLeavesTheOldFileAndAnswersFalse) {
    TempDirectory dir;
    std::string old = header + "OLD!4!1!1!1!0!0!\n";
    std::string file = dir.write("tqxsetup/propflow.txt", old, 0664);
    PropFlowModel model;
    // The text comes to 113955 bytes: 65 for the header and the rest for 5000 entry lines. The
    // limits below thus stop the write at the very start, just after the header and well past the
    // middle.
    for (int i = 0; i < 5000; ++i) add(model, ("NAME_" + std::to_string(i)).c_str(), Pin, 1, 1, 1);
    for (std::size_t limit : {std::size_t{0}, std::size_t{100}, std::size_t{70000}}) {
        EXPECT_FALSE(model.saveFlowFile(file, failingAfter(limit))) << limit;
        EXPECT_EQ(TempDirectory::read(file), old) << limit;
        // A single entry shows that no half-written temporary file stays behind.
        EXPECT_EQ(dir.entryCount("tqxsetup"), 1u) << limit;
    }
    ASSERT_TRUE(model.saveFlowFile(file));
    // A successful save replaces the contents but keeps the mode of the old file.
    EXPECT_EQ(TempDirectory::mode(file), 0664);
}

TEST(SaveFlowFileTest, RefusesAReadOnlyFileOrAMissingDirectory) {
    TempDirectory dir;
    std::string file = dir.write("tqxsetup/propflow.txt", "old", 0444);
    PropFlowModel model;
    add(model, "COST", Pin, 1, 1, 1);
    EXPECT_FALSE(model.saveFlowFile(file));
    EXPECT_EQ(TempDirectory::read(file), "old");
    // A missing directory makes the save fail; it is not created on the way.
    EXPECT_FALSE(model.saveFlowFile(dir.path() + "\\missing\\propflow.txt"));
}

// Each test here names its own search path and starts the search afresh.
class InstallationSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The search remembers its start, so without a reset a test would go on using the path of
        // the one before it.
        resetInstallationSearch();
        // A default present in this directory could answer searches that the tests expect to fail.
        // A fatal failure in SetUp keeps the test body from running, while TearDown still runs.
        ASSERT_FALSE(std::filesystem::exists(siteDataDirectory()));
    }
    void TearDown() override {
        // Leaves neither search state nor the variable to whatever test runs next in this process.
        resetInstallationSearch();
        ::unsetenv("DRAFTON_SEARCH_PATH");
    }
    // The final 1 makes setenv overwrite, so a test may call this again to move the search
    // elsewhere.
    static void searchIn(const std::string& path) {
        ::setenv("DRAFTON_SEARCH_PATH", path.c_str(), 1);
    }
};

TEST_F(InstallationSearchTest, AnswersMinusOneUntilTheSearchCanStartThenFindsTheFile) {
    TempDirectory site;
    searchIn(site / "missing");
    std::string found = "unchanged";
    // Three answers are told apart: -1 when the search could not start, 0 when the file was found,
    // and 1 when the search ran without finding it. On -1 the caller's string stays as it was.
    EXPECT_EQ(findInstallationFile("tqxsetup/propflow.txt", found), -1);
    EXPECT_EQ(lastSearchErrorText(),
              std::string("SPI_ERROR: ") + srchErrorMessage(SRCH_NO_DIRECTORY));
    EXPECT_EQ(found, "unchanged");

    site.write("tqxsetup/propflow.txt", header);
    searchIn(site.path());
    // No reset comes before this call: a start that failed is not remembered, and the new path is
    // taken up at once.
    EXPECT_EQ(findInstallationFile("tqxsetup/propflow.txt", found), 0);
    EXPECT_EQ(found, site / "tqxsetup/propflow.txt");

    EXPECT_EQ(findInstallationFile("tqxsetup/other.txt", found), 1);
    EXPECT_EQ(lastSearchErrorText(),
              std::string("SPI_ERROR: Failed to find \"tqxsetup/other.txt\", ") +
                  srchErrorMessage(SRCH_NOT_FOUND) +
                  ". Include the installation directory in the path.");
}

TEST_F(InstallationSearchTest, WithoutProjectFileOrSiteDefaultLoadingFailsAloud) {
    TempDirectory site, project;
    searchIn(site.path());
    PropFlowModel model;
    // The message goes to standard output, so the capture has to begin before the load.
    StdoutCapture capture;
    EXPECT_FALSE(model.loadFlowFile(project.path() + "\\").read());
    EXPECT_EQ(capture.text(), "Cannot find propflow.txt file\n");
    // The reserved table is filled even though the load failed, so the model can still be used for
    // new entries.
    EXPECT_TRUE(model.isReserved("REFDES", Comp));
    EXPECT_FALSE(std::filesystem::exists(project / "tqxsetup"));
    EXPECT_EQ(describe(model), "transfer=[] other=[] pin=[] function=[] comp=[] net=[]");
}

TEST_F(InstallationSearchTest, ADirectoryInPlaceOfTheProjectFileIsNotAFile) {
    TempDirectory site, project;
    site.write("tqxsetup/propflow.txt", header + "A!4!1!1!1!0!0!\n");
    // The site default can be found here, so the failure comes from the directory standing where
    // the project file belongs.
    std::filesystem::create_directories(project / "tqxsetup/propflow.txt");
    searchIn(site.path());
    PropFlowModel model;
    StdoutCapture capture;
    EXPECT_FALSE(model.loadFlowFile(project.path() + "/").read());
    EXPECT_EQ(capture.text(), "Cannot find propflow.txt file\n");
}

TEST_F(InstallationSearchTest, FirstOpenCopiesAReadOnlySiteDefaultAsAWritableProjectFile) {
    TempDirectory site, project;
    std::string siteText = header + "ROOM!4!1!1!0!0!0!\nPART_NUMBER!1!1!1!1!0!0!\n";
    std::string siteDefault = site.write("tqxsetup/propflow.txt", siteText, 0444);
    // The path is a colon-separated list. Its first directory does not exist and must be passed
    // over without ending the search.
    searchIn(site / "missing" + ":" + site.path());
    std::string projectDirectory = project.path() + "\\";
    std::string projectFile = project / "tqxsetup/propflow.txt";

    PropFlowModel model;
    ASSERT_TRUE(model.loadFlowFile(projectDirectory).read());
    EXPECT_EQ(describe(model),
              "transfer=[PART_NUMBER/1/1/1/1] other=[ROOM/4/1/1/0] pin=[ROOM/4/1/1/0] "
              "function=[] comp=[PART_NUMBER/1/1/1/1] net=[]");
    EXPECT_EQ(TempDirectory::read(projectFile), siteText);
    // The copy must not take over mode 0444, because a save refuses a read-only file and the
    // project could not store its changes.
    EXPECT_NE(TempDirectory::mode(projectFile) & S_IWUSR, 0);
    EXPECT_EQ(TempDirectory::mode(siteDefault), 0444) << "the site default is left as it is";
    ASSERT_TRUE(model.saveFlowFile(project.path() + "\\tqxsetup\\propflow.txt"));

    // From now on the project's own file is read and the default is never copied again.
    ::chmod(siteDefault.c_str(), 0644);
    site.write("tqxsetup/propflow.txt", header + "CHANGED!4!1!1!1!0!0!\n");
    PropFlowModel again;
    ASSERT_TRUE(again.loadFlowFile(projectDirectory).read());
    // ROOM comes from the project's own file. CHANGED in its place would mean that the site
    // default had been copied over the project's data.
    EXPECT_EQ(describeList("pin", again.pinEntries), "pin=[ROOM/4/1/1/0]");
}

}  // namespace
