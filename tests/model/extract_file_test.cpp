/*
 * Checks the extract that PropFlowModel writes from its transferring entries, byte for byte
 * against a golden text. The helpers build one unsorted model, and the tests then write it, write
 * it again over itself, cut the entry lines out of the golden text to get what a model without
 * transferring entries must give, and make the write fail. After a failure the old file has to
 * stand unchanged in its directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/prop_flow_model.h"
#include "tests/framework_files/failing_sink.h"
#include "tests/framework_files/temp_directory.h"

namespace {

using namespace PropertyOwner;

std::string golden() { return TempDirectory::read(PROPFLOW_TEST_DATA_DIR "/zodID_golden.txt"); }

void add(PropFlowModel& model, const char* name, std::int32_t owner, int transfer,
         int definedInDrafton = 1) {
    PropFlowEntry* entry = model.createEntry(name, owner);
    entry->transfer = transfer;
    entry->definedInDrafton = definedInDrafton;
}

// Entries of all four owners, transferring and not, in an order that is not sorted.
void fill(PropFlowModel& model) {
    model.initReservedNames();
    add(model, "VOLTAGE", Net, 1);
    add(model, "COST", Pin, 1);
    add(model, "HIDDEN", Pin, 0);
    add(model, "", Pin, 1);  // an unnamed entry names no property
    // Not defined in Drafton, yet the golden file holds PIN_SWAP_CODE: the transfer flag lets an
    // entry in, whatever this one says.
    add(model, "SWAP_CODE", Pin, 1, 0);
    add(model, "VALUE", Function, 1);
    add(model, "PARENT_PPT", Comp, 1);
    add(model, "INTERNAL", Comp, 0);
    add(model, "Part_Number", Comp, 1);
    add(model, "NOISE", Net, 0);
}

TEST(WriteExtractFileTest, WritesTheFixedLayoutWithTheTransferringEntries) {
    TempDirectory dir;
    PropFlowModel model;
    fill(model);
    // The backslash is deliberate: the writer has to take it as a separator, since the file is
    // read back below under the plain path.
    std::string path = dir.path() + "\\zodID.txt";
    ASSERT_TRUE(model.writeExtractFile(path));
    std::string first = TempDirectory::read(dir / "zodID.txt");
    EXPECT_EQ(first, golden());
    // Writing over the existing file must replace its text, not append to it.
    ASSERT_TRUE(model.writeExtractFile(path));
    EXPECT_EQ(TempDirectory::read(dir / "zodID.txt"), first);
}

TEST(WriteExtractFileTest, WithoutTransferringEntriesEverySectionStillStands) {
    TempDirectory dir;
    PropFlowModel model;
    model.initReservedNames();
    add(model, "COST", Pin, 0);
    ASSERT_TRUE(model.writeExtractFile(dir / "zodID.txt"));
    // The golden file less its entry lines.
    std::string expected = golden();
    for (const char* entryLines :
         {"   PIN_COST\n   PIN_SWAP_CODE\n", "   FUNC_VALUE\n",
          "   COMP_PARENT_PPT\n   COMP_Part_Number\n#", "   NET_VOLTAGE\n"}) {
        std::string lines = entryLines;
        std::size_t at = expected.find(lines);
        // Stops here when the golden file has changed, because erase would throw on npos.
        ASSERT_NE(at, std::string::npos) << lines;
        // The comment after the Comp entries stays.
        bool keepHash = lines.back() == '#';
        expected.erase(at, lines.size() - (keepHash ? 1 : 0));
    }
    EXPECT_EQ(TempDirectory::read(dir / "zodID.txt"), expected);
}

TEST(WriteExtractFileTest, AFailedWriteLeavesTheOldFileAndAnswersFalse) {
    TempDirectory dir;
    PropFlowModel model;
    fill(model);
    std::string file = dir.write("zodID.txt", "old zodID\r\n", 0640);
    EXPECT_FALSE(model.writeExtractFile(file, failingAfter(200)));
    EXPECT_EQ(TempDirectory::read(file), "old zodID\r\n");
    // One entry means that the failed write left no temporary file beside the old one.
    EXPECT_EQ(dir.entryCount(), 1u);

    ASSERT_TRUE(model.writeExtractFile(file));
    // The rewritten file keeps the permissions of the one it replaces.
    EXPECT_EQ(TempDirectory::mode(file), 0640);

    std::string readOnly = dir.write("readonly/zodID.txt", "kept", 0444);
    EXPECT_FALSE(model.writeExtractFile(readOnly));
    EXPECT_EQ(TempDirectory::read(readOnly), "kept");
}

}  // namespace
