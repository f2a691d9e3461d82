#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kcl/kcl_large_memory.h"
#include "platform/kcl/kcl_object.h"

class kclList;

// A walk over a kclList from its first element to its last. Made by kclList::iterator;
// the caller owns it (kclIterPtr releases it at the end of a scope) and releases it
// before the list goes. Removing from the list the element the walk stands on ends the
// validity of the walk; removing any other element does not.
class kclIter {
  public:
    ~kclIter();
    kclIter(const kclIter&) = delete;
    kclIter& operator=(const kclIter&) = delete;

    bool atEnd() const;
    // The element the walk stands on; only while !atEnd().
    kclObject* current() const;
    // Steps to the next element; only while !atEnd().
    void next();

  private:
    friend class kclList;
    explicit kclIter(const kclList& list);
    void skipRemoved();

    const kclList& list_;
    std::size_t slot_ = 0;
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
// object may be listed more than once.
//
// The references stand in one array, so that a walk reads them in order from contiguous
// memory. A removed element leaves an empty place, which walks step over; the places
// are closed up once they outnumber the elements and no kclIter walks the list.
// Appending and counting take constant time. A removal looks for its element from the
// front; a list that has many elements removed is indexed once, after which removals
// take constant time on average.
class kclList {
  public:
    // Walks the elements first to last (range-for). Valid until the next change of the
    // list.
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = kclObject*;
        using difference_type = std::ptrdiff_t;
        using pointer = kclObject* const*;
        using reference = kclObject* const&;

        const_iterator() = default;
        reference operator*() const { return *slot_; }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        const_iterator& operator++() {
            ++slot_;
            skipRemoved();
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

      private:
        friend class kclList;
        const_iterator(kclObject* const* slot, kclObject* const* end) : slot_(slot), end_(end) {
            skipRemoved();
        }
        void skipRemoved() {
            while (slot_ != end_ && *slot_ == nullptr) ++slot_;
        }
        kclObject* const* slot_ = nullptr;
        kclObject* const* end_ = nullptr;
    };

    kclList() = default;
    kclList(const kclList&) = delete;
    kclList& operator=(const kclList&) = delete;
    // Unlinks every element (removeAll); the elements live on.
    ~kclList();

    // Adds `object` after the last element. A null object is ignored. Inline: the
    // importers append every entry they make.
    void append(kclObject* object) {
        if (object == nullptr) return;
        if (indexed_) notePosition(object, slots_.size());
        slots_.push_back(object);
        ++count_;
        ++changes_;
    }
    // Unlinks the first occurrence of `object`; answers false when it is not listed.
    bool remove(const kclObject* object);
    // Links `object` in so that it stands at `position` (0 first; count() or more: last).
    // A null object is ignored. Takes time in proportion to the list's length; walks of
    // the list (kclIter) must not be under way.
    void insertAt(std::size_t position, kclObject* object);
    // Where the first occurrence of `object` stands (0 first), or npos when it is not
    // listed. Takes time in proportion to that place.
    std::size_t indexOf(const kclObject* object) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Unlinks every element without destroying any.
    void removeAll();
    // Unlinks the elements after the first `count` (all are kept when there are no more),
    // without destroying any. Takes time in proportion to the places dropped. A walk
    // (kclIter) under way ends after the elements kept.
    void truncate(std::size_t count);
    std::size_t count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    // Grows with every append and removal (truncate too), so that a holder of data derived from the
    // list can tell that it changed since.
    std::uint64_t changeCount() const { return changes_; }
    // A new walk from the first element; the caller owns it (hold it in a kclIterPtr).
    kclIter* iterator() const;

    const_iterator begin() const {
        return const_iterator(slots_.data(), slots_.data() + slots_.size());
    }
    const_iterator end() const {
        return const_iterator(slots_.data() + slots_.size(), slots_.data() + slots_.size());
    }

  private:
    friend class kclIter;

    // The place of the first occurrence of `object`, or npos.
    std::size_t find(const kclObject* object);
    void buildIndex();
    // Records in the index that `object` stands at `slot`.
    void notePosition(const kclObject* object, std::size_t slot);
    void closeUpIfSparse();

    // null: the place of a removed element. Large lists are walked often, so their
    // places stand in large pages.
    std::vector<kclObject*, kclLargeAllocator<kclObject*>> slots_;
    std::size_t count_ = 0;
    std::uint64_t changes_ = 0;
    mutable std::size_t walks_ = 0;  // kclIters alive on this list
    // Where each listed object stands, occurrences ascending. Made once the list has had
    // enough removals that looking from the front would cost more.
    std::unordered_map<const kclObject*, std::vector<std::size_t>> positions_;
    bool indexed_ = false;
    std::size_t unindexedRemovals_ = 0;
};
