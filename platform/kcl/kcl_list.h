#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kcl/kcl_object.h"

class kclList;

// A walk over a kclList from its first element to its last. Made by kclList::iterator;
// the caller owns it (kclIterPtr releases it at the end of a scope). Removing from the
// list the element the walk stands on ends the validity of the walk; removing any other
// element does not.
class kclIter {
  public:
    bool atEnd() const;
    // The element the walk stands on; only while !atEnd().
    kclObject* current() const;
    // Steps to the next element; only while !atEnd().
    void next();

  private:
    friend class kclList;
    using Position = std::list<kclObject*>::const_iterator;
    kclIter(Position position, Position end) : position_(position), end_(end) {}
    Position position_;
    Position end_;
};

// Owning holder of a kclIter: releases it when the holder goes out of scope.
class kclIterPtr {
  public:
    explicit kclIterPtr(kclIter* iter) : iter_(iter) {}
    kclIter* operator->() const { return iter_.get(); }
    kclIter& operator*() const { return *iter_; }
    kclIter* get() const { return iter_.get(); }

  private:
    std::unique_ptr<kclIter> iter_;
};

// An ordered list of references to kclObjects. The list never owns, copies or destroys
// its elements: removing an element only unlinks it. Insertion order is kept; the same
// object may be listed more than once. Appending and counting take constant time; the
// first removal by identity indexes the list once, and every removal after it takes
// constant time on average.
class kclList {
  public:
    using const_iterator = std::list<kclObject*>::const_iterator;

    kclList() = default;
    kclList(const kclList&) = delete;
    kclList& operator=(const kclList&) = delete;
    // Unlinks every element (removeAll); the elements live on.
    ~kclList();

    // Adds `object` after the last element. A null object is ignored.
    void append(kclObject* object);
    // Unlinks the first occurrence of `object`; answers false when it is not listed.
    bool remove(const kclObject* object);
    // Links `object` in so that it stands at `position` (0 first; count() or more: last).
    // A null object is ignored. Takes time in proportion to `position`.
    void insertAt(std::size_t position, kclObject* object);
    // Where the first occurrence of `object` stands (0 first), or npos when it is not
    // listed. Takes time in proportion to that place.
    std::size_t indexOf(const kclObject* object) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Unlinks every element without destroying any.
    void removeAll();
    std::size_t count() const { return elements_.size(); }
    bool isEmpty() const { return elements_.empty(); }
    // A new walk from the first element; the caller owns it (hold it in a kclIterPtr).
    kclIter* iterator() const;

    // Range-for support, first to last.
    const_iterator begin() const { return elements_.begin(); }
    const_iterator end() const { return elements_.end(); }

  private:
    void buildIndex();

    std::list<kclObject*> elements_;
    // Where each listed object stands, occurrences in list order, so that removal by
    // identity needs no walk. Made by the first removal: most lists (a table being
    // loaded) never have an element removed and so never pay for it.
    std::unordered_map<const kclObject*, std::vector<std::list<kclObject*>::iterator>> positions_;
    bool indexed_ = false;
};
