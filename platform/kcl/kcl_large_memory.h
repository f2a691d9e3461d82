#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

// Memory for the large arrays behind lists, entry stores and indexes, which grow by
// doubling and are released whole. A request of kclMappedMemoryBytes or more is mapped
// from the system, and given back to it when released: a growing array would otherwise
// leave the heap full of the smaller arrays it outgrew, which stay resident. A request
// of kclLargeMemoryBytes or more is mapped in whole large pages and the system is asked
// to back it with them where it offers them: a lookup at a random place of tens of
// megabytes then rarely misses the processor's address-translation cache, and a first
// touch maps 2 MB at once instead of 4 KB. A smaller request goes to the ordinary
// allocator, whose freed memory later requests take up warm: the arrays of a table of
// 100,000 entries (a few hundred KB each) then cost no system call and no fresh pages.
// Only the pages touched take room.
inline constexpr std::size_t kclMappedMemoryBytes = std::size_t{1} << 20;
inline constexpr std::size_t kclLargeMemoryBytes = std::size_t{2} << 20;

// Whether memory from the ordinary allocator must be zeroed; mapped memory always is.
enum class kclZeroing { Zeroed, AsItComes };

// `bytes` bytes (none: null), zeroed unless `zeroing` lets a small request come as the
// ordinary allocator hands it out; throws std::bad_alloc when there is no memory.
void* kclLargeAllocate(std::size_t bytes, kclZeroing zeroing = kclZeroing::Zeroed);
// Releases memory of kclLargeAllocate; `bytes` is the size that was asked for.
void kclLargeRelease(void* memory, std::size_t bytes) noexcept;
// The bytes of the mappings for requests of kclMappedMemoryBytes or more that are not
// released: the part of the memory in use that the ordinary allocator's statistics do
// not see.
std::size_t kclLargeMemoryMapped() noexcept;

// A standard allocator on kclLargeAllocate, for the vectors that grow to large sizes.
template <class T>
struct kclLargeAllocator {
    using value_type = T;

    kclLargeAllocator() = default;
    template <class U>
    kclLargeAllocator(const kclLargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        // A vector builds its elements itself: zeroing them first would be a wasted pass.
        return static_cast<T*>(kclLargeAllocate(count * sizeof(T), kclZeroing::AsItComes));
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        kclLargeRelease(memory, count * sizeof(T));
    }

    template <class U>
    friend bool operator==(const kclLargeAllocator&, const kclLargeAllocator<U>&) noexcept {
        return true;
    }
};

// A fixed count of T in memory of kclLargeAllocate, made zeroed: for trivially copyable
// types whose zero bytes are their initial value. It saves a table that is replaced whole
// the second pass over its bytes that a vector's value-initialisation makes.
template <class T>
class kclZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  public:
    kclZeroedArray() = default;
    explicit kclZeroedArray(std::size_t count) : items_(allocate(count)), count_(count) {}
    kclZeroedArray(kclZeroedArray&& other) noexcept
        : items_(std::exchange(other.items_, nullptr)), count_(std::exchange(other.count_, 0)) {}
    kclZeroedArray& operator=(kclZeroedArray&& other) noexcept {
        kclZeroedArray gone(std::move(*this));
        items_ = std::exchange(other.items_, nullptr);
        count_ = std::exchange(other.count_, 0);
        return *this;
    }
    ~kclZeroedArray() { kclLargeAllocator<T>().deallocate(items_, count_); }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T& operator[](std::size_t at) { return items_[at]; }
    const T& operator[](std::size_t at) const { return items_[at]; }
    T* begin() { return items_; }
    T* end() { return items_ + count_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + count_; }

  private:
    static T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(kclLargeAllocate(count * sizeof(T)));
    }

    T* items_ = nullptr;
    std::size_t count_ = 0;
};
