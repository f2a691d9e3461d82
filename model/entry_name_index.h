#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "model/entry_store.h"
#include "platform/kcl/kcl_large_memory.h"

class kclList;

// The entries of one owner list by name, ASCII case ignored: answers the first entry in
// list order with a given name without walking the list. The index reads each entry's
// name when it is asked, so an entry must be taken out (remove) before its name changes
// and put back (insert) after. Same-named entries are counted, not kept: when the first
// of several leaves, the list is walked once to find the next. The list holds an entry
// at most once, as the model's lists do.
class EntryNameIndex {
  public:
    // An empty index of entries that `store` made; it refers to them by their numbers.
    explicit EntryNameIndex(const EntryStore& store) : store_(&store) {}

    // Indexes every entry of `list`, in list order, dropping what was indexed before.
    void rebuild(const kclList& list);
    // The first entry of the list named `name`; null when there is none.
    PropFlowEntry* find(std::string_view name) const;
    // The first entry named `name`; when there is none, the entry that `append()` makes
    // (the store's newest) and appends to the list, recorded under `name` (its name). One
    // lookup for both. `hash` is hashName(name), which a caller that prefetched has at
    // hand.
    template <class Append>
    PropFlowEntry* findOrAppend(std::string_view name, std::uint32_t hash, Append append) {
        if ((used_ + 1) * 4 > slots_.size() * 3) grow();
        Slot& slot = slots_[locate(name, hash)];
        if (slot.first != 0) return store_->at(slot.first - 1);
        PropFlowEntry* entry = append();
        slot = Slot{store_->count(), hash};
        ++used_;
        return entry;
    }
    // Starts fetching the slot that a lookup of the name of `hash` (hashName) reads
    // first, so that a caller who knows its next names can have their slots on the way
    // while it works.
    void prefetch(std::uint32_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }
    // The hash under which the index files `name`: names equal but for ASCII case share
    // it. Its top bit is always clear.
    static std::uint32_t hashName(std::string_view name);
    // Records `entry`, which `list` now holds, under its current name. Appended entries
    // (`atEnd`) never displace an earlier namesake; others may, which costs a list walk.
    void insert(PropFlowEntry* entry, const kclList& list, bool atEnd);
    // Forgets one listing of `entry` under its current name: `list` no longer holds it
    // (or holds it once less), or, with `staysListed`, still holds it while its name is
    // about to change.
    void remove(const PropFlowEntry* entry, const kclList& list, bool staysListed = false);
    // Whether `list` holds `entry` under its current name; walks the list only when other
    // entries share the name.
    bool holds(const PropFlowEntry* entry, const kclList& list) const;

  private:
    // Eight bytes, so that a million names take 16 MB at the highest load. Most names
    // are listed once; the count of those that are not is kept aside in namesakes_.
    struct Slot {
        std::uint32_t first = 0;  // the first listed entry's number + 1; 0: the slot is free
        std::uint32_t hash = 0;   // hashName's, with kHasNamesakes in its top bit
    };
    static constexpr std::uint32_t kHasNamesakes = std::uint32_t{1} << 31;

    // The slot holding `name`, or the free slot where it would go.
    std::size_t locate(std::string_view name, std::uint32_t hash) const;
    // The listed entries with the name of `slot`.
    std::uint32_t countOf(const Slot& slot) const;
    void setCount(Slot& slot, std::uint32_t count);
    // Makes `entry` the first of the name of `slot`, keeping its count.
    void setFirst(Slot& slot, const PropFlowEntry* entry);
    void grow();
    void erase(std::size_t slot);
    static PropFlowEntry* firstNamed(const kclList& list, std::string_view name,
                                     const PropFlowEntry* skip);

    const EntryStore* store_;
    // Linear probing; the size is a power of two or zero. A million names take 16 MB,
    // which large pages let the lookups reach without a page walk each.
    kclZeroedArray<Slot> slots_;
    std::size_t used_ = 0;
    // The count of each name listed more than once, by its first entry's number.
    std::unordered_map<std::uint32_t, std::uint32_t> namesakes_;
};
