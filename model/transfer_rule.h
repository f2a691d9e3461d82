#pragma once

#include "model/prop_flow_entry.h"

// The rule of the Defined In and Transfer boxes: a property transfers only when it is
// defined in both tools. The dialog's check boxes and the command line apply it alike.

// The two tools a property can be defined in.
enum class DefiningTool { Drafton, Vantrel };

// What the Transfer box does after a Defined In box changed.
enum class TransferBoxChange { None, Enable, Disable };

// Whether `entry` may transfer: defined in both tools.
bool transferAllowed(const PropFlowEntry& entry);

// Sets the entry's flag of `tool` as a click on its box does. Ticking it while the other
// tool's box is ticked makes Transfer possible, unticked (the entry's transfer flag is
// cleared, also when the box was ticked already); unticking it turns Transfer off.
// Answers what the Transfer box does.
TransferBoxChange setDefinedIn(PropFlowEntry& entry, DefiningTool tool, bool defined);
