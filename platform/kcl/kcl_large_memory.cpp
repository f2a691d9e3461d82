#include "platform/kcl/kcl_large_memory.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

std::atomic<std::size_t> mappedBytes{0};

// A mapping is made in whole large pages, and starts on one, so that the system can back
// all of it with large pages.
std::size_t mappedSize(std::size_t bytes) {
    return (bytes + kclLargeMemoryBytes - 1) & ~(kclLargeMemoryBytes - 1);
}

}  // namespace

void* kclLargeAllocate(std::size_t bytes) {
    if (bytes == 0) return nullptr;
    if (bytes < kclLargeMemoryBytes) {
        void* memory = std::calloc(1, bytes);
        if (memory == nullptr) throw std::bad_alloc();
        return memory;
    }
    const std::size_t size = mappedSize(bytes);
    if (size < bytes) throw std::bad_alloc();
    // One large page more than needed, of which the part before the first large-page
    // boundary and the part after the size are given back.
    const std::size_t reach = size + kclLargeMemoryBytes;
    if (reach < size) throw std::bad_alloc();
    void* mapped =
        ::mmap(nullptr, reach, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kclLargeMemoryBytes - 1) & ~(kclLargeMemoryBytes - 1);
    if (aligned != start) ::munmap(mapped, aligned - start);
    const std::size_t after = reach - (aligned - start) - size;
    if (after != 0) ::munmap(reinterpret_cast<void*>(aligned + size), after);
    void* memory = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only a request: without large pages the memory works the same in small ones.
    ::madvise(memory, size, MADV_HUGEPAGE);
#endif
    mappedBytes.fetch_add(size, std::memory_order_relaxed);
    return memory;
}

void kclLargeRelease(void* memory, std::size_t bytes) noexcept {
    if (memory == nullptr) return;
    if (bytes < kclLargeMemoryBytes) {
        std::free(memory);
        return;
    }
    ::munmap(memory, mappedSize(bytes));
    mappedBytes.fetch_sub(mappedSize(bytes), std::memory_order_relaxed);
}

std::size_t kclLargeMemoryMapped() noexcept { return mappedBytes.load(std::memory_order_relaxed); }
