#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/pkd/short_bytes.h"

namespace pkd {

// The hash under which objects are indexed by name. Names are short: eight bytes are
// mixed in at a step, and the last one to eight in one more, packed into a word, which
// costs less than the lookup it serves.
inline std::size_t hashName(std::string_view name) {
    constexpr std::uint64_t kMultiplier = 0xBF58476D1CE4E5B9u;
    std::uint64_t hash = 0x9E3779B97F4A7C15u ^ name.size();
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 31;
    };
    const char* at = name.data();
    std::size_t left = name.size();
    for (; left > 8; at += 8, left -= 8) mix(load<std::uint64_t>(at));
    if (left > 0) mix(packShort(at, left));
    return hash;
}

// The objects of one sequence by name: open addressing over their positions in the
// sequence, which the caller's `matches(position)` compares with the name sought. A
// position outlives a move of its object, and a slot is eight bytes, so that a design of
// a million objects is indexed without a node per name. Serves the objects of a kind,
// the pins of a part or instance, and the property names.
class ObjectNameIndex {
  public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    // The position recorded under `hash` that `matches`, or kNone.
    template <class Matches>
    std::uint32_t find(std::size_t hash, Matches matches) const {
        if (used_ == 0) return kNone;
        return positionAt(locate(static_cast<std::uint32_t>(hash), matches));
    }
    // Records `position` under `hash` unless a recorded position matches; answers that
    // one, or `position` when it was recorded. `position` itself is never matched.
    template <class Matches>
    std::uint32_t add(std::size_t hash, std::uint32_t position, Matches matches) {
        if ((used_ + 1) * 8 > slots_.size() * 7) grow();
        const auto shortHash = static_cast<std::uint32_t>(hash);
        Slot& slot = slots_[locate(shortHash, matches)];
        if (slot.position != 0) return slot.position - 1;
        slot = Slot{shortHash, position + 1};
        ++used_;
        return position;
    }

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = 0;  // one more than the position; 0: the slot is free
    };

    // The slot of the position that matches, or the free slot where it would go.
    template <class Matches>
    std::size_t locate(std::uint32_t hash, Matches& matches) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.position == 0 || (slot.hash == hash && matches(slot.position - 1))) return at;
        }
    }
    // A free slot answers kNone.
    std::uint32_t positionAt(std::size_t slot) const { return slots_[slot].position - 1; }
    void grow();

    std::vector<Slot> slots_;  // a power of two in size, or empty
    std::size_t used_ = 0;
};

}  // namespace pkd
