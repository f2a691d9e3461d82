/*
 * Adds blocks of 4096 entries as the store fills, turns an entry's address back into its number,
 * and destroys everything at the end. Entry 5000 stands in block 1 at place 904. blocks_ keeps the
 * order of making, while byAddress_ keeps the same blocks sorted by address for a binary search.
 */
#include "model/entry_store.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>

#include "platform/kcl/kcl_large_memory.h"

EntryStore::~EntryStore() {
    // Every entry was made a PropFlowEntry itself: its destructor needs no virtual call.
    for (std::uint32_t number = 0; number < count_; ++number) {
        at(number)->PropFlowEntry::~PropFlowEntry();
    }
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
        // The first 32 blocks were allocated singly; after them only blocks 32, 64 and so on begin
        // a chunk, and the others go with it.
        if (block < kBlocksPerChunk) {
            ::operator delete(blocks_[block]);
        } else if (block % kBlocksPerChunk == 0) {
            kclLargeRelease(blocks_[block], kChunkBytes);
        }
    }
}

void EntryStore::addBlock() {
    if (count_ == kMaxCount) {
        throw std::length_error("too many entries for one table");
    }
    if ((count_ & (kEntriesPerBlock - 1)) != 0) return;
    // Room for the block in both vectors first: once its memory is taken nothing may
    // throw, or the memory would be lost and byAddress_ could name a block that blocks_
    // lacks.
    if (blocks_.size() == blocks_.capacity()) {
        blocks_.reserve(blocks_.size() * 2 + 1);
        byAddress_.reserve(blocks_.capacity());
    }
    const std::size_t number = blocks_.size();
    PropFlowEntry* block;
    if (number < kBlocksPerChunk) {
        block = static_cast<PropFlowEntry*>(::operator new(kBlockBytes));
    } else if (number % kBlocksPerChunk == 0) {
        block = static_cast<PropFlowEntry*>(kclLargeAllocate(kChunkBytes));
    } else {
        // The previous block lies in the same chunk, so block 33 starts 4096 entries after block
        // 32.
        block = blocks_.back() + kEntriesPerBlock;
    }
    const BlockStart start{block, static_cast<std::uint32_t>(blocks_.size())};
    byAddress_.insert(std::upper_bound(byAddress_.begin(), byAddress_.end(), start,
                                       [](const BlockStart& a, const BlockStart& b) {
                                           // std::less orders pointers into separate allocations,
                                           // which a plain < need not do.
                                           return std::less<>()(a.first, b.first);
                                       }),
                      start);
    blocks_.push_back(block);
}

std::uint32_t EntryStore::numberOf(const PropFlowEntry* entry) const {
    // Finds the first block that starts beyond the entry; only the one before it can contain it.
    const auto after = std::upper_bound(byAddress_.begin(), byAddress_.end(), entry,
                                        [](const PropFlowEntry* e, const BlockStart& start) {
                                            return std::less<>()(e, start.first);
                                        });
    if (after != byAddress_.begin()) {
        const BlockStart& start = *std::prev(after);
        const std::less<> less;
        if (!less(entry, start.first) && less(entry, start.first + kEntriesPerBlock)) {
            const auto number = static_cast<std::uint32_t>(
                (start.block << kBlockShift) + static_cast<std::uint32_t>(entry - start.first));
            // Place 5 of block 2 gives 8192 + 5 = 8197. A place reserved but not yet built has a
            // number of count_ or more and is refused.
            if (number < count_) return number;
        }
    }
    throw std::invalid_argument("an entry that the model did not make");
}
