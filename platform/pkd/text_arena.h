#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace pkd {

// A text kept by a design: zero-terminated, at a fixed address while the design lives.
struct Text {
    const char* data = "";

    std::string_view view() const { return data; }
    bool empty() const { return *data == '\0'; }
    // Compares byte by byte without reading past the stored text's terminator, so that
    // `other` may be of any length and hold any bytes.
    friend bool operator==(Text text, std::string_view other) {
        const char* at = text.data;
        for (const char c : other) {
            if (*at != c || c == '\0') return false;
            ++at;
        }
        return *at == '\0';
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
