#pragma once

#include <cstddef>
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

// Makes room in v for twice its capacity (at least 1024 elements), in memory advised for large
// pages: for the vectors that grow a push_back at a time to millions of elements.
template <class T>
void growLarge(std::vector<T>& v) {
    const std::size_t n = v.capacity() < 512 ? 1024 : 2 * v.capacity();
    std::vector<T> fresh;
    fresh.reserve(n);
    adviseLargePages(fresh.data(), n * sizeof(T));
    fresh.assign(v.begin(), v.end());
    v.swap(fresh);
}

} // namespace varnock
