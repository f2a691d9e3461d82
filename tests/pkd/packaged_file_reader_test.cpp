/*
 * Reads chip, part and net texts through pkd::readPackagedFile and splits single lines with
 * pkd::FieldSplitter, then compares the design, the fields or the first error with values written
 * here. The three kinds of file build on each other: part records name parts of the chip text, and
 * net records name instances and pins of the part text, so tests read them into one design in that
 * order. References between objects are compared by address, which shows that they lead to the
 * objects the design holds. Generated texts repeat such checks with thousands of records.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/pkd/field_splitter.h"
#include "platform/pkd/line_source.h"
#include "platform/pkd/packaged_file_reader.h"

namespace {

using pkd::PackagedFile;

// The error cases rely on these names as well: RES must have pins 1 and 2 but no pin 3, and no
// part may be called CPU.
const char* const kChip =
    "FORMAT chip 1\n"
    "PART MCU\nPIN VDD\nPIN GND\n"
    "PART RES\nPIN 1\nPIN 2\n";
// The position of each PROPERTY matters: COST follows the INSTANCE, PN follows a PIN and REFDES
// follows the PACKAGE, so each lands on a different kind of object.
const char* const kPart =
    "FORMAT part 1\n"
    "INSTANCE top/u1 MCU\nPROPERTY COST 1.5\nPIN VDD\nPROPERTY PN 4\nPIN GND\n"
    "INSTANCE top/r1 RES\nPIN 1\nPIN 2\n"
    "PACKAGE U1 MCU\nPROPERTY REFDES U1\n";
// GND is the second pin of top/u1 and 2 the second pin of top/r1, so both connections should lead
// to index 1 of their instance's pins.
const char* const kNet =
    "FORMAT net 1\n"
    "NET /top/gnd GND\nPROPERTY MAX_VIA_COUNT 8\nCONNECT top/u1 GND\nCONNECT top/r1 2\n";

// Adds to the design it is given, so successive calls with the same design build up one result
// from several files.
bool read(PackagedFile which, const std::string& text, pkd::PackagedDesign& design, pkdError& error,
          const std::string& fileName = "file.dat") {
    std::istringstream in(text);
    return pkd::readPackagedFile(which, in, fileName, design, error);
}

// Reads the chip and part texts above, then `text` as `which`.
pkdError readAfterPrerequisites(PackagedFile which, const std::string& text) {
    pkd::PackagedDesign design;
    pkdError error;
    // A chip text is read into an empty design. Loading kChip first would let its parts MCU and
    // RES mix with those of the text under test.
    if (which != PackagedFile::Chip) {
        EXPECT_TRUE(read(PackagedFile::Chip, kChip, design, error));
    }
    if (which == PackagedFile::Net) {
        EXPECT_TRUE(read(PackagedFile::Part, kPart, design, error));
    }
    // The returned bool is dropped because callers judge the error itself; kind None stands for a
    // successful read. The separate file name tells an error in this text from one in the
    // prerequisites, which are read as "file.dat".
    read(which, text, design, error, "under_test.dat");
    return error;
}

// The names of a design's objects (held in place) or properties (held by address).
template <class Objects>
std::vector<std::string> namesOf(const Objects& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) {
        // Decay removes the reference and const from the loop variable's type, so that a pointer
        // is recognised as one. Only the branch that fits is compiled for a given container.
        if constexpr (std::is_pointer_v<std::decay_t<decltype(object)>>) {
            names.emplace_back(object->name.view());
        } else {
            names.emplace_back(object.name.view());
        }
    }
    return names;
}

TEST(PackagedFileReaderTest, ValidFilesBuildTheDesignInFileOrder) {
    pkd::PackagedDesign design;
    pkdError error;
    ASSERT_TRUE(read(PackagedFile::Chip, kChip, design, error)) << error.message;
    ASSERT_TRUE(read(PackagedFile::Part, kPart, design, error)) << error.message;
    ASSERT_TRUE(read(PackagedFile::Net, kNet, design, error)) << error.message;
    EXPECT_EQ(error.kind, pkdErrorKind::None);

    EXPECT_EQ(namesOf(design.parts.inOrder), (std::vector<std::string>{"MCU", "RES"}));
    ASSERT_EQ(namesOf(design.instances.inOrder), (std::vector<std::string>{"top/u1", "top/r1"}));
    const pkd::Instance& u1 = design.instances.inOrder[0];
    // Compares addresses: the instance must refer to the part held by the design, not to an equal
    // copy.
    EXPECT_EQ(u1.part, design.parts.find("MCU"));
    EXPECT_EQ(namesOf(u1.properties), std::vector<std::string>{"COST"});
    EXPECT_EQ(u1.properties[0]->value, "1.5");
    ASSERT_EQ(namesOf(u1.pins), (std::vector<std::string>{"VDD", "GND"}));
    // A PROPERTY belongs to the object defined last: the pin, not its instance.
    EXPECT_EQ(namesOf(u1.pins[0].properties), std::vector<std::string>{"PN"});
    EXPECT_TRUE(u1.pins[1].properties.empty());

    ASSERT_EQ(namesOf(design.packages.inOrder), std::vector<std::string>{"U1"});
    EXPECT_EQ(namesOf(design.packages.inOrder[0].properties), std::vector<std::string>{"REFDES"});

    ASSERT_EQ(namesOf(design.nets.inOrder), std::vector<std::string>{"/top/gnd"});
    const pkd::Net& gnd = design.nets.inOrder[0];
    EXPECT_EQ(gnd.physicalName, "GND");
    EXPECT_EQ(namesOf(gnd.properties), std::vector<std::string>{"MAX_VIA_COUNT"});
    ASSERT_EQ(gnd.connections.size(), 2u);
    // The connection is the very pin of the instance, so properties read under that pin can be
    // reached from the net.
    EXPECT_EQ(gnd.connections[0], &u1.pins[1]);
    EXPECT_EQ(gnd.connections[1], &design.instances.inOrder[1].pins[1]);
}

// A "#" starts a comment outside quotes only, so "#1" stays in the value. A quoted empty value is
// a value, a tab separates fields as a blank does, and the last record is read although no line
// end follows it.
TEST(PackagedFileReaderTest, CommentsBlankLinesCrLfAndQuotedValuesAreRead) {
    pkd::PackagedDesign design;
    pkdError error;
    ASSERT_TRUE(read(PackagedFile::Chip,
                     "# header comment\r\n\r\n  \t\r\nFORMAT chip 1 # trailing\r\n"
                     "PART \"MCU 32\"\r\nPROPERTY DESCRIPTION \"say \\\"hi\\\" \\\\ #1\"\r\n"
                     "PROPERTY EMPTY \"\"\r\nPROPERTY TAB\tx",
                     design, error))
        << error.message;
    ASSERT_EQ(namesOf(design.parts.inOrder), std::vector<std::string>{"MCU 32"});
    const auto& properties = design.parts.inOrder[0].properties;
    ASSERT_EQ(namesOf(properties), (std::vector<std::string>{"DESCRIPTION", "EMPTY", "TAB"}));
    EXPECT_EQ(properties[0]->value, "say \"hi\" \\ #1");
    EXPECT_EQ(properties[1]->value, "");
    EXPECT_EQ(properties[2]->value, "x");
}

struct ErrorCase {
    // Also becomes the last part of the test's name, so it must be unique among the cases and
    // consist of letters and digits.
    const char* probe;
    PackagedFile file;
    std::string text;
    pkdErrorKind kind;
    // The line of the offending record, counted from 1 with comments and blank lines included. If
    // the header never comes, it is the number of lines read: 0 for an empty text, 2 for the one
    // with only comments.
    int line;
    // Compared in full, so a change to the reader's wording must be made here too.
    const char* message;
};

// gtest prints the case by its probe, not its bytes (which hold padding).
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.probe; }

class PackagedFileErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PackagedFileErrorTest, ReportsTheFirstProblemWithFileLineAndMessage) {
    const ErrorCase& c = GetParam();
    pkdError error = readAfterPrerequisites(c.file, c.text);
    EXPECT_EQ(error.kind, c.kind);
    // Prerequisites are read under another name, so this also shows that the error comes from the
    // text under test.
    EXPECT_EQ(error.file, "under_test.dat");
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.message, c.message);
}

// Apart from the header and first-problem cases, each text starts with a correct FORMAT record, so
// the error stems from a later line. ControlByte passes its length of 23 explicitly, since a
// string built from the literal alone would end at the zero byte. References in part and net texts
// resolve against kChip and kPart: "PIN 3" fails because RES has only 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PackagedFileErrorTest,
    ::testing::Values(
        ErrorCase{"EmptyFile", PackagedFile::Chip, "", pkdErrorKind::Header, 0,
                  "missing \"FORMAT chip 1\" record"},
        ErrorCase{"OnlyComments", PackagedFile::Net, "# nothing\n\n", pkdErrorKind::Header, 2,
                  "missing \"FORMAT net 1\" record"},
        // A part file handed over as the chip file is caught by its header.
        ErrorCase{"HeaderOfAnotherFile", PackagedFile::Chip, "# c\nFORMAT part 1\n",
                  pkdErrorKind::Header, 2, "expected \"FORMAT chip 1\" as the first record"},
        ErrorCase{"UnknownVersion", PackagedFile::Part, "FORMAT part 2\n", pkdErrorKind::Header, 1,
                  "expected \"FORMAT part 1\" as the first record"},
        ErrorCase{"RecordBeforeHeader", PackagedFile::Chip, "PART A\nFORMAT chip 1\n",
                  pkdErrorKind::Header, 1, "expected \"FORMAT chip 1\" as the first record"},
        ErrorCase{"SecondHeader", PackagedFile::Chip, "FORMAT chip 1\nFORMAT chip 1\n",
                  pkdErrorKind::Order, 2, "FORMAT after the first record"},
        ErrorCase{"Unterminated", PackagedFile::Net, "FORMAT net 1\nNET a \"open\n",
                  pkdErrorKind::Syntax, 2, "unterminated quoted value"},
        ErrorCase{"UnknownEscape", PackagedFile::Chip, "FORMAT chip 1\nPART \"a\\n\"\n",
                  pkdErrorKind::Syntax, 2, "unknown escape in quoted value (only \\\" and \\\\)"},
        ErrorCase{"TextAfterQuote", PackagedFile::Chip, "FORMAT chip 1\nPART \"a\"b\n",
                  pkdErrorKind::Syntax, 2, "text right after a closing quote"},
        ErrorCase{"QuoteInBareWord", PackagedFile::Chip, "FORMAT chip 1\nPART a\"b\"\n",
                  pkdErrorKind::Syntax, 2, "quote inside an unquoted value"},
        ErrorCase{"ControlByte", PackagedFile::Chip, std::string("FORMAT chip 1\nPART a\0b\n", 23),
                  pkdErrorKind::Syntax, 2, "control character in line"},
        ErrorCase{"UnknownRecord", PackagedFile::Chip, "FORMAT chip 1\nNET a b\n",
                  pkdErrorKind::Record, 2, "unknown record \"NET\" in a chip file"},
        ErrorCase{"RecordsAreCaseSensitive", PackagedFile::Part, "FORMAT part 1\ninstance a MCU\n",
                  pkdErrorKind::Record, 2, "unknown record \"instance\" in a part file"},
        ErrorCase{"TooManyFields", PackagedFile::Chip, "FORMAT chip 1\nPART A B\n",
                  pkdErrorKind::Fields, 2, "PART takes 1 field, not 2"},
        ErrorCase{"TooFewFields", PackagedFile::Part, "FORMAT part 1\nINSTANCE a\n",
                  pkdErrorKind::Fields, 2, "INSTANCE takes 2 fields, not 1"},
        ErrorCase{"EmptyName", PackagedFile::Net, "FORMAT net 1\nNET a \"\"\n",
                  pkdErrorKind::Fields, 2, "NET with an empty name"},
        ErrorCase{"PinBeforePart", PackagedFile::Chip, "FORMAT chip 1\nPIN 1\n",
                  pkdErrorKind::Order, 2, "PIN before any PART"},
        ErrorCase{"PropertyBeforeObject", PackagedFile::Part, "FORMAT part 1\nPROPERTY A 1\n",
                  pkdErrorKind::Order, 2, "PROPERTY before any object"},
        ErrorCase{"PinUnderPackage", PackagedFile::Part,
                  "FORMAT part 1\nINSTANCE a RES\nPIN 1\nPACKAGE R1 RES\nPIN 2\n",
                  pkdErrorKind::Order, 5, "PIN outside an INSTANCE"},
        ErrorCase{"ConnectBeforeNet", PackagedFile::Net, "FORMAT net 1\nCONNECT top/u1 VDD\n",
                  pkdErrorKind::Order, 2, "CONNECT before any NET"},
        ErrorCase{"UnknownPart", PackagedFile::Part, "FORMAT part 1\nPACKAGE U9 CPU\n",
                  pkdErrorKind::Reference, 2, "unknown part CPU"},
        ErrorCase{"PinNotOfPart", PackagedFile::Part, "FORMAT part 1\nINSTANCE a RES\nPIN 3\n",
                  pkdErrorKind::Reference, 3, "part RES has no pin 3"},
        ErrorCase{"UnknownInstance", PackagedFile::Net, "FORMAT net 1\nNET a A\nCONNECT x 1\n",
                  pkdErrorKind::Reference, 3, "unknown instance x"},
        ErrorCase{"PinNotOfInstance", PackagedFile::Net,
                  "FORMAT net 1\nNET a A\nCONNECT top/r1 VDD\n", pkdErrorKind::Reference, 3,
                  "instance top/r1 has no pin VDD"},
        ErrorCase{"DuplicatePart", PackagedFile::Chip, "FORMAT chip 1\nPART A\nPART A\n",
                  pkdErrorKind::Duplicate, 3, "part A defined twice"},
        ErrorCase{"DuplicatePin", PackagedFile::Part,
                  "FORMAT part 1\nINSTANCE a RES\nPIN 1\nPIN 1\n", pkdErrorKind::Duplicate, 4,
                  "pin 1 of a defined twice"},
        ErrorCase{"DuplicatePackage", PackagedFile::Part,
                  "FORMAT part 1\nPACKAGE R1 RES\nPACKAGE R1 RES\n", pkdErrorKind::Duplicate, 3,
                  "package R1 defined twice"},
        ErrorCase{"DuplicateNet", PackagedFile::Net, "FORMAT net 1\nNET a A\nNET a B\n",
                  pkdErrorKind::Duplicate, 3, "net a defined twice"},
        // Only the first problem counts: the bad line 2 hides the bad line 3.
        ErrorCase{"FirstProblemOnly", PackagedFile::Chip, "FORMAT chip 1\nPIN 1\nBOGUS\n",
                  pkdErrorKind::Order, 2, "PIN before any PART"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.probe; });

TEST(PackagedFileReaderTest, OverlongLineIsRefusedWithItsNumber) {
    std::string text = "FORMAT chip 1\nPART A\n";
    // The prefix adds 14 characters to a value that already has the full permitted length, so the
    // line is 14 too long.
    text += "PROPERTY LONG " + std::string(pkd::LineSource::kMaxLineLength, 'x') + "\n";
    pkdError error = readAfterPrerequisites(PackagedFile::Chip, text);
    EXPECT_EQ(error.kind, pkdErrorKind::Syntax);
    EXPECT_EQ(error.line, 3);

    // A line of exactly the limit is still read.
    std::string atLimit = "FORMAT chip 1\nPART A\nPROPERTY L ";
    // "PROPERTY L " takes 11 characters; the value fills the rest of the limit.
    atLimit += std::string(pkd::LineSource::kMaxLineLength - 11, 'x');
    // Guards the arithmetic above. The text has no final line feed, so what follows the last one
    // is exactly the line under test.
    ASSERT_EQ(atLimit.size() - atLimit.rfind('\n') - 1, pkd::LineSource::kMaxLineLength);
    EXPECT_EQ(readAfterPrerequisites(PackagedFile::Chip, atLimit).kind, pkdErrorKind::None);
}

TEST(FieldSplitterTest, SplitsBlanksQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    // The last case separates an empty quoted field from no field: two quotes before a comment
    // give one empty string, while a line with only a comment gives an empty list. In the case
    // before it, an escaped backslash and an escaped quote become two characters.
    const Case cases[] = {
        {"", {}},
        {"  # only a comment", {}},
        {"A  B\tC", {"A", "B", "C"}},
        {"A#comment", {"A"}},
        {"\"a b\" \"#not a comment\"", {"a b", "#not a comment"}},
        {"\"\\\\\\\"\"", {"\\\""}},
        {"\"\"#x", {""}},
    };
    // One splitter serves all cases, so fields left over from an earlier line would show:
    // "A#comment" must give one field right after a line that gave three.
    pkd::FieldSplitter splitter;
    for (const Case& c : cases) {
        std::string message;
        EXPECT_TRUE(splitter.split(c.line, message)) << c.line << ": " << message;
        EXPECT_EQ(std::vector<std::string>(splitter.fields().begin(), splitter.fields().end()),
                  c.fields)
            << c.line;
    }
}

// Lines are split several bytes at a step while they are short, and byte by byte once
// they are long: a line splits the same, fields, refusal and message, however many
// blanks follow it. Pieces stand at every offset of a step, and lines end on both sides
// of each step and of the length where the byte-by-byte split takes over.
TEST(FieldSplitterTest, ShortLinesSplitAsWhenLongWithBlanksAfterThem) {
    const std::string pieces[] = {
        "\"1.5 V\"", "\"\"",     "\"a#b\"", "a\\b", "x#c",  "\"q\"x",   "w\"q",
        "\"open",    "\xc3\xa9", "\x01",    "\t\t", "\x7f", "\"\\\"\"", "\"a\tb\"",
    };
    pkd::FieldSplitter splitter;
    // Reduces a split to what may be compared: the fields if the line was accepted, the message if
    // it was refused. Fields are copied out because the next call reuses the same splitter.
    const auto splitOf = [&](const std::string& line) {
        std::string message;
        const bool split = splitter.split(line, message);
        return std::pair(
            split ? std::vector<std::string>(splitter.fields().begin(), splitter.fields().end())
                  : std::vector<std::string>{},
            split ? "" : message);
    };
    // Moves the pieces through 67 offsets. The three shapes put a piece at the end of a line, at
    // its start and twice in its middle. With lead 0 the second shape joins the piece directly to
    // "end", so a closing quote is followed by text.
    for (std::size_t lead = 0; lead <= 66; ++lead) {
        for (const std::string& piece : pieces) {
            for (const std::string& line :
                 {std::string(lead, 'w') + " " + piece, piece + std::string(lead, ' ') + "end",
                  std::string(lead, ' ') + piece + " " + piece + " W"}) {
                // Seventy blanks make even the shortest line long without adding a field. An open
                // quote stays open, so its refusal must not change either.
                EXPECT_EQ(splitOf(line), splitOf(line + std::string(70, ' '))) << line;
            }
        }
    }
}

// An object's properties and pins stay together in file order even when there are more
// of them than fit where they started, and the objects before and after keep theirs.
TEST(PackagedFileReaderTest, ObjectsWithThousandsOfPropertiesAndPinsKeepThemInOrder) {
    // FIRST and LAST enclose the wide part, so properties or pins that strayed into a neighbour
    // would be noticed in their lists.
    std::string chip = "FORMAT chip 1\nPART FIRST\nPROPERTY A 1\nPART WIDE\n";
    // Values repeat after seven, from V0 to V6, while the names stay distinct, so a property found
    // at the wrong index is recognised by its name.
    for (int i = 0; i < 10'000; ++i)
        chip += "PROPERTY P" + std::to_string(i) + " V" + std::to_string(i % 7) + "\n";
    for (int i = 0; i < 9'000; ++i) chip += "PIN " + std::to_string(i) + "\n";
    chip += "PART LAST\nPROPERTY Z 2\nPIN X\n";
    pkd::PackagedDesign design;
    pkdError error;
    ASSERT_TRUE(read(PackagedFile::Chip, chip, design, error)) << error.message;
    ASSERT_EQ(design.parts.inOrder.size(), 3u);
    const pkd::Part& wide = design.parts.inOrder[1];
    ASSERT_EQ(wide.properties.size(), 10'000u);
    ASSERT_EQ(wide.pins.size(), 9'000u);
    // Samples 11 positions, from 0 to 9970. At 997, for instance, the name must be P997 and the
    // value V3, as 997 % 7 is 3.
    for (int i = 0; i < 10'000; i += 997) {
        EXPECT_EQ(wide.properties[i]->name, "P" + std::to_string(i));
        EXPECT_EQ(wide.properties[i]->value, "V" + std::to_string(i % 7));
    }
    EXPECT_EQ(wide.pins[8'999].name, "8999");
    // The pin's name equals its index, so the lookup by name must return the address of that same
    // element.
    EXPECT_EQ(wide.findPin("4321"), &wide.pins[4'321]);
    EXPECT_EQ(namesOf(design.parts.inOrder[0].properties), std::vector<std::string>{"A"});
    EXPECT_EQ(namesOf(design.parts.inOrder[2].properties), std::vector<std::string>{"Z"});
    EXPECT_EQ(namesOf(design.parts.inOrder[2].pins), std::vector<std::string>{"X"});
    // Properties of one name and value are one object.
    EXPECT_EQ(design.parts.inOrder[0].properties[0], design.property("A", "1"));
}

// Words are scanned several bytes at a step: whatever a word's length and wherever its
// end falls within a step, it ends at the same byte as when read one by one.
TEST(FieldSplitterTest, WordsOfAnyLengthEndAtTheirFirstStopByte) {
    struct Stop {
        std::string after;  // what follows the word
        bool splits;
        const char* message;
    };
    // Blanks, a comment and the end of the line finish a word normally. A quote or a control byte
    // directly after it makes the whole line fail, with a message that tells the two apart.
    const Stop stops[] = {
        {" next", true, ""},
        {"\tnext", true, ""},
        {"#comment", true, ""},
        {"", true, ""},
        {"\"q\"", false, "quote inside an unquoted value"},
        {std::string(1, '\x01'), false, "control character in line"},
        {"\x7f", false, "control character in line"},
    };
    pkd::FieldSplitter splitter;
    // Each length is combined with each stop, so the stop byte moves through 19 successive
    // offsets.
    for (std::size_t length = 1; length <= 19; ++length) {
        // Bytes that no test of a step may take for a stop: "!", a backslash, high bytes.
        std::string word;
        // The literal holds seven bytes, as each hex escape is one byte, and the modulo repeats
        // them: a word of length 9 ends in "a!" again. Changing the literal means changing the 7.
        for (std::size_t i = 0; i < length; ++i) word += "a!\\\xc3\xa9~$"[i % 7];
        for (const Stop& stop : stops) {
            const std::string line = word + stop.after;
            std::string message;
            ASSERT_EQ(splitter.split(line, message), stop.splits) << line;
            if (!stop.splits) {
                EXPECT_EQ(message, stop.message) << line;
                // After a refusal only the message counts; the fields are not looked at.
                continue;
            }
            ASSERT_FALSE(splitter.fields().empty()) << line;
            // Only the first field is compared, since some stops are followed by a second word.
            EXPECT_EQ(splitter.fields()[0], word) << line;
        }
    }
}

// Objects with many pins and designs with many objects are looked up through indexes;
// they must find what a walk finds, refuse the same duplicates, and keep file order.
TEST(PackagedFileReaderTest, LargePartsAndDesignsAreReadAsSmallOnes) {
    std::string chip = "FORMAT chip 1\nPART BUS\n";
    for (int pin = 0; pin < 40; ++pin) chip += "PIN D" + std::to_string(pin) + "\n";
    std::string part = "FORMAT part 1\n";
    for (int instance = 0; instance < 1000; ++instance) {
        part += "INSTANCE i" + std::to_string(instance) + " BUS\n";
        // Pins are listed from D39 down to D0, the reverse of the part's order. An instance that
        // took over the part's order would have D0 at index 0, where D39 is expected.
        for (int pin = 39; pin >= 0; --pin) part += "PIN D" + std::to_string(pin) + "\n";
    }
    // Connects the last instance and one from the middle, so the lookup has to reach objects far
    // apart.
    const std::string net = "FORMAT net 1\nNET n N\nCONNECT i999 D0\nCONNECT i17 D39\n";
    pkd::PackagedDesign design;
    pkdError error;
    ASSERT_TRUE(read(PackagedFile::Chip, chip, design, error)) << error.message;
    ASSERT_TRUE(read(PackagedFile::Part, part, design, error)) << error.message;
    ASSERT_TRUE(read(PackagedFile::Net, net, design, error)) << error.message;
    ASSERT_EQ(design.instances.inOrder.size(), 1000u);
    EXPECT_EQ(design.instances.inOrder[123].name, "i123");
    EXPECT_EQ(design.instances.find("i999"), &design.instances.inOrder[999]);
    // The names run from i0 to i999, so this is the first one past the end; a miss gives a null
    // pointer.
    EXPECT_EQ(design.instances.find("i1000"), nullptr);
    const pkd::Instance& i17 = design.instances.inOrder[17];
    EXPECT_EQ(i17.findPin("D39"), &i17.pins[0]) << "pins stay in file order";
    EXPECT_EQ(i17.findPin("D40"), nullptr);
    ASSERT_EQ(design.nets.inOrder[0].connections.size(), 2u);
    // D39 was the first pin listed under i17, so the second connection must be the address of
    // index 0.
    EXPECT_EQ(design.nets.inOrder[0].connections[1], &i17.pins[0]);

    // Each text is a valid one with a single repeated record at its end. The added pins belong to
    // the object defined last, hence BUS and i999 in the messages, while i42 repeats an instance
    // defined long before.
    const struct {
        PackagedFile which;
        std::string text;
        const char* message;
    } duplicates[] = {
        {PackagedFile::Chip, chip + "PIN D20\n", "pin D20 of BUS defined twice"},
        {PackagedFile::Part, part + "PIN D5\n", "pin D5 of i999 defined twice"},
        {PackagedFile::Part, part + "INSTANCE i42 BUS\n", "instance i42 defined twice"},
    };
    for (const auto& duplicate : duplicates) {
        pkd::PackagedDesign again;
        // Part texts need BUS to be defined first. The chip text brings its own definition, so
        // reading chip beforehand would define BUS twice and the repeated pin would not be the
        // only duplicate.
        if (duplicate.which == PackagedFile::Part) read(PackagedFile::Chip, chip, again, error);
        EXPECT_FALSE(read(duplicate.which, duplicate.text, again, error));
        EXPECT_EQ(error.message, duplicate.message);
    }
}

}  // namespace
