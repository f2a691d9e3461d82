/*
 * Stores a short name inside the object and a longer one in an array it owns, with the last of the
 * 16 bytes telling which. Text taken in goes through assignFresh, which never frees, so assignment
 * frees the old array itself. Moves copy the raw bytes and then empty the source.
 */
#include "model/entry_name.h"

#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

void EntryName::setInlineSize(std::size_t size) noexcept {
    bytes_[size] = '\0';
    // For size 3 the tag is 12, and size() gets back 15 - 12 = 3. At size 15 both writes put zero
    // in the same byte.
    bytes_[15] = static_cast<char>(kInlineCapacity - size);
}

void EntryName::assignFresh(std::string_view text) {
    if (text.size() <= kInlineCapacity) {
        // An empty view may have no bytes at all to point to.
        if (!text.empty()) std::memmove(bytes_, text.data(), text.size());
        setInlineSize(text.size());
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a name longer than 4 GB");
    }
    // The allocation comes before any write to bytes_, so if it throws, an assignment leaves the
    // old name intact.
    char* data = new char[text.size() + 1];
    std::memcpy(data, text.data(), text.size());
    data[text.size()] = '\0';
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_, &data, sizeof data);
    std::memcpy(bytes_ + sizeof data, &size, sizeof size);
    bytes_[15] = static_cast<char>(kLong);
}

void EntryName::release() noexcept {
    if (isLong()) delete[] longData();
}

EntryName::EntryName(EntryName&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    // The source must forget the pointer without releasing it, or both destructors would delete
    // the same array.
    other.setInlineSize(0);
}

EntryName& EntryName::operator=(const EntryName& other) { return *this = other.view(); }

EntryName& EntryName::operator=(EntryName&& other) noexcept {
    if (this != &other) {
        release();
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.setInlineSize(0);
    }
    return *this;
}

EntryName& EntryName::operator=(std::string_view text) {
    // `text` may be a part of this name: the old memory goes only once it is copied.
    const char* old = isLong() ? longData() : nullptr;
    assignFresh(text);
    delete[] old;
    return *this;
}

std::ostream& operator<<(std::ostream& out, const EntryName& name) { return out << name.view(); }
