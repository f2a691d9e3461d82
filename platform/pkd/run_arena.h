#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace pkd {

// The items of one object (its properties, pins or connections), next to each other in
// a RunArena, in the order they were appended.
template <class T>
struct Run {
    T* first = nullptr;
    std::uint32_t count = 0;

    std::span<T> items() const { return {first, count}; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](std::size_t index) const { return first[index]; }
    T* begin() const { return first; }
    T* end() const { return first + count; }
};

// Keeps the runs of many objects in a few large blocks instead of a vector each. Runs
// are filled one at a time: items go to the run opened last, which stays contiguous by
// moving to a new block when it outgrows the one it is in. A run that is no longer open
// never moves again.
template <class T>
class RunArena {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  public:
    RunArena() = default;
    RunArena(const RunArena&) = delete;
    RunArena& operator=(const RunArena&) = delete;
    ~RunArena() {
        for (const Block& block : blocks_)
            std::allocator<T>().deallocate(block.items, block.capacity);
    }

    // Opens a new, empty run; the one before stays where it is.
    void openRun() { runStart_ = used_; }
    // Appends `item` to `run`, the open one, which may move.
    void append(Run<T>& run, const T& item) {
        if (used_ == capacity()) moveOpenRun();
        T* block = blocks_.back().items;
        std::construct_at(block + used_, item);
        ++used_;
        run.first = block + runStart_;
        ++run.count;
    }

  private:
    // Enough for the runs of a few hundred objects.
    static constexpr std::size_t kBlockItems = 4096;

    struct Block {
        T* items;
        std::size_t capacity;
    };

    std::size_t capacity() const { return blocks_.empty() ? 0 : blocks_.back().capacity; }

    // Starts a block with room for the open run and more, and moves the run there. A
    // block that held nothing but the open run is given back.
    void moveOpenRun() {
        const std::size_t length = used_ - runStart_;
        const std::size_t items = std::max(kBlockItems, 2 * length);
        // Room for the block's entry first, so that nothing can throw once it is held.
        if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 1);
        const Block block{std::allocator<T>().allocate(items), items};
        if (length > 0) std::copy_n(blocks_.back().items + runStart_, length, block.items);
        if (!blocks_.empty() && runStart_ == 0) {
            std::allocator<T>().deallocate(blocks_.back().items, blocks_.back().capacity);
            blocks_.pop_back();
        }
        blocks_.push_back(block);
        runStart_ = 0;
        used_ = length;
    }

    std::vector<Block> blocks_;
    std::size_t used_ = 0;      // items in the last block
    std::size_t runStart_ = 0;  // where the open run starts in the last block
};

}  // namespace pkd
