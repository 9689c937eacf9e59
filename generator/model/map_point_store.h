#pragma once

#include <cstddef>

namespace varnock {

// The map point store: parallel arrays indexed 0 to C, C being the memory setting.
class MapPointStore {
public:
    explicit MapPointStore(int capacity = 100000) { reallocate(capacity); }

    int capacity() const { return capacity_; }

    // Gives every array the indexes 0 to c. Discards the contents, even when c is unchanged;
    // callers that must keep the store on an unchanged setting compare first.
    void reallocate(int c) { capacity_ = c; }

private:
    int capacity_ = 0;
};

} // namespace varnock
