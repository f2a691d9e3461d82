/*
 * Rebuilds the slot table at twice its size, placing entries by their stored hashes without
 * comparing a name.
 */
#include "platform/pkd/object_name_index.h"

namespace pkd {

void ObjectNameIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.position == 0) continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].position != 0) at = (at + 1) & mask;
        // Entries are already distinct, so the first free slot serves.
        slots_[at] = slot;
    }
}

}  // namespace pkd
