/*
 * Bases hash, equality and order on an object's address, so the three agree until a derived class
 * overrides only some of them. Pool and plain allocations both end in the global operator new.
 */
#include "platform/kcl/kcl_object.h"

#include <cstring>
#include <functional>
#include <new>

void* kclPool::allocate(std::size_t size) { return ::operator new(size); }

void kclPool::release(void* memory) noexcept { ::operator delete(memory); }

kclObject::~kclObject() = default;

std::size_t kclObject::hash() const { return std::hash<const void*>{}(this); }

void kclObject::dump(std::FILE* out) const {
    std::fprintf(out, "%s at %p\n", className(), static_cast<const void*>(this));
}

bool kclObject::isEqual(const kclObject* other) const { return other == this; }

int kclObject::objcmp(const kclObject* other) const {
    // std::less orders unrelated pointers consistently, which the built-in < does not promise.
    std::less<const kclObject*> less;
    if (less(this, other)) return -1;
    if (less(other, this)) return 1;
    return 0;
}

bool kclObject::isA(const char* name) const {
    // className() is virtual, so a class overriding it no longer answers to "kclObject" here.
    return name != nullptr && std::strcmp(name, className()) == 0;
}

const char* kclObject::className() const { return "kclObject"; }

void* kclObject::operator new(std::size_t size) { return ::operator new(size); }

// Every pool of this stand-in draws from the ordinary allocator, so memory from either
// form of new can be released the same way.
void* kclObject::operator new(std::size_t size, kclPool* pool) {
    return pool != nullptr ? pool->allocate(size) : ::operator new(size);
}

void kclObject::operator delete(void* memory) noexcept { ::operator delete(memory); }

// Runs only when a constructor throws after `new (pool)`; a delete expression takes the overload
// above.
void kclObject::operator delete(void* memory, kclPool* pool) noexcept {
    if (pool != nullptr) {
        pool->release(memory);
    } else {
        ::operator delete(memory);
    }
}
