#include "platform/kcl/kcl_list.h"

bool kclIter::atEnd() const { return position_ == end_; }

kclObject* kclIter::current() const { return *position_; }

void kclIter::next() { ++position_; }

kclList::~kclList() { removeAll(); }

void kclList::append(kclObject* object) {
    if (object == nullptr) return;
    elements_.push_back(object);
    if (indexed_) positions_[object].push_back(std::prev(elements_.end()));
}

void kclList::buildIndex() {
    positions_.reserve(elements_.size());
    for (auto position = elements_.begin(); position != elements_.end(); ++position) {
        positions_[*position].push_back(position);
    }
    indexed_ = true;
}

bool kclList::remove(const kclObject* object) {
    if (!indexed_) buildIndex();
    auto found = positions_.find(object);
    if (found == positions_.end()) return false;
    std::vector<std::list<kclObject*>::iterator>& occurrences = found->second;
    elements_.erase(occurrences.front());
    occurrences.erase(occurrences.begin());
    if (occurrences.empty()) positions_.erase(found);
    return true;
}

void kclList::insertAt(std::size_t position, kclObject* object) {
    if (object == nullptr) return;
    if (position >= elements_.size()) {
        append(object);
        return;
    }
    const auto inserted =
        elements_.insert(std::next(elements_.begin(), static_cast<long>(position)), object);
    if (!indexed_) return;
    auto& occurrences = positions_[object];
    if (occurrences.empty()) {
        occurrences.push_back(inserted);
    } else {
        // The occurrences must stay in list order; an object listed twice is rare enough
        // to index the list again on the next removal.
        positions_.clear();
        indexed_ = false;
    }
}

std::size_t kclList::indexOf(const kclObject* object) const {
    std::size_t position = 0;
    for (const kclObject* element : elements_) {
        if (element == object) return position;
        ++position;
    }
    return npos;
}

void kclList::removeAll() {
    elements_.clear();
    positions_.clear();
    indexed_ = false;
}

kclIter* kclList::iterator() const { return new kclIter(elements_.begin(), elements_.end()); }
