/*
 * Finds the command of a key press by scanning an accelerator table in order, so the first match
 * wins.
 */
#include "platform/framework/accelerator.h"

#include "platform/framework/module.h"

namespace {

constexpr unsigned char kModifiers = FSHIFT | FCONTROL | FALT;

}  // namespace

HACCEL LoadAccelerators(unsigned id) { return AfxFindAcceleratorTemplate(id); }

unsigned FindAcceleratorCommand(HACCEL table, unsigned short virtualKey, unsigned char modifiers) {
    if (table == nullptr) return 0;
    for (const ACCEL& accel : table->keys) {
        // Only virtual-key entries are kept: the module's tables name keys, not characters.
        if ((accel.fVirt & FVIRTKEY) == 0) continue;
        // Masking both sides ignores FVIRTKEY: Ctrl with a key matches fVirt 0x09, while 0x0D also
        // demands Shift.
        if (accel.key == virtualKey && (accel.fVirt & kModifiers) == (modifiers & kModifiers)) {
            return accel.cmd;
        }
    }
    return 0;
}
