#pragma once

#include "platform/framework/object.h"

class CCmdTarget;

// A command handler: a member function without arguments, stored as one of CCmdTarget.
using AFX_PMSG = void (CCmdTarget::*)();

// One entry of a message map: command id -> handler. A map's entries end with {0, nullptr}.
struct AFX_MSGMAP_ENTRY {
    unsigned id;
    AFX_PMSG handler;
};

// A class's message map: its own entries and the way to its base class's map (null for
// the root).
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Turns a handler of a derived class into an AFX_PMSG for a message-map entry.
template <class Target>
constexpr AFX_PMSG AfxHandler(void (Target::*handler)()) {
    return static_cast<AFX_PMSG>(handler);
}

// An object that receives commands. A derived class with commands writes, by hand:
//
//   static const AFX_MSGMAP_ENTRY _messageEntries[];
//   static const AFX_MSGMAP messageMap;
//   static const AFX_MSGMAP* _GetBaseMessageMap() { return &Base::messageMap; }
//   const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
//
//   const AFX_MSGMAP_ENTRY CMine::_messageEntries[] = {
//       {ID_ADD, AfxHandler(&CMine::OnAdd)}, {0, nullptr}};
//   const AFX_MSGMAP CMine::messageMap = {&CMine::_GetBaseMessageMap,
//                                         CMine::_messageEntries};
class CCmdTarget : public CObject {
  public:
    static const CRuntimeClass classCCmdTarget;
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap();

    CCmdTarget() = default;
    const CRuntimeClass* GetRuntimeClass() const override;
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Runs the handler of command `id`: the first entry with that id in the object's own
    // map, then in the base maps in turn. Answers false when no map handles it.
    virtual bool OnCmdMsg(unsigned id);
};
