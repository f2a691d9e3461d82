#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The name texts that a packaged import has merged already, by address. The packaged
// library hands out a property name as a text of its own that stays put while its view
// lives, and gives many properties of one name the same text; such a text met again
// needs no second look at the exclusion and reserved tables or at the owner's entries.
// A name met under another address is merely looked at again.
class SeenNameTexts {
  public:
    // Records `text`; false when it was recorded already.
    bool insert(const char* text) {
        if ((used_ + 1) * 2 > slots_.size()) grow();
        std::size_t at = slotOf(text);
        while (slots_[at] != nullptr) {
            if (slots_[at] == text) return false;
            at = (at + 1) & (slots_.size() - 1);
        }
        slots_[at] = text;
        ++used_;
        return true;
    }

  private:
    std::size_t slotOf(const char* text) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(text) * 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>(bits >> 32) & (slots_.size() - 1);
    }
    void grow() {
        std::vector<const char*> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, nullptr);
        used_ = 0;
        for (const char* text : old) {
            if (text != nullptr) insert(text);
        }
    }

    std::vector<const char*> slots_;  // linear probing; null: free; a power of two in size
    std::size_t used_ = 0;
};
