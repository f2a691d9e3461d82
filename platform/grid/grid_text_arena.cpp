#include "platform/grid/grid_text_arena.h"

#include <algorithm>
#include <cstring>
#include <utility>

std::uint64_t GridTextArena::Store(std::string_view text) {
    if (blocks_.empty() || filled_ + text.size() > blocks_[current_].capacity) {
        // The blocks after the current one are unused: the first that can hold the text
        // comes next. A text longer than a block gets a block of its own size.
        const std::size_t next = blocks_.empty() ? 0 : current_ + 1;
        std::size_t fits = next;
        while (fits < blocks_.size() && blocks_[fits].capacity < text.size()) ++fits;
        if (fits == blocks_.size()) {
            const std::size_t capacity = std::max(kBlockBytes, text.size());
            blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), capacity});
        }
        std::swap(blocks_[next], blocks_[fits]);
        current_ = next;
        filled_ = 0;
    }
    std::memcpy(blocks_[current_].bytes.get() + filled_, text.data(), text.size());
    const std::uint64_t position = (std::uint64_t{current_} << kPositionBits) | filled_;
    filled_ += text.size();
    used_ += text.size();
    return position;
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
