/*
 * Filters an eleven-entry table through the Name, Owner and Transfer boxes and checks which names
 * stay in the grid, in what order and with what row numbers. One parameterized test takes its
 * cases from a table of typed texts and expected names, and saves after each to show that
 * filtering only changes the view. A separate test covers Enter as a way to apply, and a deletion
 * that must outlast later filtering.
 */
#include <algorithm>

#include "tests/plugin/setup_dialog_story.h"

// Apply rebuilds the rows from the owner lists, Pin, Comp, Function, Net, keeping the
// entries whose name begins with the Name text (a wildcard) and whose owner and transfer
// flag fit the Owner and Transfer boxes.

namespace {

// Transferring entries first, so that the file order differs from Apply's order.
const std::string kTable = tableOf({
    "NET_W!3!1!1!1!0!0!",
    "COST!1!1!1!1!0!0!",
    "PIN_X!4!1!1!1!0!0!",
    "MY_FUNC!2!1!1!1!0!0!",
    "FUNC_NET!3!1!1!0!0!0!",
    "FUNC_COST!2!1!1!0!0!0!",
    "A[1]X!1!1!1!0!0!0!",
    "PIN_!4!1!1!0!0!0!",
    "FUNCTION_PIN!4!1!1!0!0!0!",
    "AB1!1!1!1!0!0!0!",
    "lower_pin!4!1!1!0!0!0!",
});

// One filter setting and its result: the three texts to type, then the names expected in display
// order. The probe becomes part of the generated test's name, so it must be unique and hold only
// letters, digits or underscores.
struct FilterCase {
    const char* probe;
    std::string name;
    std::string owner;
    std::string transfer;
    std::vector<std::string> shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the probe for a failing case,
// instead of the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.probe; }

// Typed names are upper-cased before matching, stored ones are not. So "func" finds FUNCTION_PIN,
// FUNC_COST and FUNC_NET but not MY_FUNC, where it isn't at the start, and "lower" cannot reach
// lower_pin, while nine characters' worth of wildcards can. "PIN_?" rejects PIN_ because nothing
// is left for the question mark to match.
const FilterCase kFilterCases[] = {
    {"startValues",
     "*",
     "All",
     "All",
     {"PIN_X", "PIN_", "FUNCTION_PIN", "lower_pin", "COST", "A[1]X", "AB1", "MY_FUNC", "FUNC_COST",
      "NET_W", "FUNC_NET"}},
    {"emptyNameSelectsAll",
     "",
     "All",
     "All",
     {"PIN_X", "PIN_", "FUNCTION_PIN", "lower_pin", "COST", "A[1]X", "AB1", "MY_FUNC", "FUNC_COST",
      "NET_W", "FUNC_NET"}},
    {"prefixInAnyOwner", "func", "All", "All", {"FUNCTION_PIN", "FUNC_COST", "FUNC_NET"}},
    {"questionMarkNeedsOneCharacter", "PIN_?", "Pin", "All", {"PIN_X"}},
    {"bracketsAreOrdinary", "A[1]", "All", "All", {"A[1]X"}},
    {"typedLowerCaseMissesStoredLowerCase", "lower", "Pin", "All", {}},
    {"wildcardsReachStoredLowerCase", "?????_???", "Pin", "All", {"lower_pin"}},
    {"netAndTransfer", "*", "Net", "Transfer", {"NET_W"}},
    {"nonTransfer", "", "Comp", "Non-Transfer", {"A[1]X", "AB1"}},
    {"tooLongNameShowsNothing", std::string(300, 'A'), "All", "All", {}},
    {"ownerTextNotAnItem", "*", "pin", "All", {}},
    {"transferTextNotAnItem", "*", "All", "yes", {}},
};

class RowFilter : public SetupDialogStory, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RowFilter, ShowsThePassingEntriesInOwnerOrder) {
    const FilterCase& c = GetParam();
    const std::string saved = saveAfter(kTable, [&](ScriptedDialog& dialog, ScriptedGrid& grid) {
        // All three boxes are set before the one Apply, since the conditions combine. Owner and
        // Transfer are typed rather than chosen, which lets a case enter text that is not in their
        // lists.
        dialog.type(IDC_NAME_FILTER, c.name);
        dialog.type(IDC_OWNER_FILTER, c.owner);
        dialog.type(IDC_TRANSFER_FILTER, c.transfer);
        dialog.press(IDC_APPLY);
        EXPECT_EQ(shownNames(*grid.get()), c.shown);
        const std::vector<ShownRow> rows = shownRows(*grid.get());
        // Numbers count the rows shown, from 1 without gaps, and not the entries' places in the
        // whole table.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].number, std::to_string(i + 1));
        }
    });
    // Hidden entries are still saved.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 12);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowFilter, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.probe); });

using RowFilterStory = SetupDialogStory;

// NET_W begins with "net", so it would reappear in the first filtered view if Apply still found it
// in the owner lists. FUNC_NET only contains the text, which leaves that view empty; filtering by
// owner then brings it back alone.
TEST_F(RowFilterStory, EnterAppliesAndDeletedEntriesDoNotComeBack) {
    run(kTable, [](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.click(2, 1);  // NET_W
        dialog.press(IDC_DELETE);
        dialog.type(IDC_NAME_FILTER, "net");
        dialog.pressEnter();
        EXPECT_TRUE(shownNames(*grid.get()).empty());
        dialog.type(IDC_NAME_FILTER, "");
        dialog.type(IDC_OWNER_FILTER, "Net");
        dialog.pressEnter();
        EXPECT_EQ(shownNames(*grid.get()), std::vector<std::string>{"FUNC_NET"});
        // The filter fields keep what was typed; Delete stays enabled.
        EXPECT_EQ(dialog.window(IDC_OWNER_FILTER)->GetWindowText(), "Net");
        EXPECT_TRUE(dialog.window(IDC_DELETE)->IsWindowEnabled());
        dialog.press(IDC_SETUP_OK);
    });
    EXPECT_EQ(project.readTable().find("NET_W"), std::string::npos);
}

}  // namespace
