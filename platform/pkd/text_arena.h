#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/pkd/short_bytes.h"

namespace pkd {

// Whether the `size` bytes at `a` and at `b` are equal. Most names are short: up to
// eight bytes are compared packed into a word instead of byte by byte.
inline bool equalBytes(const char* a, const char* b, std::size_t size) {
    if (size > 8) return std::memcmp(a, b, size) == 0;
    return packShort(a, size) == packShort(b, size);
}

// A text kept by a design: zero-terminated, at a fixed address while the design lives,
// and with its size in the four bytes before it, so that a name compares without a
// walk to its end and an object holding it is no bigger than a pointer.
struct Text {
    // The empty text, with its size before it.
    alignas(4) static constexpr char kEmpty[5] = {0, 0, 0, 0, 0};

    const char* data = kEmpty + 4;

    std::uint32_t size() const { return load<std::uint32_t>(data - 4); }
    std::string_view view() const { return {data, size()}; }
    bool empty() const { return size() == 0; }
    friend bool operator==(Text text, std::string_view other) {
        return text.size() == other.size() && equalBytes(text.data, other.data(), other.size());
    }
};

// Holds the texts of a design in a few large blocks instead of one allocation each; a
// stored text never moves and is released with the arena.
class TextArena {
  public:
    // A copy of `text`, zero-terminated.
    Text store(std::string_view text);

  private:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // the unused rest of the last block
    std::size_t left_ = 0;
};

}  // namespace pkd
