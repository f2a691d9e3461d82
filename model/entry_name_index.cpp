#include "model/entry_name_index.h"

#include <utility>

#include "model/ascii_case.h"
#include "model/prop_flow_entry.h"
#include "platform/kcl/kcl_list.h"

namespace {
constexpr std::size_t kFirstSize = 16;
}  // namespace

std::uint32_t EntryNameIndex::hashName(std::string_view name) {
    // Eight lower-cased bytes at a time, so that names equal but for ASCII case collide;
    // each step multiplies and folds the high bits down, so that every byte reaches the
    // low bits that pick a slot.
    std::uint64_t hash = name.size() * 0x9E3779B97F4A7C15u;
    for (std::size_t at = 0; at < name.size(); at += 8) {
        hash = (hash ^ lowerAscii8(loadUpTo8(name, at))) * 0xBF58476D1CE4E5B9u;
        hash ^= hash >> 31;
    }
    hash ^= hash >> 32;
    return static_cast<std::uint32_t>(hash) & ~kHasNamesakes;
}

std::size_t EntryNameIndex::locate(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& candidate = slots_[slot];
        if (candidate.first == 0) return slot;
        if ((candidate.hash & ~kHasNamesakes) == hash &&
            equalsIgnoringAsciiCase(store_->at(candidate.first - 1)->name, name)) {
            return slot;
        }
    }
}

std::uint32_t EntryNameIndex::countOf(const Slot& slot) const {
    if ((slot.hash & kHasNamesakes) == 0) return 1;
    return namesakes_.at(slot.first - 1);
}

void EntryNameIndex::setCount(Slot& slot, std::uint32_t count) {
    if (count > 1) {
        namesakes_[slot.first - 1] = count;
        slot.hash |= kHasNamesakes;
    } else if ((slot.hash & kHasNamesakes) != 0) {
        namesakes_.erase(slot.first - 1);
        slot.hash &= ~kHasNamesakes;
    }
}

void EntryNameIndex::setFirst(Slot& slot, const PropFlowEntry* entry) {
    const std::uint32_t first = store_->numberOf(entry) + 1;
    if (first == slot.first) return;
    const std::uint32_t count = countOf(slot);
    setCount(slot, 1);
    slot.first = first;
    setCount(slot, count);
}

void EntryNameIndex::rebuild(const kclList& list) {
    std::size_t size = kFirstSize;
    while (size * 3 < list.count() * 4) size *= 2;
    // Allocated before anything is dropped, so that running out of memory leaves the
    // index as it was.
    kclZeroedArray<Slot> fresh(size);
    namesakes_.clear();
    used_ = 0;
    slots_ = std::move(fresh);
    for (kclObject* object : list) insert(asEntry(object), list, true);
}

PropFlowEntry* EntryNameIndex::find(std::string_view name) const {
    if (used_ == 0) return nullptr;
    const Slot& slot = slots_[locate(name, hashName(name))];
    return slot.first == 0 ? nullptr : store_->at(slot.first - 1);
}

void EntryNameIndex::insert(PropFlowEntry* entry, const kclList& list, bool atEnd) {
    if ((used_ + 1) * 4 > slots_.size() * 3) grow();
    const std::uint32_t hash = hashName(entry->name);
    Slot& slot = slots_[locate(entry->name, hash)];
    if (slot.first == 0) {
        slot = Slot{store_->numberOf(entry) + 1, hash};
        ++used_;
        return;
    }
    setCount(slot, countOf(slot) + 1);
    if (!atEnd) setFirst(slot, firstNamed(list, entry->name, nullptr));
}

void EntryNameIndex::remove(const PropFlowEntry* entry, const kclList& list, bool staysListed) {
    if (used_ == 0) return;
    const std::size_t at = locate(entry->name, hashName(entry->name));
    Slot& slot = slots_[at];
    if (slot.first == 0) return;
    const std::uint32_t count = countOf(slot) - 1;
    if (count == 0) {
        erase(at);
        return;
    }
    setCount(slot, count);
    if (store_->at(slot.first - 1) == entry) {
        setFirst(slot, firstNamed(list, entry->name, staysListed ? entry : nullptr));
    }
}

bool EntryNameIndex::holds(const PropFlowEntry* entry, const kclList& list) const {
    if (used_ == 0) return false;
    const Slot& slot = slots_[locate(entry->name, hashName(entry->name))];
    if (slot.first == 0) return false;
    if (store_->at(slot.first - 1) == entry) return true;
    if (countOf(slot) < 2) return false;
    for (kclObject* object : list) {
        if (object == entry) return true;
    }
    return false;
}

void EntryNameIndex::grow() {
    // Filled aside and moved in last, so that running out of memory leaves the index whole.
    kclZeroedArray<Slot> grown(slots_.empty() ? kFirstSize : slots_.size() * 2);
    const std::size_t mask = grown.size() - 1;
    for (const Slot& slot : slots_) {
        if (slot.first == 0) continue;
        std::size_t at = slot.hash & mask;
        while (grown[at].first != 0) at = (at + 1) & mask;
        grown[at] = slot;
    }
    slots_ = std::move(grown);
}

// Backward-shift deletion: moves later members of the probe run into the gap, so that
// lookups never need markers of deleted slots.
void EntryNameIndex::erase(std::size_t slot) {
    setCount(slots_[slot], 1);
    const std::size_t mask = slots_.size() - 1;
    std::size_t gap = slot;
    for (std::size_t next = (gap + 1) & mask; slots_[next].first != 0; next = (next + 1) & mask) {
        const std::size_t home = slots_[next].hash & mask;
        // The member may fill the gap when its home does not lie in (gap, next].
        const bool homeBetween =
            gap <= next ? (home > gap && home <= next) : (home > gap || home <= next);
        if (!homeBetween) {
            slots_[gap] = slots_[next];
            gap = next;
        }
    }
    slots_[gap] = Slot{};
    --used_;
}

PropFlowEntry* EntryNameIndex::firstNamed(const kclList& list, std::string_view name,
                                          const PropFlowEntry* skip) {
    for (kclObject* object : list) {
        PropFlowEntry* entry = asEntry(object);
        if (entry != skip && equalsIgnoringAsciiCase(entry->name, name)) return entry;
    }
    return nullptr;
}
