/*
 * Checks a list that holds pointers to objects owned elsewhere: order, removal by identity,
 * insertion, truncation and walks that go on while the list changes. Elements carry ids, and most
 * checks flatten a list into a vector of ids to compare it in one step. Removal works through an
 * index and leaves empty places that are closed up later, so many tests mix appends, removals and
 * walks to catch the two falling out of step. The last test leaves lists aside and covers how the
 * base object is allocated and freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <random>
#include <vector>

#include "platform/kcl/kcl_lib.h"
#include "platform/kcl/kcl_list.h"

namespace {

// An element that records its own destruction, to show that lists never destroy.
class Tracked : public kclObject {
  public:
    // The counter is borrowed and must outlive the element; a null one means that nobody counts.
    explicit Tracked(int id, int* destroyed = nullptr) : id(id), destroyed_(destroyed) {}
    ~Tracked() override {
        if (destroyed_ != nullptr) ++*destroyed_;
    }
    int id;

  private:
    int* destroyed_;
};

// The cast is unchecked, so only lists holding nothing but Tracked elements may be passed.
std::vector<int> idsOf(const kclList& list) {
    std::vector<int> ids;
    kclIterPtr walk(list.iterator());
    for (; !walk->atEnd(); walk->next()) ids.push_back(static_cast<Tracked*>(walk->current())->id);
    return ids;
}

class KclListTest : public ::testing::Test {
  protected:
    // Runs before each test of the fixture, so the library is initialised many times within one
    // process.
    void SetUp() override { kclLib::init(false); }
};

TEST_F(KclListTest, KeepsInsertionOrderAndRemovesByIdentity) {
    Tracked a(1), b(2), c(3), d(4);
    kclList list;
    EXPECT_TRUE(list.isEmpty());
    kclIterPtr emptyWalk(list.iterator());
    EXPECT_TRUE(emptyWalk->atEnd());

    for (Tracked* t : {&a, &b, &c, &d}) list.append(t);
    EXPECT_EQ(list.count(), 4u);
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 2, 3, 4}));

    EXPECT_TRUE(list.remove(&c));
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 2, 4}));
    EXPECT_FALSE(list.remove(&c));  // no longer listed
    list.append(&c);
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 2, 4, 3}));
    // Elements appended after a removal are found by the next one.
    EXPECT_TRUE(list.remove(&c));
    EXPECT_TRUE(list.remove(&a));
    EXPECT_EQ(idsOf(list), (std::vector<int>{2, 4}));

    list.removeAll();
    list.append(&d);
    list.append(&b);
    EXPECT_FALSE(list.remove(&a));
    // This element was listed before removeAll and appended again after it, so the removal must
    // find its new place and not a remembered one.
    EXPECT_TRUE(list.remove(&b));
    EXPECT_EQ(idsOf(list), (std::vector<int>{4}));
}

TEST_F(KclListTest, RemovesOnlyTheFirstOccurrenceOfAnObjectListedTwice) {
    Tracked a(1), b(2);
    kclList list;
    list.append(&a);
    list.append(&b);
    list.append(&a);
    EXPECT_TRUE(list.remove(&a));
    // From 1, 2, 1 the leading 1 goes; had the last one gone, the ids would read 1, 2.
    EXPECT_EQ(idsOf(list), (std::vector<int>{2, 1}));
    EXPECT_TRUE(list.remove(&a));
    EXPECT_EQ(idsOf(list), (std::vector<int>{2}));
}

TEST_F(KclListTest, InsertAtPutsAnElementBackWhereItStood) {
    Tracked a(1), b(2), c(3), d(4);
    kclList list;
    for (Tracked* t : {&a, &b, &c}) list.append(t);
    EXPECT_EQ(list.indexOf(&b), 1u);
    EXPECT_EQ(list.indexOf(&d), kclList::npos);
    // Removed after the list was indexed, put back, then removed again through the index.
    ASSERT_TRUE(list.remove(&b));
    list.insertAt(1, &b);
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 2, 3}));
    list.insertAt(0, &d);
    // A null element is ignored, whatever the position.
    list.insertAt(99, nullptr);
    EXPECT_EQ(idsOf(list), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_TRUE(list.remove(&b));
    EXPECT_TRUE(list.remove(&d));
    // A position past the end appends: 1, 3 becomes 1, 3, 4.
    list.insertAt(99, &d);
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 3, 4}));
    // A second occurrence keeps removals in list order.
    list.insertAt(0, &c);
    // The list reads 3, 1, 3, 4 here. The occurrence put in last stands first, so it is the one
    // that must go.
    EXPECT_TRUE(list.remove(&c));
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(list.count(), 3u);
}

TEST_F(KclListTest, RemovalRemoveAllAndDestructionNeverDestroyElements) {
    int destroyed = 0;
    std::vector<std::unique_ptr<Tracked>> owned;
    for (int i = 0; i < 3; ++i) owned.push_back(std::make_unique<Tracked>(i, &destroyed));
    {
        // The lists live in an inner scope so that their destructors run while the elements still
        // exist, and the counter is read after that.
        kclList first;
        kclList second;
        for (auto& t : owned) {
            first.append(t.get());
            second.append(t.get());
        }
        first.remove(owned[1].get());
        first.removeAll();
        EXPECT_EQ(first.count(), 0u);
        // The element removed from one list is still walked through the other.
        EXPECT_EQ(idsOf(second), (std::vector<int>{0, 1, 2}));
    }
    EXPECT_EQ(destroyed, 0);
}

TEST_F(KclListTest, AWalkGoesOnWhenAnotherElementIsRemoved) {
    Tracked a(1), b(2), c(3);
    kclList list;
    for (Tracked* t : {&a, &b, &c}) list.append(t);
    kclIterPtr walk(list.iterator());
    EXPECT_EQ(static_cast<Tracked*>(walk->current())->id, 1);
    list.remove(&b);
    // The walk stands on 1 and its successor is gone, so the step must pass over the empty place
    // and land on 3.
    walk->next();
    ASSERT_FALSE(walk->atEnd());
    EXPECT_EQ(static_cast<Tracked*>(walk->current())->id, 3);
}

TEST_F(KclListTest, LargeListsRemoveEveryElementInAnyOrder) {
    constexpr int size = 100000;
    std::vector<Tracked> elements;
    elements.reserve(size);
    for (int i = 0; i < size; ++i) elements.emplace_back(i);
    kclList list;
    // The list keeps addresses, so the vector is filled completely first and must not grow from
    // here on.
    for (Tracked& t : elements) list.append(&t);
    // Every other element from the back, then the rest from the front.
    for (int i = size - 1; i >= 0; i -= 2) ASSERT_TRUE(list.remove(&elements[i]));
    // Counting down from 99999 in twos takes the odd ids, which leaves 50000 even ones with 0 in
    // front. At this size a search through the whole list for each removal would be very slow.
    ASSERT_EQ(list.count(), static_cast<std::size_t>(size / 2));
    EXPECT_EQ(static_cast<Tracked*>(*list.begin())->id, 0);
    for (int i = 0; i < size; i += 2) ASSERT_TRUE(list.remove(&elements[i]));
    EXPECT_TRUE(list.isEmpty());
}

// Random appends (duplicates among them), removals and now and then a cut to a random
// length, held against a plain list: the order, the count and which occurrence goes must
// agree through the index and the closing up of removed places.
TEST_F(KclListTest, AgreesWithAPlainListThroughRandomChanges) {
    std::vector<Tracked> elements;
    elements.reserve(300);
    for (int i = 0; i < 300; ++i) elements.emplace_back(i);
    // A fixed seed makes a failing step repeatable.
    std::mt19937 random(11);
    kclList list;
    std::list<int> expected;
    for (int step = 0; step < 20000; ++step) {
        Tracked& some = elements[random() % elements.size()];
        if (step % 500 == 499) {
            // The extra one lets the cut keep everything as well as nothing.
            const std::size_t kept = random() % (expected.size() + 1);
            list.truncate(kept);
            expected.resize(kept);
        } else if (random() % 5 < 3) {
            list.append(&some);
            expected.push_back(some.id);
        } else {
            // Finds the first occurrence, which settles which of several duplicates the list has
            // to drop.
            const auto found = std::find(expected.begin(), expected.end(), some.id);
            ASSERT_EQ(list.remove(&some), found != expected.end()) << "step " << step;
            if (found != expected.end()) expected.erase(found);
        }
        ASSERT_EQ(list.count(), expected.size());
        // Comparing all ids walks the whole list, so it is done on every 97th step only, while the
        // count is compared on every step.
        if (step % 97 == 0) {
            ASSERT_EQ(idsOf(list), std::vector<int>(expected.begin(), expected.end()))
                << "step " << step;
        }
    }
}

TEST_F(KclListTest, AWalkSurvivesManyRemovalsBehindAndAheadOfIt) {
    std::vector<Tracked> elements;
    elements.reserve(1000);
    for (int i = 0; i < 1000; ++i) elements.emplace_back(i);
    kclList list;
    for (Tracked& t : elements) list.append(&t);
    kclIterPtr walk(list.iterator());
    // The walk starts on element 0, so 500 steps put it on element 500.
    for (int i = 0; i < 500; ++i) walk->next();
    // Far more removed places than elements: a list without a walk would close them up.
    for (int i = 0; i < 1000; ++i) {
        if (i != 500 && i % 100 != 0) list.remove(&elements[i]);
    }
    std::vector<int> seen;
    for (; !walk->atEnd(); walk->next()) seen.push_back(static_cast<Tracked*>(walk->current())->id);
    // Only the multiples of 100 survive, ten of the thousand. Those below 500 lie behind the walk
    // and are not seen again.
    EXPECT_EQ(seen, (std::vector<int>{500, 600, 700, 800, 900}));
}

TEST_F(KclListTest, TruncateKeepsTheFirstElementsAsAChangeAndEndsAWalkThere) {
    Tracked a(1), b(2), c(3), d(4);
    kclList list;
    for (Tracked* t : {&a, &b, &c, &b, &d}) list.append(t);
    list.remove(&c);  // an empty place among those kept
    kclIterPtr walk(list.iterator());
    walk->next();
    const std::uint64_t before = list.changeCount();
    // The list reads 1, 2, 2, 4 at this point. The length counts elements and not places, so the
    // second listing of 2 is dropped along with 4.
    list.truncate(2);
    EXPECT_GT(list.changeCount(), before);
    EXPECT_EQ(list.count(), 2u);
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 2}));
    ASSERT_FALSE(walk->atEnd());
    // The walk stood on an element that was kept, so the cut must not move it.
    EXPECT_EQ(static_cast<Tracked*>(walk->current())->id, 2);
    walk->next();
    EXPECT_TRUE(walk->atEnd()) << "the walk ends after the elements kept";
    list.truncate(5);
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 2})) << "nothing to drop";
    list.append(&d);
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 2, 4}));
}

// Objects made with a pool, with a null pool and with ordinary new all go through the same delete
// on a base pointer, so the caller need not know where an object came from. Each destructor must
// run exactly once.
TEST(KclObjectTest, PoolAwareAllocationIsReleasedByPlainDelete) {
    kclPool pool;
    int destroyed = 0;
    kclObject* fromPool = new (&pool) Tracked(1, &destroyed);
    kclObject* fromNoPool = new (static_cast<kclPool*>(nullptr)) Tracked(2, &destroyed);
    kclObject* ordinary = new Tracked(3, &destroyed);
    EXPECT_TRUE(fromPool->isEqual(fromPool));
    EXPECT_FALSE(fromPool->isEqual(ordinary));
    EXPECT_EQ(fromPool->objcmp(fromPool), 0);
    // Which of the two sorts first is left open; swapping them must only turn the sign.
    EXPECT_EQ(fromPool->objcmp(ordinary), -ordinary->objcmp(fromPool));
    delete fromPool;
    delete fromNoPool;
    delete ordinary;
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
