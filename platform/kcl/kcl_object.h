#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/kcl/kcl_pool.h"

// Base class of every object the container library holds. Lists hold pointers to
// kclObjects and never own or copy them.
class kclObject {
  public:
    kclObject() = default;
    kclObject(const kclObject&) = default;
    kclObject& operator=(const kclObject&) = default;
    virtual ~kclObject();

    // Identity-based defaults; derived classes may override them.
    virtual std::size_t hash() const;
    // Writes a one-line description (class name and address) to `out`.
    virtual void dump(std::FILE* out) const;
    virtual bool isEqual(const kclObject* other) const;
    // Orders objects by address: negative, zero or positive.
    virtual int objcmp(const kclObject* other) const;
    // True when `name` is this object's class name.
    virtual bool isA(const char* name) const;
    virtual const char* className() const;

    // Pool-aware allocation: `new (pool) T` takes the memory from `pool`, or from the
    // ordinary allocator when `pool` is null. Plain `new T` uses the ordinary allocator.
    // Either kind is released by plain `delete`.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, kclPool* pool);
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, kclPool* pool) noexcept;
};
