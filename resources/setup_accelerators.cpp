/*
 * Maps key combinations to command ids in a constant table; Redo has two keys, Ctrl+Y and
 * Ctrl+Shift+Z.
 */
#include <array>

#include "platform/framework/accelerator.h"
#include "resources/module_resources.h"
#include "resources/resource_ids.h"

namespace {

// FVIRTKEY makes the letter a virtual-key code, not a character.
constexpr unsigned char kCtrl = FVIRTKEY | FCONTROL;
// Shift must match too, so Ctrl+Shift+Z doesn't trigger the plain Ctrl+Z entry.
constexpr unsigned char kCtrlShift = FVIRTKEY | FCONTROL | FSHIFT;

// Accelerator table 132: the keyboard commands of the Property Flow Setup dialog.
constexpr std::array kSetupKeys = {
    ACCEL{kCtrl, 'Z', ID_EDIT_UNDO},      ACCEL{kCtrl, 'Y', ID_EDIT_REDO},
    ACCEL{kCtrlShift, 'Z', ID_EDIT_REDO}, ACCEL{kCtrl, 'C', ID_EDIT_COPY},
    ACCEL{kCtrl, 'V', ID_EDIT_PASTE},     ACCEL{kCtrl, 'D', ID_SHOW_CHANGES},
};
constexpr std::array kAccelerators = {AcceleratorTemplate{IDR_SETUP_ACCELERATORS, kSetupKeys}};

}  // namespace

std::span<const AcceleratorTemplate> ModuleAccelerators() { return kAccelerators; }
