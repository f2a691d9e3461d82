#pragma once

#include <cstdint>

#include "model/entry_name.h"
#include "model/property_owner.h"
#include "platform/kcl/kcl_object.h"

// One row of the property-flow table. A fresh entry is a Comp property with an empty
// name, defined in both tools, that transfers.
class PropFlowEntry : public kclObject {
  public:
    ~PropFlowEntry() override;

    EntryName name;
    std::int32_t owner = PropertyOwner::Comp;
    std::int32_t definedInDrafton = 1;  // used as a boolean, 0 or 1
    std::int32_t definedInVantrel = 1;  // used as a boolean, 0 or 1
    std::int32_t transfer = 1;          // used as a boolean, 0 or 1
    std::int32_t winningValue = 0;      // kept for the file; always 0
    std::int32_t type = 0;              // kept for the file; always 0
};

// The entry a list element refers to: every element of the model's lists is one.
inline PropFlowEntry* asEntry(kclObject* object) { return static_cast<PropFlowEntry*>(object); }
