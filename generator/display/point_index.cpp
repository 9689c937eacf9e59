#include "generator/display/point_index.h"

#include "generator/model/map_point_store.h"

#include <algorithm>

namespace varnock {

int stepPointIndex(const MapPointStore& store, int from, int delta) {
    const int last = std::clamp(store.lastIndex, 0, store.capacity());
    auto wrap = [last](int i) { return i > last ? 0 : (i < 0 ? last : i); };
    int i = wrap(from + delta);
    const int direction = delta < 0 ? -1 : 1;
    // A store of empty slots only would pass over forever; one lap is enough to know.
    for (int tries = 0; tries <= last && store.x13[std::size_t(i)] == 0; ++tries)
        i = wrap(i + direction);
    return i;
}

} // namespace varnock
