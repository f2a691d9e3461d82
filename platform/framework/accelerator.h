#pragma once

#include "platform/framework/resource_types.h"

// Accelerator tables: keys that a dialog's modal loop turns into commands before the
// key reaches a control, as on the platform the module was written for.

// Flags of ACCEL::fVirt: `key` is a virtual-key code, and the modifiers it needs.
inline constexpr unsigned char FVIRTKEY = 0x01;
inline constexpr unsigned char FSHIFT = 0x04;
inline constexpr unsigned char FCONTROL = 0x08;
inline constexpr unsigned char FALT = 0x10;

// A loaded accelerator table: the resource itself, constant data of its module.
using HACCEL = const AcceleratorTemplate*;

// The accelerator-table resource `id` along the module chain, or null.
HACCEL LoadAccelerators(unsigned id);

// The command of the first key of `table` that is `virtualKey` pressed with exactly the
// modifiers `modifiers` (FSHIFT, FCONTROL, FALT); 0 when none is, or for a null table.
unsigned FindAcceleratorCommand(HACCEL table, unsigned short virtualKey, unsigned char modifiers);
