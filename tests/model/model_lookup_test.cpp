/*
 * Pins down how a PropFlowModel answers questions about names and owners in memory: which names
 * are reserved, which entry a lookup finds, where a new entry is listed, how owner prefixes are
 * cut and how paths are joined. Owners are plain numbers, so values outside 1 to 4 are tried as
 * well. The last test fixes how long an entry lives, which matters because one entry can stand in
 * an owner list and a load-order list at once.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "model/prop_flow_model.h"

namespace {

using namespace PropertyOwner;

struct ReservedCase {
    const char* name;
    std::int32_t owner;
    bool reserved;
};

// GoogleTest picks this up by argument-dependent lookup, so that a failure names the case instead
// of dumping bytes.
void PrintTo(const ReservedCase& c, std::ostream* out) {
    *out << '"' << c.name << "\" owner " << c.owner;
}

class IsReservedTest : public ::testing::TestWithParam<ReservedCase> {};

TEST_P(IsReservedTest, MatchesTheOwnersTableIgnoringAsciiCaseOnly) {
    PropFlowModel model;
    EXPECT_FALSE(model.isReserved(GetParam().name, GetParam().owner)) << "before the table";
    model.initReservedNames();
    EXPECT_EQ(model.isReserved(GetParam().name, GetParam().owner), GetParam().reserved);
    // Guards against a fill that is not repeatable, since loading a file fills the table as well.
    model.initReservedNames();  // a second fill changes no answer
    EXPECT_EQ(model.isReserved(GetParam().name, GetParam().owner), GetParam().reserved);
}

// The same name can be reserved for one owner and free for another: REFDES is taken for Comp and
// Function but not for Net. The owners 0, 5 and -1 have no table, so nothing is reserved for them.
// In "REFD\xC9S" the escape ends before the S, which is not a hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Table, IsReservedTest,
    ::testing::Values(ReservedCase{"refdes", Comp, true}, ReservedCase{"Refdes", Function, true},
                      ReservedCase{"REFDES", Net, false}, ReservedCase{"NET_NAME", Pin, true},
                      ReservedCase{"net_logical_path", Net, true},
                      ReservedCase{"FUNC_ROOM", Function, true},
                      ReservedCase{"FUNC_ROOM", Pin, false},
                      ReservedCase{"COMP_REUSE_ID", Comp, true},
                      // No trimming, no prefix matching.
                      ReservedCase{" REFDES", Comp, false}, ReservedCase{"REFDES ", Comp, false},
                      ReservedCase{"REFDE", Comp, false},
                      // Only ASCII letters fold: 0xC9 is not "E".
                      ReservedCase{"REFD\xC9S", Comp, false}, ReservedCase{"NET_NAME", 0, false},
                      ReservedCase{"NET_NAME", 5, false}, ReservedCase{"REFDES", -1, false}));

TEST(FindEntryTest, FindsTheFirstEntryOfTheOwnersListIgnoringCase) {
    PropFlowModel model;
    EXPECT_EQ(model.findEntry("COST", Comp), nullptr);
    PropFlowEntry* cost = model.createEntry("Cost", Comp);
    // Creating an entry does not look for an existing one of the same name, so duplicates are
    // possible and the list order decides which one a lookup gives.
    PropFlowEntry* duplicate = model.createEntry("COST", Comp);
    EXPECT_EQ(model.findEntry("COST", Comp), cost);
    EXPECT_EQ(model.findEntry("cost", Comp), cost);
    EXPECT_EQ(model.findEntry("COST", Function), nullptr);
    model.compEntries.remove(cost);
    // With the first entry gone the lookup moves on to the next match, which shows that it walks
    // the list itself and keeps no separate index.
    EXPECT_EQ(model.findEntry("cost", Comp), duplicate);

    PropFlowEntry* blank = model.createEntry("", Pin);
    // An empty name is compared like any other: it finds the blank Pin entry, and nothing in the
    // empty Net list.
    EXPECT_EQ(model.findEntry("", Pin), blank);
    EXPECT_EQ(model.findEntry("", Net), nullptr);
}

TEST(CreateEntryTest, ListsTheEntryUnderItsOwnerWithTheConstructionValues) {
    struct Case {
        std::int32_t owner;
        std::int32_t storedOwner;
        // A pointer to member lets one loop check a different list of the model for each owner.
        kclList PropFlowModel::*list;
    };
    // The last two cases use the owners 0 and 7, which name no list. createEntry files them under
    // Net and stores Net as their owner.
    for (Case c :
         {Case{Comp, Comp, &PropFlowModel::compEntries},
          Case{Function, Function, &PropFlowModel::functionEntries},
          Case{Net, Net, &PropFlowModel::netEntries}, Case{Pin, Pin, &PropFlowModel::pinEntries},
          Case{0, Net, &PropFlowModel::netEntries}, Case{7, Net, &PropFlowModel::netEntries}}) {
        PropFlowModel model;
        // An entry is put in first so that the place of the second shows whether it was appended
        // or prepended.
        model.createEntry("FIRST", c.storedOwner);
        PropFlowEntry* entry = model.createEntry("X", c.owner);
        EXPECT_EQ(entry->owner, c.storedOwner) << c.owner;
        const kclList& list = model.*c.list;
        ASSERT_EQ(list.count(), 2u) << c.owner;
        EXPECT_EQ(asEntry(*std::next(list.begin())), entry) << "appended at the end";
        // The lookup is given the original owner, so for 0 and 7 findEntry has to fall back to Net
        // in the same way as createEntry.
        EXPECT_EQ(model.findEntry("x", c.owner), entry) << c.owner;
        EXPECT_EQ(entry->definedInDrafton, 1);
        EXPECT_EQ(entry->definedInVantrel, 1);
        EXPECT_EQ(entry->transfer, 1);
        EXPECT_EQ(entry->winningValue, 0);
        EXPECT_EQ(entry->type, 0);
        // The load-order lists stay empty: they are filled when a file is read, not when an entry
        // is created.
        EXPECT_TRUE(model.transferEntries.isEmpty());
        EXPECT_TRUE(model.nonTransferEntries.isEmpty());
    }
}

struct StripCase {
    const char* name;
    std::int32_t owner;
    const char* stripped;
};

void PrintTo(const StripCase& c, std::ostream* out) {
    *out << '"' << c.name << "\" owner " << c.owner;
}

class StripOwnerPrefixTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripOwnerPrefixTest, RemovesOnlyTheOwnersOwnPrefixOnce) {
    std::string name = GetParam().name;
    // The name is changed in place, and no model object is needed.
    PropFlowModel::stripOwnerPrefix(name, GetParam().owner);
    EXPECT_EQ(name, GetParam().stripped);
}

// One prefix is cut at most, so "PIN_PIN_X" becomes "PIN_X", and "PIN_" alone leaves an empty
// name. Without its underscore "PIN" is no prefix. Unlike name lookups, this comparison respects
// case. An owner outside 1 to 4 has no prefix, and the name stays whole.
INSTANTIATE_TEST_SUITE_P(
    Table, StripOwnerPrefixTest,
    ::testing::Values(StripCase{"COMP_COST", Comp, "COST"},
                      StripCase{"comp_cost", Comp, "comp_cost"},  // case-sensitive
                      StripCase{"PIN_", Pin, ""}, StripCase{"PIN_PIN_X", Pin, "PIN_X"},
                      StripCase{"NET_X", Comp, "NET_X"}, StripCase{"FUNC_V", Function, "V"},
                      StripCase{"NET_V", Net, "V"}, StripCase{"PIN", Pin, "PIN"},
                      StripCase{"COMP_X", 0, "COMP_X"}, StripCase{"NET_X", 5, "NET_X"}));

TEST(JoinPathTest, JoinsAsPlainText) {
    struct Case {
        const char* directory;
        const char* file;
        const char* joined;
    };
    // A slash is put between the parts whatever they hold: "/p/dir/" gives a double slash, an
    // empty directory gives "/a", and backslashes are not converted.
    for (Case c :
         {Case{"/p/dir", "pstxnet.dat", "/p/dir/pstxnet.dat"}, Case{"/p/dir/", "a", "/p/dir//a"},
          Case{"", "a", "/a"}, Case{"C:\\p", "a", "C:\\p/a"}}) {
        EXPECT_EQ(PropFlowModel::joinPath(c.directory, c.file), c.joined);
    }
}

TEST(EntryLifetimeTest, AnEntryRemovedFromItsOwnerListStaysValid) {
    PropFlowModel model;
    model.initReservedNames();
    // Both lines are Pin entries, but just COST transfers. It therefore stands in pinEntries and
    // in transferEntries, as the same object.
    model.readFlowText("header\nCOST!4!1!1!1!0!0!\nOTHER!4!1!1!0!0!0!\n");
    PropFlowEntry* cost = model.findEntry("COST", Pin);
    ASSERT_NE(cost, nullptr);
    // Removing takes the entry out of this one list and must not destroy it, because
    // transferEntries still points to it.
    EXPECT_TRUE(model.pinEntries.remove(cost));
    EXPECT_EQ(model.findEntry("COST", Pin), nullptr);
    ASSERT_EQ(model.transferEntries.count(), 1u);
    // Read through the load-order list after the removal (the sanitiser build checks the
    // memory is still the entry's).
    PropFlowEntry* kept = asEntry(*model.transferEntries.begin());
    EXPECT_EQ(kept, cost);
    EXPECT_EQ(kept->name, "COST");
    kept->name = "RENAMED";
    // A change made through one pointer shows in the list, so the list holds the entry itself and
    // not a copy.
    EXPECT_EQ(asEntry(*model.transferEntries.begin())->name, "RENAMED");
}

}  // namespace
