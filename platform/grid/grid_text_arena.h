#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// The texts of a grid's cells that do not fit in the cell itself, written one after the
// other into fixed blocks: storing a text costs a copy of its bytes and no allocation of
// its own, and a table filled row by row touches its memory in order. A text is addressed
// by the position that Store answers; texts are never freed one by one (the cell store
// counts what its cells still use and rewrites the texts once most are unused).
class GridTextArena {
  public:
    // Copies `text` (not empty) and answers where it now is.
    std::uint64_t Store(std::string_view text) {
        if (blocks_.empty() || filled_ + text.size() > blocks_[current_].capacity) {
            StartBlockFor(text.size());
        }
        std::memcpy(blocks_[current_].bytes.get() + filled_, text.data(), text.size());
        const std::uint64_t position = (std::uint64_t{current_} << kPositionBits) | filled_;
        filled_ += text.size();
        used_ += text.size();
        return position;
    }
    std::string_view At(std::uint64_t position, std::uint32_t size) const {
        return {blocks_[position >> kPositionBits].bytes.get() + (position & kPositionMask), size};
    }
    // The bytes handed out so far.
    std::size_t Used() const { return used_; }
    // Every byte free again, the blocks kept; earlier positions must no longer be used.
    void Reset();
    // Every byte free again and the blocks released.
    void Clear();

    static constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

  private:
    // Moves on to a block that can hold `size` bytes.
    void StartBlockFor(std::size_t size);

    static constexpr unsigned kPositionBits = 32;
    static constexpr std::uint64_t kPositionMask = (std::uint64_t{1} << kPositionBits) - 1;

    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
    };
    std::vector<Block> blocks_;
    std::size_t current_ = 0;  // the block written now
    std::size_t filled_ = 0;   // bytes of it in use
    std::size_t used_ = 0;
};
