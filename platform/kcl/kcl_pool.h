#pragma once

#include <cstddef>

// A memory pool that objects of the container library can be allocated from. This
// stand-in hands every request to the ordinary allocator; it exists so that code can
// name the pool it allocates from, as the library's callers do.
class kclPool {
  public:
    // Returns memory for `size` bytes; never null (allocation failure throws, as the
    // ordinary allocator does).
    void* allocate(std::size_t size);
    // Releases memory obtained from allocate.
    void release(void* memory) noexcept;
};
