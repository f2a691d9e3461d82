/*
 * Routes a command id to a member function by walking static message maps from the object's own
 * class up to the root.
 */
#include "platform/framework/cmd_target.h"

const CRuntimeClass CCmdTarget::classCCmdTarget = {"CCmdTarget", sizeof(CCmdTarget), 0xFFFF,
                                                   nullptr, &CObject::classCObject};

const AFX_MSGMAP_ENTRY CCmdTarget::_messageEntries[] = {{0, nullptr}};
const AFX_MSGMAP CCmdTarget::messageMap = {&CCmdTarget::_GetBaseMessageMap,
                                           CCmdTarget::_messageEntries};

// The null ends the walk in OnCmdMsg, as this is the root map.
const AFX_MSGMAP* CCmdTarget::_GetBaseMessageMap() { return nullptr; }

const CRuntimeClass* CCmdTarget::GetRuntimeClass() const { return &classCCmdTarget; }

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return &messageMap; }

bool CCmdTarget::OnCmdMsg(unsigned id) {
    if (id == 0) return false;  // 0 ends every map; it is never a command
    // GetMessageMap is virtual, so a derived class's entry is found before a base entry with the
    // same id. An entry with a null handler is passed over and the search goes on.
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry != nullptr && entry->id != 0;
             ++entry) {
            if (entry->id == id && entry->handler != nullptr) {
                (this->*(entry->handler))();
                return true;
            }
        }
    }
    return false;
}
