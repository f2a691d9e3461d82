/*
 * Checks diffTexts in two ways: small cases compare the whole unified text with a literal, while
 * other tests patch the diff back. applyUnified rebuilds the new text from the old text and the
 * diff, so it accepts whatever lines the diff chose to keep. The line counts are checked
 * separately, because a diff that replaced everything would also patch back correctly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/text_diff.h"

namespace {

struct DiffCase {
    const char* what;
    const char* oldText;
    const char* newText;
    const char* hunks;  // the unified diff after its two label lines
    std::size_t added;
    std::size_t removed;
};

// gtest finds this overload by argument type and prints the case's description in place of the
// struct's raw bytes.
void PrintTo(const DiffCase& c, std::ostream* out) { *out << c.what; }

class TextDiffCases : public ::testing::TestWithParam<DiffCase> {};

TEST_P(TextDiffCases, GivesTheUnifiedDiffAndItsCounts) {
    const DiffCase& c = GetParam();
    const TextDiff diff = diffTexts(c.oldText, c.newText, "a/f", "b/f");
    EXPECT_EQ(diff.unified, std::string("--- a/f\n+++ b/f\n") + c.hunks);
    EXPECT_EQ(diff.linesAdded, c.added);
    EXPECT_EQ(diff.linesRemoved, c.removed);
    EXPECT_FALSE(diff.same());
}

// Three context lines follow one change and three precede the next. Six unchanged lines between
// changes are thus used up and the hunks join; with seven, the line "4" falls between them and the
// hunks stay apart. A range of one line is written without its length, as in "-1", and an empty
// range as "0,0".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextDiffCases,
    ::testing::Values(
        DiffCase{"into an empty text", "", "a\nb\n", "@@ -0,0 +1,2 @@\n+a\n+b\n", 2, 0},
        DiffCase{"everything removed", "a\n", "", "@@ -1 +0,0 @@\n-a\n", 0, 1},
        DiffCase{"one line changed, three lines of context", "1\n2\n3\n4\n5\n6\n7\n8\n9\n",
                 "1\n2\n3\n4\nX\n6\n7\n8\n9\n", "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+X\n 6\n 7\n 8\n",
                 1, 1},
        DiffCase{"changes seven lines apart make two hunks", "a\n1\n2\n3\n4\n5\n6\n7\nb\n",
                 "A\n1\n2\n3\n4\n5\n6\n7\nB\n",
                 "@@ -1,4 +1,4 @@\n-a\n+A\n 1\n 2\n 3\n@@ -6,4 +6,4 @@\n 5\n 6\n 7\n-b\n+B\n", 2,
                 2},
        DiffCase{"changes six lines apart share a hunk", "a\n1\n2\n3\n4\n5\n6\nb\n",
                 "A\n1\n2\n3\n4\n5\n6\nB\n",
                 "@@ -1,8 +1,8 @@\n-a\n+A\n 1\n 2\n 3\n 4\n 5\n 6\n-b\n+B\n", 2, 2},
        DiffCase{"a lost line feed at the end", "a\nb\n", "a\nb",
                 "@@ -1,2 +1,2 @@\n a\n-b\n+b\n\\ No newline at end of file\n", 1, 1},
        DiffCase{"a line moved past repeated lines", "x\nEND\nEND\ny\nEND\n",
                 "END\nEND\ny\nx\nEND\n", "@@ -1,5 +1,5 @@\n-x\n END\n END\n y\n+x\n END\n", 1, 1},
        DiffCase{"insertions between unique lines", "A\nB\nC\n", "A\n1\nB\n2\n3\nC\n",
                 "@@ -1,3 +1,6 @@\n A\n+1\n B\n+2\n+3\n C\n", 3, 0}));

TEST(TextDiff, EqualTextsGiveNothing) {
    const TextDiff diff = diffTexts("a\nb\n", "a\nb\n", "a", "b");
    EXPECT_TRUE(diff.same());
    EXPECT_EQ(diff.unified, "");
}

// Counts an unfinished last line too: "a\nb" and "a\nb\n" are both 2 lines, and an empty text is
// 0.
std::size_t lineCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) count += c == '\n' ? 1 : 0;
    return count + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// Applies a unified diff made by diffTexts to `oldText`, as a patch tool would.
std::string applyUnified(const std::string& oldText, const std::string& unified) {
    std::vector<std::string> oldLines;
    for (std::size_t at = 0; at < oldText.size();) {
        std::size_t end = oldText.find('\n', at);
        // Each piece keeps its line feed, so copying old lines unchanged also preserves a last
        // line that has none.
        end = end == std::string::npos ? oldText.size() : end + 1;
        oldLines.push_back(oldText.substr(at, end - at));
        at = end;
    }
    std::istringstream in(unified);
    std::string line;
    std::getline(in, line);  // --- label
    std::getline(in, line);  // +++ label
    std::string result;
    std::size_t oldAt = 0;
    while (std::getline(in, line)) {
        // Lines of content start with a blank, "-" or "+", so text that itself begins with "@@ -"
        // cannot be taken for a hunk header.
        if (line.rfind("@@ -", 0) == 0) {
            char* rest = nullptr;
            const std::size_t start = std::strtoul(line.c_str() + 4, &rest, 10);
            // With "@@ -1 +0,0 @@", strtoul stops at the blank after the 1, so the missing length
            // is read as 1.
            const std::size_t count = *rest == ',' ? std::strtoul(rest + 1, nullptr, 10) : 1;
            // Start is 1-based, so "-6,4" means that old lines up to index 4 are copied first. An
            // empty range names the line before the insertion instead, so "-0,0" copies nothing
            // and no 1 is subtracted.
            const std::size_t firstOld = count == 0 ? start : start - 1;
            for (; oldAt < firstOld; ++oldAt) result += oldLines[oldAt];
        } else if (line == "\\ No newline at end of file") {
            // Takes back the line feed appended with the preceding "+" line. This relies on old
            // texts that are empty or end with a line feed, so that the marker can only concern
            // the new text.
            result.pop_back();
        } else {
            if (line[0] == ' ' || line[0] == '-') ++oldAt;
            if (line[0] == ' ' || line[0] == '+') result += line.substr(1) + "\n";
        }
    }
    // Copies what follows the last hunk. For equal texts the diff is empty, no hunk is read, and
    // this loop returns the whole old text.
    for (; oldAt < oldLines.size(); ++oldAt) result += oldLines[oldAt];
    return result;
}

TEST(TextDiff, RandomEditsPatchBackAndCountWhatChanged) {
    // The fixed seed repeats the same 300 rounds on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    const char* const pool[] = {"END\n", "\n", "#\n", "A\n", "B\n", "C\n", "D\n"};
    for (int round = 0; round < 300; ++round) {
        std::string oldText;
        std::string newText;
        std::size_t kept = 0;
        const int lines = static_cast<int>(random() % 40);
        for (int i = 0; i < lines; ++i) {
            // Few distinct lines are drawn, so repeats are frequent and the diff often has several
            // ways to match them.
            const std::string line =
                random() % 3 == 0 ? pool[random() % 7] : "L" + std::to_string(random() % 25) + "\n";
            // One value removes the line, one adds it and the other two keep it, so about half of
            // the lines are common to both texts.
            switch (random() % 4) {
                case 0:
                    oldText += line;
                    break;
                case 1:
                    newText += line;
                    break;
                default:
                    oldText += line;
                    newText += line;
                    ++kept;
            }
        }
        if (random() % 5 == 0) newText += "tail";
        const TextDiff diff = diffTexts(oldText, newText, "old", "new");
        ASSERT_EQ(applyUnified(oldText, diff.unified), newText) << oldText << "----\n" << newText;
        // Every old line is kept or removed, every new one kept or added, and at least
        // the lines that the edit kept stay.
        const std::size_t oldCount = lineCount(oldText);
        // The kept lines appear in both texts in the same order. With 10 old lines of which 6 were
        // kept, at most 4 may be reported as removed.
        EXPECT_LE(diff.linesRemoved, oldCount - std::min(oldCount, kept));
        EXPECT_EQ(oldCount - diff.linesRemoved + diff.linesAdded, lineCount(newText));
    }
}

TEST(TextDiff, AMillionLinesWithFewChangesGiveOnlyThoseHunks) {
    std::string oldText;
    for (int i = 0; i < 1'000'000; ++i) oldText += "LINE_" + std::to_string(i) + "!4!1!1!0!0!0!\n";
    std::string newText = oldText;
    newText.replace(newText.find("LINE_500000!"), 11, "CHANGED");
    newText += "LAST!4!1!1!1!0!0!\n";
    const TextDiff diff = diffTexts(oldText, newText, "old", "new");
    EXPECT_EQ(diff.linesAdded, 2u);
    EXPECT_EQ(diff.linesRemoved, 1u);
    EXPECT_EQ(diff.unified,
              "--- old\n+++ new\n@@ -499998,7 +499998,7 @@\n LINE_499997!4!1!1!0!0!0!\n"
              " LINE_499998!4!1!1!0!0!0!\n LINE_499999!4!1!1!0!0!0!\n-LINE_500000!4!1!1!0!0!0!\n"
              "+CHANGED!4!1!1!0!0!0!\n LINE_500001!4!1!1!0!0!0!\n LINE_500002!4!1!1!0!0!0!\n"
              " LINE_500003!4!1!1!0!0!0!\n@@ -999998,3 +999998,4 @@\n"
              " LINE_999997!4!1!1!0!0!0!\n LINE_999998!4!1!1!0!0!0!\n"
              " LINE_999999!4!1!1!0!0!0!\n+LAST!4!1!1!1!0!0!\n");
}

// SAME repeats 1500 times on both sides, and OLD and NEW each occur on one side only, so no line
// is unique in both texts. Keeping each SAME would remove just 1500 lines; the expected result
// gives up that match and keeps one line of 3000.
TEST(TextDiff, ManyChangesWithoutUniqueLinesAreRemovedAndAddedWhole) {
    const std::string oldText = [] {
        std::string text;
        for (int i = 0; i < 1500; ++i) text += "OLD\nSAME\n";
        return text;
    }();
    std::string newText;
    for (int i = 0; i < 1500; ++i) newText += "NEW\nSAME\n";
    const TextDiff diff = diffTexts(oldText, newText, "old", "new");
    // All but the common last line.
    EXPECT_EQ(diff.linesRemoved, 2999u);
    EXPECT_EQ(diff.linesAdded, 2999u);
    EXPECT_EQ(applyUnified(oldText, diff.unified), newText);
}

TEST(TextDiff, BlocksAddedAmongOldLinesAreCountedExactly) {
    // An import: each owner's new names after its old ones; one old line went. Too
    // large to compare fully, so the old lines, each unique, hold the texts together.
    std::string oldText = "HEADER\n";
    std::string newText = "HEADER\n";
    const std::pair<const char*, int> sections[] = {
        {"PIN_", 100'000}, {"FUNC_", 10}, {"NET_", 50'000}};
    for (const auto& [prefix, added] : sections) {
        for (int i = 0; i < 30; ++i) {
            const std::string line = std::string(prefix) + "OLD_" + std::to_string(i) + "\n";
            oldText += line;
            // Leaves out one old line per section, which makes the three removals expected below.
            if (i != 7) newText += line;
        }
        // "PIN_0" never equals "PIN_OLD_0", so the added names leave the old lines unique.
        // Together the sections add 100,000 + 10 + 50,000 lines.
        for (int i = 0; i < added; ++i) newText += prefix + std::to_string(i) + "\n";
    }
    const TextDiff diff = diffTexts(oldText, newText, "old", "new");
    EXPECT_EQ(diff.linesAdded, 150'010u);
    EXPECT_EQ(diff.linesRemoved, 3u);
    EXPECT_EQ(applyUnified(oldText, diff.unified), newText);
}

}  // namespace
