/*
 * Compares pairs of small tables through compareFlowTexts and checks the sentence that
 * changeSummary builds from such counts and a TextDiff. The first test prepends one header to both
 * sides of each case; the second fills the counts by hand, so it does not depend on any
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/table_comparison.h"

// Comparing two property-flow texts as tables, and the summary line of what OK changes.

namespace {

const std::string kHeader = "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";

struct ComparisonCase {
    const char* what;
    std::string oldLines;
    std::string newLines;
    std::size_t added, removed, changed;
};

// Owner and name together identify a property. Changing owner 4 to 3 therefore counts as one added
// and one removed, while new flags under the same owner and name count as one changed.
TEST(TableComparisonTest, CountsPropertiesByOwnerAndName) {
    const ComparisonCase cases[] = {
        {"same table", "A!4!1!1!0!0!0!\n", "A!4!1!1!0!0!0!\n", 0, 0, 0},
        {"order does not matter", "A!4!1!1!0!0!0!\nB!1!1!1!0!0!0!\n",
         "B!1!1!1!0!0!0!\nA!4!1!1!0!0!0!\n", 0, 0, 0},
        {"one new, one gone", "A!4!1!1!0!0!0!\n", "B!4!1!1!0!0!0!\n", 1, 1, 0},
        {"another owner is another property", "A!4!1!1!0!0!0!\n", "A!3!1!1!0!0!0!\n", 1, 1, 0},
        {"flags changed", "A!4!1!1!0!0!0!\nB!4!1!0!0!0!0!\n", "A!4!1!1!1!0!0!\nB!4!0!0!0!0!0!\n", 0,
         0, 2},
        {"the case of the name is a change, not a new property", "cost!1!1!1!0!0!0!\n",
         "COST!1!1!1!0!0!0!\n", 0, 0, 1},
        {"reserved names are not properties of the table", "REFDES!1!1!1!1!0!0!\n", "", 0, 0, 0},
        {"a name listed twice counts twice", "A!4!1!1!0!0!0!\nA!4!1!1!0!0!0!\n", "A!4!1!1!0!0!0!\n",
         0, 1, 0},
        {"an empty old file", "", "A!4!1!1!0!0!0!\nB!2!1!1!0!0!0!\n", 2, 0, 0},
    };
    for (const ComparisonCase& c : cases) {
        // Even the "empty old file" case has a header here; the check after the loop covers a text
        // with nothing in it.
        const TableComparison result = compareFlowTexts(kHeader + c.oldLines, kHeader + c.newLines);
        EXPECT_EQ(result.added, c.added) << c.what;
        EXPECT_EQ(result.removed, c.removed) << c.what;
        EXPECT_EQ(result.changed, c.changed) << c.what;
    }
    // A missing file has no header either.
    EXPECT_EQ(compareFlowTexts("", kHeader + "A!4!1!1!0!0!0!\n").added, 1u);
}

TEST(TableComparisonTest, SummaryCountsInWordsWithTheSingularForOne) {
    TextDiff extract;
    extract.linesAdded = 2;
    extract.linesRemoved = 1;
    EXPECT_EQ(changeSummary({3, 1, 2}, extract),
              "3 properties added, 1 removed, 2 changed; zodID.txt: 2 lines added, 1 removed");
    extract.linesAdded = 1;
    extract.linesRemoved = 0;
    // Only a count of one takes the singular; zero reads "0 lines", as the last check shows.
    EXPECT_EQ(changeSummary({1, 0, 0}, extract),
              "1 property added, 0 removed, 0 changed; zodID.txt: 1 line added, 0 removed");
    EXPECT_EQ(changeSummary({}, TextDiff{}),
              "0 properties added, 0 removed, 0 changed; zodID.txt: 0 lines added, 0 removed");
}

}  // namespace
