#include "platform/grid/grid_text_arena.h"

#include <algorithm>
#include <utility>

void GridTextArena::StartBlockFor(std::size_t size) {
    // The blocks after the current one are unused: the first that can hold the text
    // comes next. A text longer than a block gets a block of its own size.
    const std::size_t next = blocks_.empty() ? 0 : current_ + 1;
    std::size_t fits = next;
    while (fits < blocks_.size() && blocks_[fits].capacity < size) ++fits;
    if (fits == blocks_.size()) {
        const std::size_t capacity = std::max(kBlockBytes, size);
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), capacity});
    }
    std::swap(blocks_[next], blocks_[fits]);
    current_ = next;
    filled_ = 0;
}

void GridTextArena::Reset() {
    current_ = 0;
    filled_ = 0;
    used_ = 0;
}

void GridTextArena::Clear() {
    blocks_.clear();
    Reset();
}
