#include "tests/plugin/setup_dialog_story.h"

// Every accepted edit of a grid cell reaches the model at once, which OK saves: names
// are trimmed, upper-cased and checked; owner changes move the entry; check boxes set
// the entry's flags and keep Transfer possible only for properties of both tools.

namespace {

using CellEditing = SetupDialogStory;

std::string illegal(const std::string& name) {
    return "Illegal characters found in property name \"" + name +
           "\"\nProperty names should begin with letter and include\n"
           "only letters,digits and underscore. This property is not added.";
}

// Rows: 2 ITEM (Comp), 3 TAKEN (Pin), 4 OLD (Pin). Saved in the order Pin, Comp.
const std::string kNames = tableOf({"ITEM!1!1!1!0!0!0!", "TAKEN!4!1!1!0!0!0!", "OLD!4!1!1!0!0!0!"});

struct NameCase {
    const char* probe;
    ROWCOL row;
    std::string typed;
    bool accepted;
    std::string shown;                  // the Name cell afterwards
    std::vector<std::string> warnings;  // in order
    std::string savedOld;               // the saved name of OLD
    std::string savedItem;              // the saved name of ITEM
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.probe; }

const std::string kForty = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN";
const std::string kThirtyTwo = kForty.substr(0, 32);

const NameCase kNameCases[] = {
    {"accepted", 4, "item_1", true, "ITEM_1", {}, "ITEM_1", "ITEM"},
    {"trimmed", 4, "  new\t", true, "NEW", {}, "NEW", "ITEM"},
    {"sameNameOtherCase", 4, "old", true, "OLD", {}, "OLD", "ITEM"},
    {"leadingDigit", 4, "1st_item", true, "OLD", {illegal("1ST_ITEM")}, "OLD", "ITEM"},
    {"leadingUnderscore", 4, "_ITEM", true, "OLD", {illegal("_ITEM")}, "OLD", "ITEM"},
    {"hyphen", 4, "MY-ITEM", true, "OLD", {illegal("MY-ITEM")}, "OLD", "ITEM"},
    {"innerBlank", 4, " my item ", true, "OLD", {illegal("MY ITEM")}, "OLD", "ITEM"},
    {"tooLong",
     4,
     kForty,
     true,
     kThirtyTwo,
     {"Property names should not exceed 32 characters.\nTruncating \"" + kForty + "\" to.\n\"" +
      kThirtyTwo + "\""},
     kThirtyTwo,
     "ITEM"},
    {"reservedForComp", 2, "refdes", true, "ITEM", {"Ignoring reserved Property."}, "OLD", "ITEM"},
    {"reservedOnlyForNet", 2, "net_name", true, "NET_NAME", {}, "OLD", "NET_NAME"},
    {"duplicateInAnyCase",
     4,
     "Taken",
     false,
     "OLD",
     {"Ignoring duplicate property"},
     "OLD",
     "ITEM"},
    {"sameNameOtherOwner", 2, "taken", true, "TAKEN", {}, "OLD", "TAKEN"},
    {"blank", 4, "   ", true, "OLD", {"Blank property names not allowed"}, "OLD", "ITEM"},
};

class NameRules : public SetupDialogStory, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameRules, RenameOrRefuseWithItsMessage) {
    const NameCase& c = GetParam();
    const std::string saved = saveAfter(kNames, [&](ScriptedDialog&, ScriptedGrid& grid) {
        EXPECT_EQ(grid.edit(c.row, 1, c.typed), c.accepted);
        // A refused duplicate leaves the editor open, showing the old name.
        EXPECT_EQ(
            grid.get()->IsEditing() ? grid.get()->GetEditorText() : grid.get()->ReadValue(c.row, 1),
            c.shown);
        ROWCOL row = 0, col = 0;
        ASSERT_TRUE(grid.get()->GetCurrentCell(row, col));
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(col, 1u);
    });
    EXPECT_EQ(warnings(), c.warnings);
    EXPECT_EQ(saved, tableOf({"TAKEN!4!1!1!0!0!0!", (c.savedOld + "!4!1!1!0!0!0!").c_str(),
                              (c.savedItem + "!1!1!1!0!0!0!").c_str()}));
}

INSTANTIATE_TEST_SUITE_P(Cases, NameRules, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.probe); });

TEST_F(CellEditing, BlanksTypedIntoTheUnnamedRowKeepItTiedToItsEntry) {
    const std::string saved = saveAfter(kTableHeader, [](ScriptedDialog&, ScriptedGrid& grid) {
        EXPECT_TRUE(grid.edit(2, 1, "   "));
        EXPECT_EQ(grid.get()->ReadValue(2, 1), "");
        // Still the unnamed entry's row: naming it names the entry.
        EXPECT_TRUE(grid.edit(2, 1, "cost"));
    });
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(saved, tableOf({"COST!4!1!1!0!0!0!"}));
}

TEST_F(CellEditing, OwnerChangeMovesTheEntryToTheEndOfTheNewOwnersList) {
    const std::string table = tableOf(
        {"A!4!1!1!0!0!0!", "B!4!1!1!0!0!0!", "N!3!1!1!0!0!0!", "X!4!1!1!0!0!0!", "X!3!1!1!0!0!0!"});
    const std::string saved = saveAfter(table, [](ScriptedDialog& dialog, ScriptedGrid& grid) {
        EXPECT_TRUE(grid.chooseListItem(2, 2, 3));  // A: Pin -> Net
        EXPECT_EQ(grid.get()->ReadValue(2, 2), "3");
        // Pin X cannot become Net while Net has X.
        EXPECT_FALSE(grid.chooseListItem(5, 2, 3));
        EXPECT_EQ(grid.get()->GetEditorText(), "4");
        grid.cancelEdit();
        dialog.press(IDC_APPLY);
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"B", "X", "N", "X", "A"}));
        // A code that is no owner would take the entry out of every list: refused.
        EXPECT_TRUE(grid.edit(2, 2, "7"));
        EXPECT_EQ(grid.get()->ReadValue(2, 2), "4");
    });
    EXPECT_EQ(warnings(), std::vector<std::string>{"Ignoring duplicate property"});
    EXPECT_EQ(saved, tableOf({"B!4!1!1!0!0!0!", "X!4!1!1!0!0!0!", "N!3!1!1!0!0!0!",
                              "X!3!1!1!0!0!0!", "A!3!1!1!0!0!0!"}));
}

// An owner change that makes the row's name reserved for the new owner is refused like a
// reserved name typed into the Name cell: the saved line would be dropped by the next load.
struct ReservedOwnerCase {
    const char* probe;
    const char* line;  // the table's one entry
    int newOwner;      // the item chosen in the Owner list
    bool refused;
};

void PrintTo(const ReservedOwnerCase& c, std::ostream* out) { *out << c.probe; }

class OwnerChangeToAReservedName : public SetupDialogStory,
                                   public ::testing::WithParamInterface<ReservedOwnerCase> {};

TEST_P(OwnerChangeToAReservedName, IsRefusedAndTheCellKeepsItsOwner) {
    const ReservedOwnerCase& c = GetParam();
    const std::string table = tableOf({c.line});
    const std::string_view line = c.line;
    const std::string oldOwner(1, line[line.find('!') + 1]);
    const std::string saved = saveAfter(table, [&](ScriptedDialog&, ScriptedGrid& grid) {
        EXPECT_TRUE(grid.chooseListItem(2, 2, c.newOwner));
        EXPECT_FALSE(grid.get()->IsEditing());
        EXPECT_EQ(grid.get()->ReadValue(2, 2), c.refused ? oldOwner : std::to_string(c.newOwner));
    });
    EXPECT_EQ(warnings(), c.refused ? std::vector<std::string>{"Ignoring reserved Property."}
                                    : std::vector<std::string>());
    std::string moved = c.line;
    moved[moved.find('!') + 1] = static_cast<char>('0' + c.newOwner);
    EXPECT_EQ(saved, c.refused ? table : tableOf({moved.c_str()}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerChangeToAReservedName,
    ::testing::Values(
        ReservedOwnerCase{"compNetNameToPin", "NET_NAME!1!1!1!0!0!0!", 4, true},
        ReservedOwnerCase{"compNetNameToNet", "NET_NAME!1!1!1!0!0!0!", 3, true},
        ReservedOwnerCase{"netRefdesToComp", "REFDES!3!1!1!0!0!0!", 1, true},
        ReservedOwnerCase{"netRefdesToFunction", "refdes!3!1!1!0!0!0!", 2, true},  // case ignored
        ReservedOwnerCase{"compNetNameToFunction", "NET_NAME!1!1!1!0!0!0!", 2, false}),
    [](const auto& info) { return std::string(info.param.probe); });

TEST_F(CellEditing, DefinedInBoxesDecideWhetherTransferIsPossible) {
    // Rows: 2 T1 (both tools, transfers), 3 D0 (Vantrel only), 4 V0 (Drafton only).
    const std::string table = tableOf({"T1!4!1!1!1!0!0!", "D0!4!0!1!0!0!0!", "V0!4!1!0!0!0!0!"});
    const std::string saved = saveAfter(table, [](ScriptedDialog&, ScriptedGrid& grid) {
        grid.toggle(2, 3);  // untick Drafton: Transfer cleared and disabled
        grid.toggle(3, 3);  // tick Drafton beside Vantrel: Transfer enabled, unticked
        grid.toggle(4, 4);  // tick Vantrel beside Drafton
        grid.toggle(4, 5);  // and transfer
        grid.toggle(2, 5);  // a disabled box ignores the click
        EXPECT_EQ(shownRows(*grid.get()),
                  (std::vector<ShownRow>{{"1", "T1", "4", "0", "1", "0", false},
                                         {"2", "D0", "4", "1", "1", "0", true},
                                         {"3", "V0", "4", "1", "1", "1", true}}));
    });
    EXPECT_EQ(saved, tableOf({"T1!4!0!1!0!0!0!", "D0!4!1!1!0!0!0!", "V0!4!1!1!1!0!0!"}));
}

TEST_F(CellEditing, RowOfAnUnknownOwnerCodeChangesNoOtherEntry) {
    // A damaged line with owner 7 shows a row (row 2, it transfers) but its entry is in no
    // owner list; the Net entry of the same name must not take its edits.
    const std::string table = tableOf({"X!3!1!1!0!0!0!", "X!7!1!1!1!0!0!"});
    const std::string saved = saveAfter(table, [](ScriptedDialog& dialog, ScriptedGrid& grid) {
        ASSERT_EQ(grid.get()->ReadValue(2, 2), "7");
        grid.toggle(2, 3);
        EXPECT_TRUE(grid.edit(2, 1, "renamed"));
        grid.click(2, 1);
        dialog.press(IDC_DELETE);
        EXPECT_EQ(shownNames(*grid.get()), std::vector<std::string>{"X"});
    });
    EXPECT_EQ(saved, tableOf({"X!3!1!1!0!0!0!"}));
}

TEST_F(CellEditing, NameAndOwnerHeadersSortAndRenumberDataCellsDoNot) {
    const std::string table = tableOf({"C!3!1!1!0!0!0!", "A!4!1!1!0!0!0!", "B!1!1!1!0!0!0!"});
    run(table, [](ScriptedDialog& dialog) {
        ScriptedGrid grid = dialog.grid(IDC_PROPERTY_GRID);
        grid.doubleClick(3, 1);
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"C", "A", "B"}));
        grid.click(1, 2);
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"B", "C", "A"}));
        grid.doubleClick(0, 1);
        const std::vector<ShownRow> rows = shownRows(*grid.get());
        EXPECT_EQ(shownNames(*grid.get()), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(rows.at(0).number, "1");
        EXPECT_EQ(rows.at(2).number, "3");
        dialog.press(IDC_SETUP_CANCEL);
    });
}

}  // namespace
