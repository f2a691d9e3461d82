/*
 * Checks the conversion between the bytes the program keeps and the text Qt shows. Bytes that form
 * valid UTF-8 are shown as such; a single invalid sequence makes the whole string fall back to
 * Latin-1, one character for each byte. Typed text goes back as UTF-8.
 */
#include "platform/toolkit/qt/byte_text.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    const char* probe;
    // A std::string and not a char pointer, so that the case with a NUL inside keeps its full
    // length of 3.
    std::string bytes;
    QString shown;
};

TEST(ByteText, ShowsUtf8WhereValidAndLatin1Otherwise) {
    // Some literals are split before "e" because a hex escape would otherwise take that letter as
    // one more digit.
    const DisplayCase cases[] = {
        {"plain ASCII", "COST", QStringLiteral("COST")},
        {"valid two-byte UTF-8",
         "Gr\xC3\xBC\xC3\x9F"
         "e",
         QString::fromUtf8("Grüße")},
        {"valid four-byte UTF-8", "\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"lone Latin-1 byte",
         "Gr\xFC\xDF"
         "e",
         QString::fromLatin1("Gr\xFC\xDF"
                             "e")},
        {"overlong form of '/'", "\xC0\xAF", QString::fromLatin1("\xC0\xAF")},
        {"UTF-16 surrogate encoded", "\xED\xA0\x80", QString::fromLatin1("\xED\xA0\x80")},
        {"sequence cut short at the end", "A\xE2\x82", QString::fromLatin1("A\xE2\x82")},
        {"past U+10FFFF", "\xF4\x90\x80\x80", QString::fromLatin1("\xF4\x90\x80\x80")},
        {"embedded NUL kept", std::string("A\0B", 3), QString::fromLatin1("A\0B", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bytesToDisplayText(c.bytes), c.shown) << c.probe;
    }
}

TEST(ByteText, TypedTextBecomesUtf8AndValidBytesRoundTrip) {
    EXPECT_EQ(displayTextToBytes(QString::fromUtf8("Grüße")),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
    const std::string valid = "\xE2\x82\xAC 5";
    EXPECT_EQ(displayTextToBytes(bytesToDisplayText(valid)), valid);
}

}  // namespace
