#include "platform/kcl/kcl_large_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

std::atomic<std::size_t> mappedBytes{0};

std::size_t roundedUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) & ~(unit - 1);
}

std::size_t pageBytes() {
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

// A mapping of a large-page size or more is made in whole large pages and starts on one,
// so that the system can back all of it with large pages; a smaller one in whole pages.
std::size_t mappedSize(std::size_t bytes) {
    return roundedUp(bytes, bytes >= kclLargeMemoryBytes ? kclLargeMemoryBytes : pageBytes());
}

void* mapped(std::size_t size) {
    void* memory =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
}

// `size` bytes, a multiple of the large page, starting on a large-page boundary: one
// large page more is mapped, and the parts before the boundary and after the size are
// given back.
void* mappedInLargePages(std::size_t size) {
    const std::size_t reach = size + kclLargeMemoryBytes;
    if (reach < size) throw std::bad_alloc();
    void* memory = mapped(reach);
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t aligned = roundedUp(start, kclLargeMemoryBytes);
    if (aligned != start) ::munmap(memory, aligned - start);
    const std::size_t after = reach - (aligned - start) - size;
    if (after != 0) ::munmap(reinterpret_cast<void*>(aligned + size), after);
    memory = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only a request: without large pages the memory works the same in small ones.
    ::madvise(memory, size, MADV_HUGEPAGE);
#endif
    return memory;
}

}  // namespace

void* kclLargeAllocate(std::size_t bytes, kclZeroing zeroing) {
    if (bytes == 0) return nullptr;
    if (bytes < kclMappedMemoryBytes) {
        void* memory = zeroing == kclZeroing::Zeroed ? std::calloc(1, bytes) : std::malloc(bytes);
        if (memory == nullptr) throw std::bad_alloc();
        return memory;
    }
    const std::size_t size = mappedSize(bytes);
    if (size < bytes) throw std::bad_alloc();
    void* memory = size >= kclLargeMemoryBytes ? mappedInLargePages(size) : mapped(size);
    mappedBytes.fetch_add(size, std::memory_order_relaxed);
    return memory;
}

void kclLargeRelease(void* memory, std::size_t bytes) noexcept {
    if (memory == nullptr) return;
    if (bytes < kclMappedMemoryBytes) {
        std::free(memory);
        return;
    }
    ::munmap(memory, mappedSize(bytes));
    mappedBytes.fetch_sub(mappedSize(bytes), std::memory_order_relaxed);
}

std::size_t kclLargeMemoryMapped() noexcept { return mappedBytes.load(std::memory_order_relaxed); }
