#include "platform/pkd/text_arena.h"

#include <cstring>

namespace pkd {

Text TextArena::store(std::string_view text) {
    // The size before the text, the zero after it; texts are at most a line long.
    const auto size = static_cast<std::uint32_t>(text.size());
    const std::size_t bytes = sizeof size + text.size() + 1;
    char* at = nullptr;
    if (bytes > kBlockBytes / 4) {
        // A long text gets a block of its own, so that the rest of the current block is
        // not given up for it.
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
        at = blocks_.back().get();
    } else {
        if (bytes > left_) {
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
            free_ = blocks_.back().get();
            left_ = kBlockBytes;
        }
        at = free_;
        free_ += bytes;
        left_ -= bytes;
    }
    std::memcpy(at, &size, sizeof size);
    at += sizeof size;
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\0';
    return Text{at};
}

}  // namespace pkd
