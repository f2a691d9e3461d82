#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "model/prop_flow_entry.h"

// Every entry of one model, side by side in blocks and numbered in the order they were
// made, so that walks over the lists touch contiguous memory, an index can refer to an
// entry by a 32-bit number, and the entries go with a few releases. An entry never moves
// and lives until the store goes. A block's memory is reserved whole but each entry is
// built only when made, so the pages of a block that is not yet full are never touched.
class EntryStore {
  public:
    EntryStore() = default;
    EntryStore(const EntryStore&) = delete;
    EntryStore& operator=(const EntryStore&) = delete;
    ~EntryStore();

    // A new entry with the construction values; its number is count() - 1 after. Inline
    // but for a new block: an import makes an entry for every new name it reads.
    PropFlowEntry* make() {
        if ((count_ & (kEntriesPerBlock - 1)) == 0 || count_ == kMaxCount) addBlock();
        PropFlowEntry* entry =
            ::new (blocks_.back() + (count_ & (kEntriesPerBlock - 1))) PropFlowEntry();
        ++count_;
        return entry;
    }
    std::uint32_t count() const { return count_; }
    // The entry numbered `number` (below count()).
    PropFlowEntry* at(std::uint32_t number) const {
        return blocks_[number >> kBlockShift] + (number & (kEntriesPerBlock - 1));
    }
    // The number of `entry`, which this store made (std::invalid_argument otherwise).
    std::uint32_t numberOf(const PropFlowEntry* entry) const;

  private:
    // Makes room for the next kEntriesPerBlock entries when a block is full, or throws
    // std::length_error when the numbers have run out.
    void addBlock();

    static constexpr std::uint32_t kMaxCount = std::numeric_limits<std::uint32_t>::max();
    static constexpr unsigned kBlockShift = 12;
    static constexpr std::uint32_t kEntriesPerBlock = std::uint32_t{1} << kBlockShift;

    static constexpr std::size_t kBlockBytes = sizeof(PropFlowEntry) * kEntriesPerBlock;
    // A small store takes its blocks one by one; from this many blocks on, a large one
    // takes them this many at a time, in large pages: a million entries then cost a few
    // dozen page faults instead of twelve thousand.
    static constexpr std::size_t kBlocksPerChunk = 32;
    static constexpr std::size_t kChunkBytes = kBlockBytes * kBlocksPerChunk;

    // In the order made. From kBlocksPerChunk on, each run of kBlocksPerChunk blocks
    // stands in one piece of memory, which its first block's address names.
    std::vector<PropFlowEntry*> blocks_;
    // The blocks' first entries by address, with their place in blocks_: numberOf's
    // search.
    struct BlockStart {
        const PropFlowEntry* first;
        std::uint32_t block;
    };
    std::vector<BlockStart> byAddress_;
    std::uint32_t count_ = 0;
};
