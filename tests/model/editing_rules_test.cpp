/*
 * Checks the rules for property names, owner moves, transfer flags, filters and the work directory
 * by calling their functions directly. Names are judged in two stages: checkPropertyNameForm looks
 * at the typed text alone and returns the normalised name with a refusal or a truncation warning,
 * while checkNameInTable and checkOwnerMove take a model as well, because reserved names and
 * duplicates depend on the owner and on the entries listed. Each test builds its own model or
 * entry, so no test relies on another having run.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/entry_filter.h"
#include "model/owner_lists.h"
#include "model/project_directory.h"
#include "model/property_name_rules.h"
#include "model/transfer_rule.h"

// The editing rules that the dialog and the command line share, without a window.

namespace {

using namespace PropertyOwner;

struct FormCase {
    const char* typed;
    // The name expected back, which is filled in even for a refused form: "my item" is refused but
    // still returns MY ITEM.
    const char* name;
    NameRefusal refusal;
    // Whether a warning is expected. It goes together with the refusal None, because a name that
    // was cut is still accepted.
    bool truncated;
};

// GoogleTest calls this when a case fails, so the report shows the typed text instead of the raw
// bytes of the struct.
void PrintTo(const FormCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class NameForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(NameForm, NormalisesThenRefusesOrCuts) {
    const PropertyNameForm form = checkPropertyNameForm(GetParam().typed);
    EXPECT_EQ(form.name, GetParam().name);
    EXPECT_EQ(form.refusal, GetParam().refusal);
    EXPECT_EQ(form.truncationWarning.empty(), !GetParam().truncated);
}

// The last two cases lie on either side of the limit of 32 characters: the alphabet and a to g
// make 26 + 7 = 33, which loses its G, while the alphabet and a to f make 32 and stay whole
// without a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameForm,
    ::testing::Values(FormCase{" cost\t", "COST", NameRefusal::None, false},
                      FormCase{"item_1", "ITEM_1", NameRefusal::None, false},
                      FormCase{" \r\n", "", NameRefusal::Blank, false},
                      FormCase{"1st_item", "1ST_ITEM", NameRefusal::IllegalCharacters, false},
                      FormCase{"_item", "_ITEM", NameRefusal::IllegalCharacters, false},
                      FormCase{"my item", "MY ITEM", NameRefusal::IllegalCharacters, false},
                      // 33 characters: cut, not refused.
                      FormCase{"abcdefghijklmnopqrstuvwxyzabcdefg",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF", NameRefusal::None, true},
                      FormCase{"abcdefghijklmnopqrstuvwxyzabcdef",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF", NameRefusal::None, false}));

TEST(NameMessages, SayWhatWasRefusedInTheTablesWords) {
    EXPECT_EQ(nameRefusalMessage(NameRefusal::IllegalCharacters, "MY-ITEM"),
              "Illegal characters found in property name \"MY-ITEM\"\n"
              "Property names should begin with letter and include\n"
              "only letters,digits and underscore. This property is not added.");
    // The warning quotes the name after it was put in upper case: first all 40 characters, then
    // the 32 that are kept.
    EXPECT_EQ(checkPropertyNameForm(std::string(40, 'a')).truncationWarning,
              "Property names should not exceed 32 characters.\nTruncating \"" +
                  std::string(40, 'A') + "\" to.\n\"" + std::string(32, 'A') + "\"");
    EXPECT_EQ(nameRefusalMessage(NameRefusal::Blank, ""), "Blank property names not allowed");
    EXPECT_EQ(nameRefusalMessage(NameRefusal::Reserved, "REFDES"), "Ignoring reserved Property.");
    EXPECT_EQ(nameRefusalMessage(NameRefusal::Duplicate, "COST"), "Ignoring duplicate property");
    EXPECT_EQ(nameRefusalMessage(NameRefusal::None, "COST"), "");
}

TEST(NameInTable, RefusesReservedNamesAndDuplicatesOfARenamedEntry) {
    PropFlowModel model;
    model.initReservedNames();
    model.createEntry("Cost", Pin);
    // The last argument says whether there is an entry to rename; a reserved name is refused even
    // when there is none.
    EXPECT_EQ(checkNameInTable(model, "REFDES", Comp, false), NameRefusal::Reserved);
    // A name is reserved per owner: NET_NAME is free for Comp and Function but refused for Pin and
    // Net.
    EXPECT_EQ(checkNameInTable(model, "NET_NAME", Comp, true), NameRefusal::None);
    EXPECT_EQ(checkNameInTable(model, "COST", Pin, true), NameRefusal::Duplicate);
    // Without an entry to rename there is nothing a duplicate could spoil.
    EXPECT_EQ(checkNameInTable(model, "COST", Pin, false), NameRefusal::None);
    // Names have to be unique only within one owner, so the COST of Pin does not stand in the way
    // of a COST under Net.
    EXPECT_EQ(checkNameInTable(model, "COST", Net, true), NameRefusal::None);
    EXPECT_EQ(checkOwnerMove(model, "cost", Pin), NameRefusal::Duplicate);
    EXPECT_EQ(checkOwnerMove(model, "COST", Comp), NameRefusal::None);
    // A move that would make the name reserved for its new owner.
    EXPECT_EQ(checkOwnerMove(model, "NET_NAME", Pin), NameRefusal::Reserved);
    EXPECT_EQ(checkOwnerMove(model, "net_name", Net), NameRefusal::Reserved);
    EXPECT_EQ(checkOwnerMove(model, "REFDES", Comp), NameRefusal::Reserved);
    EXPECT_EQ(checkOwnerMove(model, "NET_NAME", Function), NameRefusal::None);
}

TEST(OwnerLists, MoveAppendsToTheNewOwnerAndUnlistKeepsTheEntryOutOfTheTable) {
    PropFlowModel model;
    PropFlowEntry* moved = model.createEntry("A", Pin);
    PropFlowEntry* first = model.createEntry("B", Net);
    // The move has to change the owner field and the list together: A leaves the pin list and
    // lands behind B, so B is still the first net entry.
    moveEntryToOwner(model, *moved, Net);
    EXPECT_EQ(moved->owner, Net);
    EXPECT_TRUE(model.pinEntries.isEmpty());
    EXPECT_EQ(findListedEntry(model, "A", Net), moved);
    EXPECT_EQ(asEntry(*model.netEntries.begin()), first) << "appended at the end";
    unlistEntry(model, *moved);
    EXPECT_EQ(findListedEntry(model, "A", Net), nullptr);
    EXPECT_EQ(findListedEntry(model, "B", 7), nullptr) << "no list for an unknown code";
}

TEST(TransferRule, TransferNeedsBothToolsAndGoesWithEitherOne) {
    PropFlowEntry entry;  // both tools, transferring
    EXPECT_TRUE(transferAllowed(entry));
    // Taking away one tool also clears the transfer flag, since an entry known to a single tool
    // cannot transfer.
    EXPECT_EQ(setDefinedIn(entry, DefiningTool::Vantrel, false), TransferBoxChange::Disable);
    EXPECT_EQ(entry.transfer, 0);
    EXPECT_FALSE(transferAllowed(entry));
    entry.definedInDrafton = 0;
    // Only one tool is set after this call, so the box stays as it is; setting the second one
    // enables it.
    EXPECT_EQ(setDefinedIn(entry, DefiningTool::Vantrel, true), TransferBoxChange::None);
    EXPECT_EQ(setDefinedIn(entry, DefiningTool::Drafton, true), TransferBoxChange::Enable);
    EXPECT_EQ(entry.definedInDrafton, 1);
    EXPECT_EQ(entry.transfer, 0) << "enabled, not ticked";
    EXPECT_TRUE(transferAllowed(entry));
}

TEST(EntryFilter, CodesAndWildcardSelectAsTheFilterTextsSay) {
    EXPECT_EQ(ownerFilterCode("All"), filterAny);
    EXPECT_EQ(ownerFilterCode("Function"), Function);
    // A text that is not one of the choices gives filterNone, which rejects the entry below,
    // whereas filterAny sets no limit.
    EXPECT_EQ(ownerFilterCode("pin"), filterNone);
    EXPECT_EQ(transferFilterCode("Non-Transfer"), 0);
    EXPECT_EQ(transferFilterCode("Transfer"), 1);
    EXPECT_EQ(transferFilterCode("yes"), filterNone);

    PropFlowEntry entry;
    entry.name = "FUNC_COST";
    entry.owner = Function;
    // The filter text need not cover the whole name: func finds FUNC_COST whatever the case, and
    // so does FUNC_?, although four characters follow the underscore.
    GlobPattern func(nameFilterWildcard("func"));
    GlobPattern myFunc(nameFilterWildcard("MY_FUNC"));
    GlobPattern question(nameFilterWildcard("FUNC_?"));
    EXPECT_TRUE(entryPassesFilter(entry, func, filterAny, filterAny));
    EXPECT_TRUE(entryPassesFilter(entry, question, Function, 1));
    EXPECT_FALSE(entryPassesFilter(entry, myFunc, filterAny, filterAny));
    EXPECT_FALSE(entryPassesFilter(entry, func, Net, filterAny));
    EXPECT_FALSE(entryPassesFilter(entry, func, filterAny, 0));
    EXPECT_FALSE(entryPassesFilter(entry, func, filterNone, filterAny));
}

TEST(ProjectDirectory, IsThreeParentStepsOnTheWorkDirectorysText) {
    // The steps are appended as text with nothing resolved, so an empty work directory leaves just
    // the steps.
    EXPECT_EQ(projectDirectoryOf("/p/lib/cell/work"), "/p/lib/cell/work\\..\\..\\..\\");
    EXPECT_EQ(projectDirectoryOf(""), "\\..\\..\\..\\");
}

// Here the path is resolved before its levels are counted: /a/b/c/d/.. comes down to /a/b/c, whose
// third parent is the root, and the empty and dot steps in /a//b/./c add no level. /a/b/c/d leads
// to /a and is accepted.
TEST(ProjectDirectory, TheRootOfTheFileSystemIsRefused) {
    const struct {
        const char* workDirectory;
        bool refused;
    } cases[] = {
        {"/a", true},
        {"/a/b/c", true},
        {"/a/b/c/", true},
        {"C:\\a\\b\\c", true},
        {"/a/b/c/d/..", true},
        {"/a//b/./c", true},
        {"", true},
        {"/a/b/c/d", false},
        {"C:\\a\\b\\c\\d\\", false},
        {"/p/lib/cell/work", false},
    };
    for (const auto& c : cases) {
        const std::string problem = workDirectoryProblem(c.workDirectory);
        EXPECT_EQ(!problem.empty(), c.refused) << "'" << c.workDirectory << "'";
    }
    EXPECT_EQ(workDirectoryProblem("/a/b"),
              "Cannot use work directory:\n    /a/b\n\nThe project directory, three levels "
              "above it, would be the root of the file system.");
}

}  // namespace
