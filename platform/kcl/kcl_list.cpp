#include "platform/kcl/kcl_list.h"

bool kclIter::atEnd() const { return position_ == end_; }

kclObject* kclIter::current() const { return *position_; }

void kclIter::next() { ++position_; }

kclList::~kclList() { removeAll(); }

void kclList::append(kclObject* object) {
    if (object == nullptr) return;
    elements_.push_back(object);
    ++changes_;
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
    ++changes_;
    occurrences.erase(occurrences.begin());
    if (occurrences.empty()) positions_.erase(found);
    return true;
}

void kclList::removeAll() {
    elements_.clear();
    positions_.clear();
    ++changes_;
    indexed_ = false;
}

kclIter* kclList::iterator() const { return new kclIter(elements_.begin(), elements_.end()); }
