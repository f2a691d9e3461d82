#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One cell of the grid's table, 16 bytes: the number of its shared format and its value.
// A value of up to kInlineBytes bytes is kept in the cell itself (most values of a table
// are a digit, a code or a short word); a longer one in the cell store's GridTextArena,
// at `text`. The arena hands cells out uninitialised and sets them empty.
struct GridCell {
    static constexpr std::uint32_t kInlineBytes = 8;

    std::uint32_t format;
    std::uint32_t size;  // of the value
    union {
        char bytes[kInlineBytes];  // size <= kInlineBytes
        std::uint64_t text;        // otherwise: its position in the text arena
    };

    bool IsInline() const { return size <= kInlineBytes; }
};

// The cells of a grid's rows, handed out in runs from fixed blocks. A run never moves
// and never straddles two blocks, so growing the table copies no cell; cells are
// addressed by their index. Reset hands the blocks out again from the start, so a table
// that is emptied and refilled (the filter's Apply) reuses its memory.
class GridCellArena {
  public:
    // A run of `size` empty cells (at most kBlockCells); answers the index of its first.
    std::uint32_t AllocateRun(std::uint32_t size);
    // The same run with its cells uninitialised, for a caller that writes every one.
    std::uint32_t AllocateRunForOverwrite(std::uint32_t size);
    GridCell& operator[](std::uint32_t index) {
        return blocks_[index >> kBlockBits][index & kMask];
    }
    const GridCell& operator[](std::uint32_t index) const {
        return blocks_[index >> kBlockBits][index & kMask];
    }
    // The indexes handed out so far, gaps at the ends of blocks included.
    std::size_t Extent() const { return extent_; }
    // Every index free again, the blocks kept; earlier cells must no longer be used.
    void Reset() { extent_ = 0; }
    // Every index free again and the blocks released.
    void Clear();

    static constexpr unsigned kBlockBits = 14;
    static constexpr std::uint32_t kBlockCells = std::uint32_t{1} << kBlockBits;

  private:
    static constexpr std::uint32_t kMask = kBlockCells - 1;

    std::vector<std::unique_ptr<GridCell[]>> blocks_;
    std::uint32_t extent_ = 0;
};
