#include "platform/grid/grid_cell_arena.h"

std::uint32_t GridCellArena::AllocateRun(std::uint32_t size) {
    // A run that would not fit in what is left of the block starts the next one.
    if ((extent_ & kMask) + size > kBlockCells) extent_ = (extent_ | kMask) + 1;
    const std::uint32_t first = extent_;
    extent_ += size;
    while (blocks_.size() << kBlockBits < extent_) {
        // Uninitialised: the run below is the first to write the cells.
        blocks_.push_back(std::make_unique_for_overwrite<GridCell[]>(kBlockCells));
    }
    for (std::uint32_t index = first; index < extent_; ++index) {
        GridCell& cell = (*this)[index];
        cell.format = 0;
        cell.size = 0;
    }
    return first;
}

void GridCellArena::Clear() {
    blocks_.clear();
    extent_ = 0;
}
