#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/ascii_case.h"
#include "model/prop_flow_model.h"

// findEntry answers from a name index per owner list; these tests hold it against a walk
// of the list through every way the lists and names change.

namespace {

using namespace PropertyOwner;

// What findEntry must answer: the first listed entry of the owner named `name`.
PropFlowEntry* firstListed(const kclList& list, const std::string& name) {
    for (kclObject* object : list) {
        if (equalsIgnoringAsciiCase(asEntry(object)->name, name)) return asEntry(object);
    }
    return nullptr;
}

const kclList& listOf(const PropFlowModel& model, std::int32_t owner) {
    switch (owner) {
        case Comp:
            return model.compEntries;
        case Function:
            return model.functionEntries;
        case Pin:
            return model.pinEntries;
        default:
            return model.netEntries;
    }
}

TEST(EntryIndexTest, AgreesWithAWalkOfTheListThroughRandomChanges) {
    // Few names in mixed case, so that namesakes (duplicates from a damaged file or an
    // import) are common and the first of several keeps changing; some longer than the
    // eight bytes the index hashes at a step.
    const std::vector<std::string> names = {"A",    "a",  "B", "COST",          "cost",
                                            "Cost", "X1", "",  "NET_WIDTH_MAX", "net_Width_max"};
    std::mt19937 random(7);
    PropFlowModel model;
    std::vector<PropFlowEntry*> made;
    for (int step = 0; step < 20000; ++step) {
        const std::string& name = names[random() % names.size()];
        const std::int32_t owner = static_cast<std::int32_t>(random() % 4) + 1;
        PropFlowEntry* some = made.empty() ? nullptr : made[random() % made.size()];
        switch (random() % 8) {
            case 0:
                made.push_back(model.createEntry(name, owner));
                break;
            case 1: {  // set up and listed by its caller: at the end as Add does, or where an
                       // undone Delete puts it back
                PropFlowEntry* entry = model.newEntry();
                entry->name = name;
                entry->owner = owner;
                if (random() % 2 == 0) {
                    model.listEntry(entry);
                } else {
                    model.listEntryAt(entry, random() % (listOf(model, owner).count() + 1));
                }
                made.push_back(entry);
                break;
            }
            case 2:
                if (some != nullptr) model.unlistEntry(some);
                break;
            case 3:
                if (some != nullptr) model.renameEntry(some, name);
                break;
            case 4:
                if (some != nullptr) model.moveEntry(some, owner);
                break;
            case 5: {  // a list changed behind the model's back, as the table load does
                PropFlowEntry* entry = model.newEntry();
                entry->name = name;
                entry->owner = owner;
                const_cast<kclList&>(listOf(model, owner)).append(entry);
                made.push_back(entry);
                break;
            }
            case 6:
                if (some != nullptr) const_cast<kclList&>(listOf(model, some->owner)).remove(some);
                break;
            default: {  // as the importers do
                PropFlowEntry* before = firstListed(listOf(model, owner), name);
                PropFlowEntry* found = model.findOrCreateEntry(name, owner);
                if (before != nullptr) {
                    ASSERT_EQ(found, before) << "step " << step;
                } else {
                    ASSERT_EQ(found->name, name);
                    kclObject* last = nullptr;
                    for (kclObject* object : listOf(model, owner)) last = object;
                    ASSERT_EQ(last, found) << "made at the end of the list";
                    made.push_back(found);
                }
                break;
            }
        }
        for (const std::string& probe : names) {
            ASSERT_EQ(model.findEntry(probe, owner), firstListed(listOf(model, owner), probe))
                << "step " << step << " name \"" << probe << "\" owner " << owner;
        }
    }
}

TEST(EntryIndexTest, RenamingKeepsListOrderAmongNamesakes) {
    PropFlowModel model;
    PropFlowEntry* first = model.createEntry("A", Pin);
    PropFlowEntry* second = model.createEntry("B", Pin);
    model.renameEntry(second, "a");
    EXPECT_EQ(model.findEntry("A", Pin), first) << "the earlier entry stays first";
    model.renameEntry(first, "C");
    EXPECT_EQ(model.findEntry("A", Pin), second);
    model.renameEntry(first, "a");
    EXPECT_EQ(model.findEntry("A", Pin), first) << "renamed back, it is first again";
    EXPECT_EQ(model.findEntry("C", Pin), nullptr);

    model.unlistEntry(first);
    model.renameEntry(first, "B");  // an unlisted entry is found under no name
    EXPECT_EQ(model.findEntry("B", Pin), nullptr);
    EXPECT_EQ(model.findEntry("a", Pin), second);
}

TEST(EntryIndexTest, MovingAnEntryPutsItLastInItsNewOwnersList) {
    PropFlowModel model;
    PropFlowEntry* pin = model.createEntry("COST", Pin);
    PropFlowEntry* net = model.createEntry("COST", Net);
    model.moveEntry(pin, Net);
    EXPECT_EQ(pin->owner, Net);
    EXPECT_EQ(model.findEntry("COST", Pin), nullptr);
    EXPECT_EQ(model.findEntry("COST", Net), net);
    model.unlistEntry(net);
    EXPECT_EQ(model.findEntry("cost", Net), pin);
    EXPECT_FALSE(model.unlistEntry(net)) << "already unlisted";
}

}  // namespace
