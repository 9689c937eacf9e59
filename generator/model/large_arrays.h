#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace varnock {

// Asks the system to back [data, data + bytes) with large pages where it can. The first touch of
// each ordinary 4 KB page costs a trap into the system; the arrays of a large bitmap or a store
// of millions of entries take tens of thousands of them, which on some machines costs more than
// all of the work done on the arrays afterwards. Without large pages this does nothing.
void adviseLargePages(void* data, std::size_t bytes);

// v.assign(n, value) for the large arrays: new memory, when the vector needs it, is advised for
// large pages before it is first written. Strong guarantee as assign: on std::bad_alloc the
// vector is as it was.
template <class T>
void assignLarge(std::vector<T>& v, std::size_t n, const T& value) {
    if (v.capacity() < n) {
        std::vector<T> fresh;
        fresh.reserve(n);
        adviseLargePages(fresh.data(), n * sizeof(T));
        fresh.assign(n, value);
        v.swap(fresh);
        return;
    }
    v.assign(n, value);
}

// Memory for ZeroPageAllocator: n bytes of zeros. Large blocks come straight from the system as
// pages that take no memory until they are first written (advised for large pages); small ones
// from calloc. Throws std::bad_alloc when the system has none.
void* allocateZeroPages(std::size_t bytes);
void freeZeroPages(void* p, std::size_t bytes);

namespace detail {
// Set while zeroedArray() sizes a fresh array: its elements are already zero in memory.
inline thread_local bool freshZeroPages = false;
} // namespace detail

// An allocator for arrays of plain values that start as zeros and of which a run may never be
// used: the store is made to the MEMORY setting, which is often far more than a read-in fills.
// With this allocator an array made by zeroedArray() costs memory only for the pages written;
// every other use behaves as std::allocator does.
template <class T>
struct ZeroPageAllocator {
    static_assert(std::is_trivially_copyable_v<T>, "zero bytes must be a valid value of T");
    using value_type = T;

    ZeroPageAllocator() = default;
    template <class U>
    ZeroPageAllocator(const ZeroPageAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(allocateZeroPages(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) { freeZeroPages(p, n * sizeof(T)); }

    // Value-initialising an element of a fresh array would write every page of it; the memory
    // already holds the zeros.
    template <class U>
    void construct(U* p) {
        if (!detail::freshZeroPages)
            ::new (static_cast<void*>(p)) U();
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const ZeroPageAllocator<U>&) const { return true; }
};

template <class T>
using LargeArray = std::vector<T, ZeroPageAllocator<T>>;

// n zeros in fresh memory, whatever v held before (its memory is given back). Strong guarantee:
// on std::bad_alloc v is as it was.
template <class T>
void zeroedArray(LargeArray<T>& v, std::size_t n) {
    // A type with a default of its own (a member initialiser) would not start as zeros.
    static_assert(std::is_trivially_default_constructible_v<T>, "T must start as zero bytes");
    LargeArray<T> fresh;
    fresh.reserve(n);
    detail::freshZeroPages = true;
    fresh.resize(n); // cannot throw: the memory is there and nothing is written
    detail::freshZeroPages = false;
    v.swap(fresh);
}

} // namespace varnock
