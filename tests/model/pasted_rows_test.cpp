/*
 * Feeds small pasted texts to parsePastedRows and compares the rows it returns, field by field,
 * with lists written out by hand. Each test hands its text and expected rows to one helper, which
 * settles the row count before it looks at a row. A column that was not pasted is expected as an
 * empty optional, which differs from a field holding an empty string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/pasted_rows.h"

// Pasted text as rows: Copy's form, a spreadsheet's, a single column of names.

namespace {

using Field = std::optional<std::string>;

struct Expected {
    // Counted from 1 over the pasted lines, with the header and blank lines included.
    std::size_t line;
    std::string name;
    Field owner, drafton, vantrel, transfer;
};

void expectRows(const std::string& text, const std::vector<Expected>& expected) {
    const std::vector<PastedRow> rows = parsePastedRows(text);
    // ASSERT leaves only this helper: the loop cannot index past a shorter list, and later calls
    // in the same test still run.
    ASSERT_EQ(rows.size(), expected.size()) << text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].line, expected[i].line) << text;
        EXPECT_EQ(rows[i].name, expected[i].name) << text;
        EXPECT_EQ(rows[i].owner, expected[i].owner) << text;
        EXPECT_EQ(rows[i].drafton, expected[i].drafton) << text;
        EXPECT_EQ(rows[i].vantrel, expected[i].vantrel) << text;
        EXPECT_EQ(rows[i].transfer, expected[i].transfer) << text;
    }
}

TEST(PastedRowsTest, CopysFormWithItsHeader) {
    expectRows("Name\tOwner\tDrafton\tVantrel\tTransfer\nCOST\tComp\t1\t1\t0\n",
               {{2, "COST", "Comp", "1", "1", "0"}});
}

TEST(PastedRowsTest, WithoutAHeaderTheColumnsAreInCopysOrder) {
    // CR LF line ends, blanks around fields, a blank line, a row cut short.
    expectRows(" cost \t comp\t0\r\n\r\nTAX\tNet\t1\t0\t0\textra\n",
               {{1, "cost", "comp", "0", {}, {}}, {3, "TAX", "Net", "1", "0", "0"}});
}

TEST(PastedRowsTest, AHeaderNamesTheColumnsInAnyOrderAndUnknownOnesAreIgnored) {
    expectRows("owner\tComment\tNAME\tTransfer\nPin\tnew one\tSPEED\t1\n",
               {{2, "SPEED", "Pin", {}, {}, "1"}});
}

TEST(PastedRowsTest, ASingleColumnOfNames) {
    expectRows("ALPHA\nBETA", {{1, "ALPHA", {}, {}, {}, {}}, {2, "BETA", {}, {}, {}, {}}});
    expectRows("", {});
    expectRows("\n \n", {});
}

}  // namespace
