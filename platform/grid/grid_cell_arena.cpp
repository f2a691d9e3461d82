#include "platform/grid/grid_cell_arena.h"

std::uint32_t GridCellArena::AllocateRun(std::uint32_t size) {
    const std::uint32_t first = AllocateRunForOverwrite(size);
    // A run lies in one block.
    GridCell* const cells = &(*this)[first];
    for (std::uint32_t i = 0; i < size; ++i) {
        cells[i].format = 0;
        cells[i].size = 0;
    }
    return first;
}

std::uint32_t GridCellArena::AllocateRunForOverwrite(std::uint32_t size) {
    // A run that would not fit in what is left of the block starts the next one.
    if ((extent_ & kMask) + size > kBlockCells) extent_ = (extent_ | kMask) + 1;
    const std::uint32_t first = extent_;
    extent_ += size;
    while (blocks_.size() << kBlockBits < extent_) {
        // Uninitialised: the caller is the first to write the cells.
        blocks_.push_back(std::make_unique_for_overwrite<GridCell[]>(kBlockCells));
    }
    return first;
}

void GridCellArena::Clear() {
    blocks_.clear();
    extent_ = 0;
}
