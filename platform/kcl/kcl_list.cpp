#include "platform/kcl/kcl_list.h"

bool kclIter::atEnd() const { return position_ == end_; }

kclObject* kclIter::current() const { return *position_; }

void kclIter::next() { ++position_; }

kclList::~kclList() { removeAll(); }

void kclList::append(kclObject* object) {
    if (object == nullptr) return;
    elements_.push_back(object);
    positions_[object].push_back(std::prev(elements_.end()));
}

bool kclList::remove(const kclObject* object) {
    auto found = positions_.find(object);
    if (found == positions_.end()) return false;
    std::vector<std::list<kclObject*>::iterator>& occurrences = found->second;
    elements_.erase(occurrences.front());
    occurrences.erase(occurrences.begin());
    if (occurrences.empty()) positions_.erase(found);
    return true;
}

void kclList::removeAll() {
    elements_.clear();
    positions_.clear();
}

kclIter* kclList::iterator() const { return new kclIter(elements_.begin(), elements_.end()); }
