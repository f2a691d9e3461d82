/*
 * Defines the entry's virtual destructor out of line, with default behaviour.
 */
#include "model/prop_flow_entry.h"

PropFlowEntry::~PropFlowEntry() = default;
