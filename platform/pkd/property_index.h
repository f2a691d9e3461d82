#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pkd {

struct Property;

// A name and value as the property index looks them up. Each of a short pair (most
// are) is read into two words, from overlapping loads that together cover its bytes,
// so that equal words and sizes mean an equal pair; a longer pair is compared with the
// property itself.
struct PropertyKey {
    static constexpr std::size_t kPackedBytes = 16;
    static constexpr std::uint64_t kLongPair = ~std::uint64_t{0};

    PropertyKey(std::string_view propertyName, std::string_view propertyValue);

    bool packed() const { return sizes != kLongPair; }

    std::string_view name;
    std::string_view value;
    // Of a long pair: its hash, then zeros.
    std::uint64_t nameWords[2] = {};
    std::uint64_t valueWords[2] = {};
    // The name's size and the value's, or kLongPair.
    std::uint64_t sizes = kLongPair;
    std::uint64_t hash = 0;
};

// The properties of a design by name and value. A million PROPERTY records meet a few
// thousand properties again and again while the read streams megabytes past the cache:
// a slot holds a short pair's key itself, so that a lookup reads the one slot instead of
// the slot, the property and its two texts, each a likely cache miss.
class PropertyIndex {
  public:
    // The property recorded under `key`, or null.
    const Property* find(const PropertyKey& key) const;
    // Records `property` under `key`, which no recorded property has.
    void add(const PropertyKey& key, const Property* property);

  private:
    // A pair's key without its hash, which is computed again when the index grows.
    struct Slot {
        std::uint64_t nameWords[2] = {};
        std::uint64_t valueWords[2] = {};
        std::uint64_t sizes = 0;
        const Property* property = nullptr;  // null: the slot is free

        bool holds(const PropertyKey& key) const {
            return sizes == key.sizes && nameWords[0] == key.nameWords[0] &&
                   nameWords[1] == key.nameWords[1] && valueWords[0] == key.valueWords[0] &&
                   valueWords[1] == key.valueWords[1];
        }
    };

    // The slot of the property recorded under `key`, or the free slot where it would go.
    std::size_t locate(const PropertyKey& key) const;
    void grow();

    std::vector<Slot> slots_;  // linear probing; a power of two in size, or empty
    std::size_t used_ = 0;
};

}  // namespace pkd
