/*
 * Checks the lookup that turns a command id into a handler call, using two small target classes
 * whose message maps are written out by hand. OnCmdMsg starts with the map that the virtual
 * GetMessageMap answers, tries its entries from first to last, and goes on to the base map if none
 * fits. The handlers only add their names to a shared list, which shows which of them ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/cmd_target.h"

namespace {

// Shared by the tests and their handlers, so it is cleared before each command that is checked.
std::vector<std::string> g_calls;

class BaseTarget : public CCmdTarget {
  public:
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    // Links this map to the one of the base class; the search follows these links after a map's
    // own entries.
    static const AFX_MSGMAP* _GetBaseMessageMap() { return &CCmdTarget::messageMap; }
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    void OnShared() { g_calls.push_back("base shared"); }
    void OnBaseOnly() { g_calls.push_back("base only"); }
    virtual void OnVirtual() { g_calls.push_back("base virtual"); }
};

// The entry with id 0 closes the table. The array carries no length, so without that entry the
// search would read past its end.
const AFX_MSGMAP_ENTRY BaseTarget::_messageEntries[] = {{1, AfxHandler(&BaseTarget::OnShared)},
                                                        {2, AfxHandler(&BaseTarget::OnBaseOnly)},
                                                        {3, AfxHandler(&BaseTarget::OnVirtual)},
                                                        {0, nullptr}};
const AFX_MSGMAP BaseTarget::messageMap = {&BaseTarget::_GetBaseMessageMap,
                                           BaseTarget::_messageEntries};

class DerivedTarget : public BaseTarget {
  public:
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap() { return &BaseTarget::messageMap; }
    // This override makes the search begin at the derived map even when OnCmdMsg is inherited from
    // the base.
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    // Its name differs from OnShared, so it is no C++ override; it replaces the base handler only
    // because its entry for id 1 is found first.
    void OnShared2() { g_calls.push_back("derived shared"); }
    void OnSecondEntry() { g_calls.push_back("derived second entry"); }
    // The derived map has no entry for id 3. The base entry holds a pointer to a virtual method,
    // and calling it on a DerivedTarget reaches this version.
    void OnVirtual() override { g_calls.push_back("derived virtual"); }
};

// Two entries for id 1: the first one of the map wins.
const AFX_MSGMAP_ENTRY DerivedTarget::_messageEntries[] = {
    {1, AfxHandler(&DerivedTarget::OnShared2)},
    {1, AfxHandler(&DerivedTarget::OnSecondEntry)},
    {0, nullptr}};
const AFX_MSGMAP DerivedTarget::messageMap = {&DerivedTarget::_GetBaseMessageMap,
                                              DerivedTarget::_messageEntries};

}  // namespace

TEST(MessageMapTest, RoutesToDerivedMapBeforeBaseMaps) {
    struct Case {
        unsigned id;
        bool handled;
        const char* call;  // null: nothing runs
    };
    const Case cases[] = {
        {1, true, "derived shared"},   // both maps: the derived one wins
        {2, true, "base only"},        // only in the base map
        {3, true, "derived virtual"},  // base entry, virtual handler: the override runs
        {4, false, nullptr},           // in no map
        {0, false, nullptr},           // 0 ends the maps; never a command
    };
    DerivedTarget target;
    for (const Case& c : cases) {
        // Without this, calls from earlier rows would remain in the list and the comparison with a
        // single name would fail.
        g_calls.clear();
        EXPECT_EQ(target.OnCmdMsg(c.id), c.handled) << "id " << c.id;
        if (c.call != nullptr) {
            EXPECT_EQ(g_calls, std::vector<std::string>{c.call}) << "id " << c.id;
        } else {
            EXPECT_TRUE(g_calls.empty()) << "id " << c.id;
        }
    }
}

TEST(MessageMapTest, BaseObjectDoesNotSeeDerivedEntries) {
    BaseTarget target;
    g_calls.clear();
    // The same id 1 reaches the base handler here, because the search starts at the object's own
    // map and goes only towards its bases.
    EXPECT_TRUE(target.OnCmdMsg(1));
    EXPECT_EQ(g_calls, std::vector<std::string>{"base shared"});
}
