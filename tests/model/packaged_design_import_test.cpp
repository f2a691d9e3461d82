/*
 * Tests the import of a packaged design, three pst*.dat files, into the owner lists of a
 * PropFlowModel. The fixture writes a small design in which each property probes one rule, and the
 * tests import it whole, import it twice, break one source at a time or swap in names that the
 * table cannot hold. The outcome is read from the lists, from the ImportReport and its message,
 * and from the count of live pkd handles, which must return to its earlier value. Directives,
 * exclusion tables and the demo board are checked separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/prop_flow_model.h"
#include "model/property_owner.h"
#include "platform/pkd/pkd.h"
#include "tests/framework_files/temp_directory.h"
#include "tests/model/model_description.h"

namespace {

// The load-order lists are left out because creating an entry does not add to them, so an import
// shows in the four owner lists.
std::string ownerLists(const PropFlowModel& model) {
    return describeList("pin", model.pinEntries) + " " +
           describeList("function", model.functionEntries) + " " +
           describeList("comp", model.compEntries) + " " + describeList("net", model.netEntries);
}

// A packaged design in which each property probes one rule of the import.
class PackagedImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The instances and the package in pstxprt.dat refer to this part and its two pins. An
        // instance of a part not defined here makes the whole source broken.
        dir_.write("pstchip.dat", "FORMAT chip 1\nPART GATE\nPIN A\nPIN Y\n");
        dir_.write("pstxprt.dat",
                   "FORMAT part 1\n"
                   "INSTANCE u1 GATE\n"
                   "PROPERTY COST 1\n"       // existing Function entry: flags become 1/0/0
                   "PROPERTY SEC 1\n"        // excluded for Function
                   "PROPERTY FUNC_DES U1\n"  // reserved for Function
                   "PROPERTY Speed fast\n"   // new, with the letter case as given
                   "PIN A\n"
                   "PROPERTY PN 4\n"            // excluded for Pin
                   "PROPERTY pin_group 1\n"     // excluded for Pin, case ignored
                   "PROPERTY COST 2\n"          // a Pin entry beside the Function one
                   "PROPERTY SLEW fast\n"       //
                   "PIN Y\n"                    //
                   "PROPERTY slew slow\n"       // found again in another case: no new entry
                   "INSTANCE u2 GATE\n"         //
                   "PROPERTY COST 1\n"          // met again: still one entry
                   "PROPERTY DELAY 3\n"         // Function only: the Comp DELAY keeps its flags
                   "PACKAGE U1 GATE\n"          //
                   "PROPERTY REFDES U1\n"       // reserved for Comp
                   "PROPERTY PART_NAME GATE\n"  // excluded for Comp
                   "PROPERTY HEIGHT 1\n");
        dir_.write("pstxnet.dat",
                   "FORMAT net 1\n"
                   "NET n1 NC\nPROPERTY IN_NC 1\n"           // a net named NC is skipped
                   "NET n2 nc\nPROPERTY IN_LOWER_NC 1\n"     // only exactly NC
                   "NET n3 NC1\nPROPERTY IN_NC1 1\n"         // only the whole name
                   "NET NC SIG\nPROPERTY IN_LOGICAL_NC 1\n"  // the physical name counts
                   "NET n4 SIG2\n"
                   "PROPERTY PN 7\n"        // nothing is excluded for Net
                   "PROPERTY REFDES X\n"    // reserved for Comp, not for Net
                   "PROPERTY NET_NAME S\n"  // reserved for Net
                   "PROPERTY HEIGHT 2\n");  // a Net entry beside the Comp one
        // Has to come before the import, which asks this table when it skips FUNC_DES, REFDES and
        // NET_NAME for their owners.
        model_.initReservedNames();
        PropFlowEntry* cost = model_.createEntry("COST", PropertyOwner::Function);
        // Starts at 0/1/1 after this line, so that the expected 1/0/0 shows the import changing
        // all three flags of an existing entry.
        cost->definedInDrafton = 0;
        // The design has DELAY for Function only, so this Comp entry must keep its 1/1/1. An
        // import that matched by name without the owner would reset it.
        model_.createEntry("DELAY", PropertyOwner::Comp);
    }

    TempDirectory dir_;
    PropFlowModel model_;
};

// Entries that existed before come first, then new ones in the order in which they were met. Every
// entry that the import meets ends as 1/0/0: defined in Drafton, not in Vantrel, not transferring.
// SLEW and slew make one entry, which keeps the spelling met first.
const char* const kImported =
    "pin=[COST/4/1/0/0 SLEW/4/1/0/0] "
    "function=[COST/2/1/0/0 Speed/2/1/0/0 DELAY/2/1/0/0] "
    "comp=[DELAY/1/1/1/1 HEIGHT/1/1/0/0] "
    "net=[IN_LOWER_NC/3/1/0/0 IN_NC1/3/1/0/0 IN_LOGICAL_NC/3/1/0/0 PN/3/1/0/0 REFDES/3/1/0/0 "
    "HEIGHT/3/1/0/0]";

TEST_F(PackagedImportTest, MergesNamesPerOwnerSkippingExcludedReservedAndNcNets) {
    // Taken before the import and compared afterwards, so handles held elsewhere in the process do
    // not disturb the check.
    std::size_t handles = pkdLiveHandles();
    const ImportReport report = model_.importPackagedDesign(dir_.path());
    EXPECT_TRUE(report.imported());
    EXPECT_EQ(report.skipped.count(), 0u);
    // A clean import has nothing to tell the user, so the message is empty.
    EXPECT_EQ(importMessage(report), "");
    EXPECT_EQ(ownerLists(model_), kImported);
    // Every view and enumerator the import made was released again.
    EXPECT_EQ(pkdLiveHandles(), handles);
}

TEST_F(PackagedImportTest, ImportingTwiceCreatesNothingNewAndSetsTheSameFlags) {
    ASSERT_TRUE(model_.importPackagedDesign(dir_.path()).imported());
    // This flag and the one below are moved away from the imported values, so the second import
    // has to set them back and cannot pass by doing nothing.
    model_.findEntry("COST", PropertyOwner::Function)->transfer = 1;
    model_.findEntry("SLEW", PropertyOwner::Pin)->definedInVantrel = 1;
    EXPECT_TRUE(model_.importPackagedDesign(dir_.path()).imported());
    EXPECT_EQ(ownerLists(model_), kImported);
    // The exclusion table grew, its answers did not change.
    EXPECT_EQ(model_.importExcludedNames.pin.size(), 12u);
    EXPECT_TRUE(model_.isImportExcluded("PN", PropertyOwner::Pin));
}

// Each broken source imports nothing and names what is wrong: the packaged reader's
// first error, or the file or directory that cannot be read.
struct BrokenSourceCase {
    const char* what;
    const char* file;  // removed, then written with `contents` unless it is null; ""
                       // stands for the directory itself
    const char* contents;
    ImportReport::Problem problem;
    const char* shownFile;  // relative to the directory; "" for the directory itself
    // Counted from 1 in the broken file, and 0 when the file could not be read at all.
    int line;
    const char* reason;
};

void PrintTo(const BrokenSourceCase& c, std::ostream* out) { *out << c.what; }

// Builds on the fixture's complete design, so that the one source broken by a case is the sole
// reason for the failure.
class BrokenPackagedSource : public PackagedImportTest,
                             public ::testing::WithParamInterface<BrokenSourceCase> {};

TEST_P(BrokenPackagedSource, ImportsNothingAndNamesTheProblem) {
    const BrokenSourceCase& c = GetParam();
    const std::filesystem::path file(c.file);
    // Removes the first component of the path, not the whole path. For "pstchip.dat/x" the file
    // pstchip.dat has to go before a directory of that name can be made. An empty path has no
    // first component to read, so it is handled apart and takes the whole directory away.
    std::filesystem::remove_all(file.empty() ? dir_.path() : dir_ / file.begin()->string());
    if (c.contents != nullptr) dir_.write(c.file, c.contents);
    // Taken after the source is broken but before the import, to show that a failed import leaves
    // the lists untouched.
    const std::string before = ownerLists(model_);
    const std::size_t handles = pkdLiveHandles();
    // The detour through x and back, written with backslashes, must not show in the report, which
    // is expected to name the plain directory.
    const ImportReport report = model_.importPackagedDesign(dir_.path() + "\\x\\..");
    EXPECT_EQ(report.problem, c.problem);
    const std::string shown = std::string(c.shownFile).empty() ? dir_.path() : dir_ / c.shownFile;
    EXPECT_EQ(report.file, shown);
    EXPECT_EQ(report.line, c.line);
    EXPECT_EQ(report.reason, c.reason);
    EXPECT_EQ(ownerLists(model_), before);
    EXPECT_EQ(pkdLiveHandles(), handles);
    // A successful import fills this table, so finding it empty shows that the import stopped
    // before it began to merge names.
    EXPECT_TRUE(model_.importExcludedNames.pin.empty()) << "the import went on";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BrokenPackagedSource,
    ::testing::Values(BrokenSourceCase{"an unknown part", "pstxprt.dat",
                                       "FORMAT part 1\nINSTANCE u1 GATE\nINSTANCE u9 NOPART\n",
                                       ImportReport::Problem::PackagedDesignBroken, "pstxprt.dat",
                                       3, "unknown part NOPART"},
                      BrokenSourceCase{"an unterminated quote", "pstxnet.dat",
                                       "FORMAT net 1\nNET n1 SIG\nPROPERTY A \"open\n",
                                       ImportReport::Problem::PackagedDesignBroken, "pstxnet.dat",
                                       3, "unterminated quoted value"},
                      BrokenSourceCase{"a missing net file", "pstxnet.dat", nullptr,
                                       ImportReport::Problem::PackagedFileUnreadable, "pstxnet.dat",
                                       0, "No such file or directory"},
                      BrokenSourceCase{"a chip file that is a directory", "pstchip.dat/x", "",
                                       ImportReport::Problem::PackagedFileUnreadable, "pstchip.dat",
                                       0, "Is a directory"},
                      BrokenSourceCase{"a vanished directory", "", nullptr,
                                       ImportReport::Problem::PackagedFileUnreadable, "", 0,
                                       "No such file or directory"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PackagedImportTest, NamesTheTableCannotHoldAreSkippedAndListedOnce) {
    // One letter over the limit: a flow file line has 1023 characters, of which the columns and
    // the line feed take 14, so 1009 is the longest name that fits.
    const std::string longName(1010, 'L');
    // Replaces the net file from SetUp, while the chip and part files stay as they are.
    dir_.write("pstxnet.dat",
               "FORMAT net 1\n"
               "NET n1 SIG\n"
               "PROPERTY \"A!B\" 1\n"
               "PROPERTY \"TAB\tNAME\" 1\n"
               "PROPERTY " +
                   longName +
                   " 1\n"
                   "PROPERTY " +
                   std::string(1009, 'K') +
                   " 1\n"  // fits
                   "NET n2 SIG2\n"
                   "PROPERTY \"A!B\" 2\n");  // met again: still one name
    const ImportReport report = model_.importPackagedDesign(dir_.path());
    // Skipped names do not make the import fail. They are reported beside a successful result.
    ASSERT_TRUE(report.imported());
    // The names appear in the order in which they were met, and A!B is listed once although two
    // nets carry it.
    EXPECT_EQ(report.skipped.first(), (std::vector<std::string>{"A!B", "TAB\tNAME", longName}));
    EXPECT_EQ(report.skipped.count(), 3u);
    EXPECT_NE(model_.findEntry(std::string(1009, 'K'), PropertyOwner::Net), nullptr);
    // A name with a separator is dropped whole. Cutting it at the "!" would have left an entry
    // called A.
    EXPECT_EQ(model_.findEntry("A", PropertyOwner::Net), nullptr);
    // The message must stay readable whatever the names hold: the tab is shown as an escape, and
    // the long name is cut to 40 characters with its full length added.
    EXPECT_EQ(importMessage(report),
              "3 names were not imported because the property table cannot hold them\n"
              "(a \"!\", a control character, or too long):\n"
              "    \"A!B\"\n"
              "    \"TAB\\tNAME\"\n"
              "    \"" +
                  std::string(40, 'L') + "...\" (1010 characters)");
}

TEST(PackagedDirectivesTest, FifteenDirectivesAreSetInOrder) {
    // The order is part of the expectation and does not follow the codes: 27 comes before 9. The
    // last directive carries no value at all, which is written as a null pointer.
    const std::vector<std::pair<int, const char*>> expected = {
        {5, "!#%&()*+-_/=>.:?@[]^`|0123456789"},
        {6, "31"},
        {27, "1"},
        {9, "./ppt "},
        {10, "31"},
        {14, "LOCATION"},
        {15, "SEC"},
        {16, "PN"},
        {17, "TQX_LOCATION"},
        {18, "TQX_SEC"},
        {19, "TQX_PIN"},
        {21, "TRUE"},
        {24, "PACK_IGNORE"},
        {25, "PACK_SHORT"},
        {32, nullptr},
    };
    pkdView* view = pkdSetupDesignView();
    ASSERT_NE(view, nullptr);
    PropFlowModel::setPackagerDirectives(view);
    // A fatal check, so that the loop below does not ask for directives that are not there.
    ASSERT_EQ(pkdDirectiveCount(view), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        int code = 0;
        const char* value = nullptr;
        ASSERT_TRUE(pkdDirectiveAt(view, i, &code, &value));
        EXPECT_EQ(code, expected[i].first) << "directive " << i;
        if (expected[i].second == nullptr) {
            // The missing value has to arrive as a null pointer; an empty string would be a
            // different answer.
            EXPECT_EQ(value, nullptr) << "directive " << i;
        } else {
            EXPECT_STREQ(value, expected[i].second) << "directive " << i;
        }
    }
    // The view belongs to this test and is released here. The handle counts in the other tests
    // cover the whole process.
    pkdDeleteObject(view, 0);
}

TEST(ImportExclusionTest, ExcludedNamesPerOwner) {
    struct Case {
        const char* name;
        std::int32_t owner;
        bool excluded;
    };
    // The names listed as last in their tables show that a table was filled to its end. Net has no
    // excluded names, and the owners 0 and 5 have no table, so PN passes for all three.
    const Case cases[] = {
        {"PN", PropertyOwner::Pin, true},
        {"tqx_pn", PropertyOwner::Pin, true},        // case ignored
        {"PN ", PropertyOwner::Pin, false},          // otherwise exact
        {"PN", PropertyOwner::Function, false},      // each owner has its own table
        {"PART_NUMBER", PropertyOwner::Comp, true},  // in two tables
        {"PART_NUMBER", PropertyOwner::Function, true},
        {"DEFAULT_SIGNAL_MODEL", PropertyOwner::Comp, true},  // the last Comp name
        {"SIZE", PropertyOwner::Function, true},              // the last Function name
        {"PN", PropertyOwner::Net, false},                    // the Net table is empty
        {"PN", 0, false},
        {"PN", 5, false},
    };
    PropFlowModel model;
    // Before the tables are filled nothing is excluded, not even the names that are expected to be
    // later.
    for (const Case& c : cases) EXPECT_FALSE(model.isImportExcluded(c.name, c.owner)) << c.name;
    model.initImportExcludedNames();
    for (const Case& c : cases)
        EXPECT_EQ(model.isImportExcluded(c.name, c.owner), c.excluded) << c.name << " " << c.owner;
}

TEST(DemoPackagedImportTest, DemoBoardMergesIntoTheDemoTable) {
    PropFlowModel model;
    // Reserved names go first, then the table, then the import: both later steps depend on the
    // reserved names to drop what must not enter the lists.
    model.initReservedNames();
    model.readFlowText(
        TempDirectory::read(std::string(PROPFLOW_DEMO_DIR) + "/tqxsetup/propflow.txt"));
    ASSERT_TRUE(
        model.importPackagedDesign(std::string(PROPFLOW_DEMO_DIR) + "/worklib/cpu_board/packaged")
            .imported());
    // An entry met in the design ends as 1/0/0. DIFF_PAIR shows 1/1/0, so the import did not meet
    // it and left it as the table had it. PN is accepted here because nothing is excluded for Net.
    EXPECT_EQ(ownerLists(model),
              "pin=[PIN_SWAP_GROUP/4/1/0/0 TERMINATION/4/1/0/0 INPUT_LOAD/4/1/0/0] "
              "function=[ROOM/2/1/0/0 VOLTAGE/2/1/0/0 SPEED_GRADE/2/1/0/0 VALUE/2/1/0/0 "
              "TOLERANCE/2/1/0/0] "
              "comp=[COST/1/1/0/0 PACKAGE_HEIGHT/1/1/0/0 VALUE/1/1/0/0 ASSEMBLY_NOTE/1/1/0/0] "
              "net=[MAX_VIA_COUNT/3/1/0/0 DIFF_PAIR/3/1/1/0 MIN_LINE_WIDTH/3/1/0/0 "
              "IMPEDANCE/3/1/0/0 PN/3/1/0/0]");
}

}  // namespace
