/*
 * Finds a property by its name and value in an open-addressing hash table. A key carries its hash
 * and, for a short pair, the texts themselves as words; find and add both use locate, which walks
 * from the hashed slot to a match or a free slot. add makes room first, so the walk always meets a
 * free slot and ends.
 */
#include "platform/pkd/property_index.h"

#include "platform/pkd/packaged_design.h"
#include "platform/pkd/short_bytes.h"

namespace pkd {
namespace {

// Reads `text`, at most kPackedBytes long, into two words that with its size tell it
// apart from any other text.
void readWords(std::string_view text, std::uint64_t (&words)[2]) {
    const char* at = text.data();
    const std::size_t size = text.size();
    // For 11 bytes the words cover bytes 0 to 7 and 3 to 10. Up to 8 bytes fit one word, and the
    // second keeps its initial zero.
    if (size > 8) {
        words[0] = load<std::uint64_t>(at);
        words[1] = load<std::uint64_t>(at + size - 8);
    } else {
        words[0] = packShort(at, size);
    }
}

}  // namespace

PropertyKey::PropertyKey(std::string_view propertyName, std::string_view propertyValue)
    : name(propertyName), value(propertyValue) {
    if (name.size() > kPackedBytes || value.size() > kPackedBytes) {
        // Multiplying one side keeps a pair with equal name and value from cancelling to zero, and
        // tells a swapped pair apart.
        hash = hashName(name) ^ (hashName(value) * 0x9E3779B97F4A7C15u);
        nameWords[0] = hash;
        return;
    }
    readWords(name, nameWords);
    readWords(value, valueWords);
    // Sizes 5 and 16 give 5 * 256 + 16 = 1296; the largest result, 4112, cannot equal kLongPair.
    sizes = name.size() << 8 | value.size();
    // The words are multiplied side by side rather than one after another, then folded.
    std::uint64_t mixed = nameWords[0] * 0x9E3779B97F4A7C15u ^ nameWords[1] * 0xC2B2AE3D27D4EB4Fu ^
                          valueWords[0] * 0x165667B19E3779F9u ^
                          valueWords[1] * 0xD6E8FEB86659FD93u ^ sizes * 0xFF51AFD7ED558CCDu;
    // The slot is chosen by the low bits, so the high bits are folded down into them.
    mixed ^= mixed >> 32;
    mixed *= 0xBF58476D1CE4E5B9u;
    hash = mixed ^ (mixed >> 29);
}

const Property* PropertyIndex::find(const PropertyKey& key) const {
    // An empty table has no slots, and locate would index into nothing.
    if (used_ == 0) return nullptr;
    return slots_[locate(key)].property;
}

void PropertyIndex::add(const PropertyKey& key, const Property* property) {
    // Keeps the table at most three quarters full: 64 slots take 48 properties, and the 49th
    // doubles them.
    if ((used_ + 1) * 4 > slots_.size() * 3) grow();
    Slot& slot = slots_[locate(key)];
    slot = Slot{{key.nameWords[0], key.nameWords[1]},
                {key.valueWords[0], key.valueWords[1]},
                key.sizes,
                property};
    ++used_;
}

std::size_t PropertyIndex::locate(const PropertyKey& key) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = key.hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.property == nullptr) return at;
        if (!slot.holds(key)) continue;
        // For a long pair, equal words mean only equal hashes, so the texts decide.
        if (key.packed() || (slot.property->name == key.name && slot.property->value == key.value))
            return at;
    }
}

void PropertyIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    used_ = 0;
    // Positions depend on the table size, so every property is placed anew.
    for (const Slot& slot : old) {
        if (slot.property == nullptr) continue;
        add(PropertyKey(slot.property->name.view(), slot.property->value.view()), slot.property);
    }
}

}  // namespace pkd
