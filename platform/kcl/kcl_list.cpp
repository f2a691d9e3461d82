#include "platform/kcl/kcl_list.h"

#include <algorithm>

namespace {
// Removals looked up from the front before the list is indexed: a user deleting rows one
// by one never pays for the index, a caller removing many elements soon does.
constexpr std::size_t kRemovalsBeforeIndex = 16;
// Below this many empty places a list is never closed up.
constexpr std::size_t kFewRemovedPlaces = 64;
}  // namespace

kclIter::kclIter(const kclList& list) : list_(list) {
    ++list_.walks_;
    skipRemoved();
}

kclIter::~kclIter() { --list_.walks_; }

bool kclIter::atEnd() const { return slot_ >= list_.slots_.size(); }

kclObject* kclIter::current() const { return list_.slots_[slot_]; }

void kclIter::next() {
    ++slot_;
    skipRemoved();
}

void kclIter::skipRemoved() {
    while (slot_ < list_.slots_.size() && list_.slots_[slot_] == nullptr) ++slot_;
}

kclList::~kclList() { removeAll(); }

void kclList::notePosition(const kclObject* object, std::size_t slot) {
    positions_[object].push_back(slot);
}

void kclList::buildIndex() {
    positions_.clear();
    positions_.reserve(count_);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot] != nullptr) positions_[slots_[slot]].push_back(slot);
    }
    indexed_ = true;
}

std::size_t kclList::find(const kclObject* object) {
    if (!indexed_ && ++unindexedRemovals_ > kRemovalsBeforeIndex) buildIndex();
    if (!indexed_) {
        const auto found = std::find(slots_.begin(), slots_.end(), object);
        return found == slots_.end() ? npos : static_cast<std::size_t>(found - slots_.begin());
    }
    auto found = positions_.find(object);
    if (found == positions_.end()) return npos;
    std::vector<std::size_t>& occurrences = found->second;
    const std::size_t slot = occurrences.front();
    occurrences.erase(occurrences.begin());
    if (occurrences.empty()) positions_.erase(found);
    return slot;
}

bool kclList::remove(const kclObject* object) {
    if (object == nullptr) return false;
    const std::size_t slot = find(object);
    if (slot == npos) return false;
    slots_[slot] = nullptr;
    --count_;
    ++changes_;
    closeUpIfSparse();
    return true;
}

std::size_t kclList::indexOf(const kclObject* object) const {
    std::size_t position = 0;
    for (const kclObject* element : *this) {
        if (element == object) return position;
        ++position;
    }
    return npos;
}

void kclList::insertAt(std::size_t position, kclObject* object) {
    if (object == nullptr) return;
    if (position >= count_) {
        append(object);
        return;
    }
    // The place of the element now at `position`: the new one goes before it.
    std::size_t slot = 0;
    for (std::size_t passed = 0;; ++slot) {
        if (slots_[slot] != nullptr && passed++ == position) break;
    }
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(slot), object);
    ++count_;
    ++changes_;
    // Every later place moved by one; the index is made again when removals need it.
    positions_.clear();
    indexed_ = false;
    unindexedRemovals_ = 0;
}

void kclList::closeUpIfSparse() {
    const std::size_t removed = slots_.size() - count_;
    if (walks_ != 0 || removed < kFewRemovedPlaces || removed < count_) return;
    std::erase(slots_, nullptr);
    if (indexed_) buildIndex();
}

void kclList::removeAll() {
    slots_.clear();
    count_ = 0;
    positions_.clear();
    indexed_ = false;
    unindexedRemovals_ = 0;
    ++changes_;
}

void kclList::truncate(std::size_t count) {
    if (count >= count_) return;
    // From the back, over the places of removed elements too, until `count` are left.
    while (count_ > count) {
        const kclObject* last = slots_.back();
        slots_.pop_back();
        if (last == nullptr) continue;
        --count_;
        if (!indexed_) continue;
        // Its last occurrence, since no occurrence stands later.
        auto found = positions_.find(last);
        found->second.pop_back();
        if (found->second.empty()) positions_.erase(found);
    }
    ++changes_;
}

kclIter* kclList::iterator() const { return new kclIter(*this); }
