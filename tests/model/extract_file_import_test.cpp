/*
 * Checks the import that merges the property names of an extract text into a model's owner lists.
 * Each ImportCase holds the entries to start from, the text, and the expected lists written as one
 * string. It runs twice, through readExtractText and through importExtractFile with a reader from
 * piecesOf that hands the text over in small blocks, and both ways must give the same lists and
 * skipped tokens. The other tests cover a round trip through a written file, reads that fail part
 * way and paths that cannot be read. Reserved names are set up before each import, because they
 * decide which lines create nothing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "model/prop_flow_model.h"
#include "tests/framework_files/temp_directory.h"
#include "tests/model/model_description.h"

namespace {

using namespace PropertyOwner;

// The owner lists only: the import never touches the load-order lists.
std::string describeOwnerLists(const PropFlowModel& model) {
    // The order pin, function, comp, net has to be the same as in ownerLists, since the two
    // results are compared as text.
    return describeList("pin", model.pinEntries) + " " +
           describeList("function", model.functionEntries) + " " +
           describeList("comp", model.compEntries) + " " + describeList("net", model.netEntries);
}

// Builds the expected text; a list left out counts as empty. An entry reads as name, owner code
// and three flags, so FOO/4/1/1/1 is FOO owned by Pin with all flags set, the last of them being
// transfer.
std::string ownerLists(const std::string& pin, const std::string& function = "",
                       const std::string& comp = "", const std::string& net = "") {
    return "pin=[" + pin + "] function=[" + function + "] comp=[" + comp + "] net=[" + net + "]";
}

struct ImportCase {
    const char* what;
    // Entries the model holds before the import: name, owner, Vantrel, transfer.
    std::vector<std::tuple<const char*, std::int32_t, int, int>> existing;
    // A std::string and not a C string, because one case holds a zero byte in the middle of its
    // text.
    std::string text;
    std::string expected;
    // The tokens the report lists as skipped, in the order found.
    std::vector<std::string> skipped = {};
};

// Shows the description of a failing case, as the test's own name carries only an index.
void PrintTo(const ImportCase& c, std::ostream* out) { *out << c.what; }

class ExtractTextImport : public ::testing::TestWithParam<ImportCase> {};

void addExisting(PropFlowModel& model, const ImportCase& c) {
    model.initReservedNames();
    // Only two of the three flags come from the case; the one for Drafton keeps the value that
    // createEntry gave it.
    for (const auto& [name, owner, vantrel, transfer] : c.existing) {
        PropFlowEntry* entry = model.createEntry(name, owner);
        entry->definedInVantrel = vantrel;
        entry->transfer = transfer;
    }
}

// A file reader that hands `text` over in pieces of `size` bytes, as if it were the file,
// and then fails with `failure` (none: succeeds) after `piecesBeforeFailure` pieces.
PropFlowModel::BlockReader piecesOf(const std::string& text, std::size_t size,
                                    const char* failure = nullptr,
                                    std::size_t piecesBeforeFailure = 0) {
    // The lambda copies text, so the reader may outlive the string it was made from. It keeps
    // failure as a bare pointer, which has to stay valid as long as the reader, as a string
    // literal does.
    return [=](const std::string& path, const FileBlockSink& block) {
        FileAccess access;
        access.resolvedPath = path;
        access.outcome = FileAccess::Outcome::Readable;
        std::size_t pieces = 0;
        // size must be above zero, or the loop would never advance. With a size of 8 and a failure
        // after 3 pieces, bytes 0 to 23 are handed over and the rest is held back.
        for (std::size_t at = 0; at < text.size(); at += size, ++pieces) {
            if (failure != nullptr && pieces == piecesBeforeFailure) break;
            block(std::string_view(text).substr(at, size));
        }
        // The outcome is returned after the pieces, so the importer learns of a failure only when
        // it has already been given part of the text, or even all of it.
        if (failure != nullptr) {
            access.outcome = FileAccess::Outcome::Unreadable;
            access.reason = failure;
        }
        return access;
    };
}

TEST_P(ExtractTextImport, MergesThePropertyLinesOfEachSection) {
    const ImportCase& c = GetParam();
    PropFlowModel model;
    addExisting(model, c);
    const ImportReport report = model.readExtractText(c.text);
    EXPECT_EQ(describeOwnerLists(model), c.expected) << c.what;
    // Skipped tokens do not make the import a failure.
    EXPECT_TRUE(report.imported());
    EXPECT_EQ(report.skipped.first(), c.skipped) << c.what;
    // A token that turns up twice, such as PIN_A!B, adds only one to the count.
    EXPECT_EQ(report.skipped.count(), c.skipped.size()) << c.what;
    EXPECT_EQ(model.transferEntries.count() + model.nonTransferEntries.count(), 0u);
}

TEST_P(ExtractTextImport, AFileReadInPiecesMergesAsTheWholeText) {
    const ImportCase& c = GetParam();
    // Lines cut anywhere, at their line breaks and inside a CR LF pair alike.
    for (const std::size_t size : {1, 2, 5, 64}) {
        // Each size needs a new model: in one already filled, the names would be found from the
        // round before and a lost line would not show.
        PropFlowModel model;
        addExisting(model, c);
        const ImportReport report = model.importExtractFile("zodID.txt", piecesOf(c.text, size));
        EXPECT_EQ(describeOwnerLists(model), c.expected) << c.what << ", pieces of " << size;
        EXPECT_TRUE(report.imported());
        EXPECT_EQ(report.skipped.first(), c.skipped) << c.what << ", pieces of " << size;
    }
}

// This is exactly 99 characters, so a reader taking 99 bytes at a time would mistake the TAIL that
// follows for the start of a new line.
const std::string longComment = "#" + std::string(98, 'x');  // longer than a 99-byte read
// With the prefix PIN_ this gives a token of 4 + 45 = 49 characters, the longest that is accepted.
const std::string name45(45, 'N');
const std::string name106(106, 'T');

// A token is compared with the reserved names as written, and only then loses its section's
// prefix: PIN_NUMBER creates nothing, while a bare NUMBER becomes an entry. Under FUNCTION,
// pin_number is neither reserved nor prefixed and stays whole. A new entry keeps the spelling met
// first, so NET_A and then NET_a leave one entry A. A bare PIN_ must not match the existing entry
// with the empty name, whose transfer flag therefore stays 0. GoogleTest allows no blanks in test
// names, hence the index as name.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExtractTextImport,
    ::testing::Values(
        ImportCase{"an existing entry gets all three flags; case is ignored in the lookup",
                   {{"FOO", Pin, 0, 0}, {"BAR", Pin, 1, 0}},
                   "LOGICAL_PIN\n   PIN_FOO\n   PIN_bar\nEND\n",
                   ownerLists("FOO/4/1/1/1 BAR/4/1/1/1")},
        ImportCase{"a reserved name is tested before its prefix goes",
                   {},
                   "LOGICAL_PIN\n   PIN_NUMBER\n   NUMBER\nEND\n",
                   ownerLists("NUMBER/4/1/1/1")},
        ImportCase{"a reserved name in any case, only in the sections it is reserved for",
                   {},
                   "LOGICAL_PIN\n   pin_Number\n   PIN_nUMBER\n   Func_Des\nFUNCTION\n   "
                   "pin_number\n   FUNC_prim_File\nEND\n",
                   ownerLists("", "pin_number/2/1/1/1")},
        ImportCase{"the unindented fixed COMP lines and reserved lines create nothing",
                   {},
                   "COMPONENT\n   REFDES\nCOMP_PARENT_PPT\nCOMP_REUSE_ID\n   COMP_COST\nEND\n",
                   ownerLists("", "", "COST/1/1/1/1")},
        ImportCase{"words after the first blank are ignored",
                   {},
                   "COMPONENT\n   COMP_X more words\nEND\n",
                   ownerLists("", "", "X/1/1/1/1")},
        ImportCase{"an indented comment is skipped; a comment after a name is not part of it",
                   {},
                   "LOGICAL_PIN\n    #PIN_X\n   PIN_Y # note\nEND\n",
                   ownerLists("Y/4/1/1/1")},
        ImportCase{"keywords are upper case: end and net are names",
                   {},
                   "LOGICAL_PIN\n   end\n   net\n   PIN_A\nEND\n",
                   ownerLists("end/4/1/1/1 net/4/1/1/1 A/4/1/1/1")},
        ImportCase{"a keyword switches the section without an END",
                   {},
                   "LOGICAL_PIN\n   PIN_A\nFUNCTION\n   FUNC_B\nNET\n   NET_C\n",
                   ownerLists("A/4/1/1/1", "B/2/1/1/1", "", "C/3/1/1/1")},
        ImportCase{"a comment line is read whole: its tail past 99 characters stays a comment",
                   {},
                   "LOGICAL_PIN\n" + longComment + "TAIL of the comment\nEND\n",
                   ownerLists("")},
        ImportCase{"a 110-character token is skipped whole; its tail is no name of its own",
                   {},
                   "LOGICAL_PIN\n   PIN_" + name106 + "\n   PIN_OK\nEND\n",
                   ownerLists("OK/4/1/1/1"),
                   {"PIN_" + name106}},
        ImportCase{"names the table cannot hold are skipped, each listed once",
                   {},
                   "LOGICAL_PIN\n   PIN_A!B\n   PIN_TAB\tX\n   PIN_A!B\n   " +
                       std::string("PIN_NUL\0Z", 10) + "\n   PIN_DEL\x7F\n   PIN_GOOD\nEND\n",
                   ownerLists("GOOD/4/1/1/1"),
                   {"PIN_A!B", "PIN_TAB\tX", std::string("PIN_NUL\0Z", 10), "PIN_DEL\x7F"}},
        ImportCase{"a token that starts with a tab holds a control byte",
                   {},
                   "NET\n\tNET_X\nEND\n",
                   ownerLists(""),
                   {"\tNET_X"}},
        ImportCase{"lines outside every section are ignored",
                   {},
                   "STRAY\nLOGICAL_PIN\n   PIN_IN\nEND\n   AFTER\n",
                   ownerLists("IN/4/1/1/1")},
        ImportCase{"an empty token and a bare prefix name nothing",
                   {{"", Pin, 1, 0}},
                   "LOGICAL_PIN\n\t \n   PIN_\nEND\n",
                   ownerLists("/4/1/1/0")},
        ImportCase{"49 characters fit a token; 50 are left out, not cut short",
                   {},
                   "LOGICAL_PIN\n   PIN_" + name45 + "\n   PIN_" + name45 + "Z\nEND\n",
                   ownerLists(name45 + "/4/1/1/1"),
                   {"PIN_" + name45 + "Z"}},
        ImportCase{"CR LF line ends, repeated names and a last line without a line break",
                   {},
                   "NET\r\n   NET_A\r\n   NET_a\r\n   NET_LAST",
                   ownerLists("", "", "", "A/3/1/1/1 LAST/3/1/1/1")}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Four of the seven entries come back. HIDDEN does not transfer and is not written; NUMBER and
// PARENT_PPT turn into reserved names once their prefix is added, so the import passes over them.
TEST(ExtractFileImport, ReadsBackWhatTheWriterWrote) {
    TempDirectory dir;
    PropFlowModel writer;
    writer.initReservedNames();
    writer.createEntry("COST", Pin);
    writer.createEntry("NUMBER", Pin);  // written as PIN_NUMBER, reserved for pins
    writer.createEntry("HIDDEN", Pin)->transfer = 0;
    writer.createEntry("VALUE", Function);
    writer.createEntry("Part_Number", Comp);
    writer.createEntry("PARENT_PPT", Comp);  // COMP_PARENT_PPT is reserved for components
    writer.createEntry("WIDTH", Net);
    const std::string path = dir.path() + "\\zodID.txt";
    ASSERT_TRUE(writer.writeExtractFile(path));

    // The reader starts without entries, so whatever it holds afterwards came from the file.
    PropFlowModel reader;
    reader.initReservedNames();
    EXPECT_TRUE(reader.importExtractFile(path).imported());
    EXPECT_EQ(describeOwnerLists(reader),
              ownerLists("COST/4/1/1/1", "VALUE/2/1/1/1", "Part_Number/1/1/1/1", "WIDTH/3/1/1/1"));

    // A second import finds every name again and creates nothing.
    EXPECT_TRUE(reader.importExtractFile(path).imported());
    EXPECT_EQ(reader.pinEntries.count() + reader.functionEntries.count() +
                  reader.compEntries.count() + reader.netEntries.count(),
              4u);
}

TEST(ExtractFileImport, AReadFailingPartWayLeavesTheModelAsItWas) {
    const std::string text =
        "LOGICAL_PIN\n   PIN_FOO\n   PIN_NEW\n   PIN_BAR\nEND\nNET\n   NET_WIDTH\nEND\n";
    // The text has 70 bytes, which makes nine pieces of up to 8. Failing after 0 pieces hands over
    // nothing, after 3 the first 24 bytes with the whole PIN_FOO line, after 6 the first 48 with
    // all three pin lines, and after 9 the entire text.
    for (const std::size_t pieces : {0, 3, 6, 9}) {
        PropFlowModel model;
        model.initReservedNames();
        // FOO and BAR each have a flag cleared that the import would set, so a merge made too
        // early shows up in the comparison.
        model.createEntry("FOO", Pin)->transfer = 0;
        model.createEntry("BAR", Pin)->definedInVantrel = 0;
        const std::string before = describeOwnerLists(model);
        const ImportReport report =
            model.importExtractFile("zodID.txt", piecesOf(text, 8, "Input/output error", pieces));
        EXPECT_EQ(report.problem, ImportReport::Problem::ExtractFileUnreadable);
        EXPECT_EQ(report.reason, "Input/output error");
        EXPECT_EQ(describeOwnerLists(model), before) << "after " << pieces << " pieces";
        // After six pieces the PIN_NEW line has arrived complete, yet no entry may exist: lines
        // take effect only once the whole read has succeeded.
        EXPECT_EQ(model.findEntry("NEW", Pin), nullptr);
        // The model goes on as before: the names come in when the file reads.
        EXPECT_TRUE(model.importExtractFile("zodID.txt", piecesOf(text, 8)).imported());
        // The flags cleared above are set now, and NEW stands behind FOO and BAR because new
        // entries go to the end of their list.
        EXPECT_EQ(describeOwnerLists(model),
                  ownerLists("FOO/4/1/1/1 BAR/4/1/1/1 NEW/4/1/1/1", "", "", "WIDTH/3/1/1/1"));
    }
}

TEST(ExtractFileImport, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
    TempDirectory dir;
    PropFlowModel model;
    model.initReservedNames();
    struct Case {
        std::string path;
        std::string file;
        std::string reason;
    };
    // The first path goes through sub and back, but the report names the file without that detour.
    // The second path exists but is a directory, so opening or reading it as a file fails for
    // another reason.
    for (const Case& c :
         {Case{dir.path() + "\\sub\\..\\zodID.txt", dir / "zodID.txt", "No such file or directory"},
          Case{dir.path(), dir.path(), "Is a directory"}}) {
        const ImportReport report = model.importExtractFile(c.path);
        EXPECT_EQ(report.problem, ImportReport::Problem::ExtractFileUnreadable) << c.path;
        EXPECT_EQ(report.file, c.file);
        EXPECT_EQ(report.reason, c.reason);
        // The first line names zodID.txt whatever path was given; the resolved path and the
        // system's reason follow on their own lines.
        EXPECT_EQ(importMessage(report),
                  "Cannot find zodID.txt file\n    " + c.file + "\n" + c.reason);
    }
    EXPECT_EQ(describeOwnerLists(model), ownerLists(""));
}

}  // namespace
