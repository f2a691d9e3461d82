/*
 * Feeds flow file text straight to readFlowText and compares the resulting lists and the reported
 * damaged lines with expected values. The table runs one small text per reading rule through the
 * same test body, with the whole model flattened into one line by describe. Two further tests
 * cover a header longer than one read and the cap on remembered damaged lines. Disk access plays
 * no part here.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "model/prop_flow_model.h"
#include "tests/model/model_description.h"

namespace {

const std::string header = "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";

struct ReaderCase {
    const char* probe;
    std::string text;
    // The expected lists in the form that describe gives, an entry as
    // name/owner/drafton/vantrel/transfer.
    std::string model;
    // The lines a save would not write back as they were.
    std::vector<std::size_t> damaged = {};
};

// GoogleTest finds this by argument-dependent lookup and shows the probe text for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.probe; }

class FlowFileReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(FlowFileReaderTest, ReadsFixedPositionsAfterTheFirstSeparator) {
    PropFlowModel model;
    // The reserved table has to be filled before the read, because isReserved answers false for
    // everything until then and the reserved lines would stay.
    model.initReservedNames();
    const DamagedLines damaged = model.readFlowText(GetParam().text);
    EXPECT_EQ(describe(model), GetParam().model);
    EXPECT_EQ(damaged.first(), GetParam().damaged);
    // Comparing the count with the size of the list works because no case here has more than five
    // damaged lines. Beyond five, first() stops growing while count() goes on.
    EXPECT_EQ(damaged.count(), GetParam().damaged.size());
}

const std::string noEntries = "transfer=[] other=[] pin=[] function=[] comp=[] net=[]";

// A line longer than the 1023 bytes of one read: its first piece ends in the padding,
// and the rest is read as a line of its own.
std::string pieceText() {
    std::string first = "P!4!1!1!1!0!0!";
    first.resize(1023, 'x');
    return header + first + "Q!3!1!0!0!0!0!\n";
}

// The first piece is 1023 letters without a separator and gives no entry. The second holds the
// remaining 1500 - 1023 = 477 letters and the columns, and becomes an entry under the shortened
// name.
std::string longNameText() { return header + std::string(1500, 'A') + "!2!1!1!1!0!0!\n"; }

INSTANTIATE_TEST_SUITE_P(
    Table, FlowFileReaderTest,
    ::testing::Values(
        ReaderCase{"one line per owner, transferring first, each list in file order",
                   header + "A!4!1!1!1!0!0!\nB!2!1!0!0!0!0!\nC!1!0!1!1!0!0!\nD!3!1!1!0!0!0!\n",
                   "transfer=[A/4/1/1/1 C/1/0/1/1] other=[B/2/1/0/0 D/3/1/1/0] pin=[A/4/1/1/1] "
                   "function=[B/2/1/0/0] comp=[C/1/0/1/1] net=[D/3/1/1/0]"},
        ReaderCase{"reserved names are dropped for their own owner only, case ignored",
                   header + "REFDES!1!1!1!1!0!0!\nrefdes!1!1!1!1!0!0!\nREFDES!3!1!1!1!0!0!\n",
                   "transfer=[REFDES/3/1/1/1] other=[] pin=[] function=[] comp=[] "
                   "net=[REFDES/3/1/1/1]"},
        ReaderCase{"digits 2 to 9 set a flag; other characters clear it",
                   header + "A!2!2!9!5!0!0!\nB!2!x!-!0!0!0!\n",
                   "transfer=[A/2/1/1/1] other=[B/2/0/0/0] pin=[] function=[A/2/1/1/1 "
                   "B/2/0/0/0] comp=[] net=[]"},
        ReaderCase{"the last two columns are not read", header + "W!1!1!1!0!7!7!\n",
                   "transfer=[] other=[W/1/1/1/0] pin=[] function=[] comp=[W/1/1/1/0] net=[]"},
        ReaderCase{"a two-digit owner shifts the flags onto separators",
                   header + "T!12!1!1!1!0!0!\n",
                   "transfer=[] other=[T/1/0/0/0] pin=[] function=[] comp=[T/1/0/0/0] net=[]"},
        ReaderCase{"owners outside 1 to 4 join the load-order lists only",
                   header + "X!5!1!1!1!0!0!\nY!a!1!1!0!0!0!\n",
                   "transfer=[X/5/1/1/1] other=[Y/0/1/1/0] pin=[] function=[] comp=[] net=[]",
                   {2, 3}},
        ReaderCase{"blank, separator-less and short lines are skipped; seven places suffice",
                   header + "\nNOSEPARATOR\nSHORT!4!1!1!\n!\nMIN!4!1!1!1\n",
                   "transfer=[MIN/4/1/1/1] other=[] pin=[MIN/4/1/1/1] function=[] comp=[] "
                   "net=[]",
                   {3, 4, 5}},
        ReaderCase{"an empty name is read as it is",
                   header + "!4!1!1!0!0!0!\n",
                   "transfer=[] other=[/4/1/1/0] pin=[/4/1/1/0] function=[] comp=[] net=[]",
                   {2}},
        ReaderCase{"a name holding a control byte is shown but cannot be saved",
                   header + "OK!4!1!1!0!0!0!\nTAB\tX!4!1!1!0!0!0!\n",
                   "transfer=[] other=[OK/4/1/1/0 TAB\tX/4/1/1/0] pin=[OK/4/1/1/0 TAB\tX/4/1/1/0] "
                   "function=[] comp=[] net=[]",
                   {3}},
        ReaderCase{"carriage returns before the line feed are not part of the line",
                   "HEADER\r\nA!4!1!1!1!0!0!\r\nMIN!3!1!1!0\r\n",
                   "transfer=[A/4/1/1/1] other=[MIN/3/1/1/0] pin=[A/4/1/1/1] function=[] "
                   "comp=[] net=[MIN/3/1/1/0]"},
        ReaderCase{"a last line without a line break is read", header + "A!4!1!1!1!0!0!",
                   "transfer=[A/4/1/1/1] other=[] pin=[A/4/1/1/1] function=[] comp=[] net=[]"},
        ReaderCase{"the first line is the header even when it is data", "A!4!1!1!1!0!0!\n",
                   noEntries},
        ReaderCase{"a file with only the header", header, noEntries},
        ReaderCase{"a header without a line break", "PROPERTY_NAME!OWNER!", noEntries},
        ReaderCase{"an empty file", "", noEntries},
        ReaderCase{"a long line is read in pieces of 1023 bytes",
                   pieceText(),
                   "transfer=[P/4/1/1/1] other=[Q/3/1/0/0] pin=[P/4/1/1/1] function=[] comp=[] "
                   "net=[Q/3/1/0/0]",
                   {2}},
        ReaderCase{"a long name loses the bytes of its first piece",
                   longNameText(),
                   "transfer=[" + std::string(1500 - 1023, 'A') +
                       "/2/1/1/1] other=[] pin=[] function=[" + std::string(1500 - 1023, 'A') +
                       "/2/1/1/1] comp=[] net=[]",
                   {2}}));

TEST(FlowFileReaderHeaderTest, AHeaderLongerThanOnePieceLeavesItsRestAsALine) {
    PropFlowModel model;
    model.initReservedNames();
    std::string text(1023, 'H');
    text += "REST!4!1!1!1!0!0!\n";
    EXPECT_EQ(model.readFlowText(text).first(), std::vector<std::size_t>{1});
    EXPECT_EQ(describeList("pin", model.pinEntries), "pin=[REST/4/1/1/1]");
}

TEST(FlowFileReaderDamageTest, CountsEveryDamagedLineAndKeepsTheFirstFive) {
    PropFlowModel model;
    model.initReservedNames();
    std::string text = header;
    for (int i = 0; i < 8; ++i) text += "GOOD" + std::to_string(i) + "!4!1!1!0!0!0!\nBAD\n";
    const DamagedLines damaged = model.readFlowText(text);
    EXPECT_EQ(damaged.count(), 8u);
    EXPECT_EQ(damaged.first(), (std::vector<std::size_t>{3, 5, 7, 9, 11}));
}

}  // namespace
