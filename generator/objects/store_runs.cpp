/*
 * Splits the store from entry 7 up to the read-in count into runs, each ending where a point
 * follows a separator. A run takes its colour and polygon number from its first separator, falling
 * back to its first entry's type and its place in the list.
 */
#include "generator/objects/store_runs.h"

#include "generator/model/map_point_store.h"

#include <algorithm>

namespace varnock {

namespace {

constexpr int kFirstRun = 7;

} // namespace

std::vector<StoreRun> storeRuns(const MapPointStore& store) {
    std::vector<StoreRun> runs;
    const int last = std::clamp(store.readInCount, 0, store.capacity());
    int s = kFirstRun;
    while (s <= last) {
        int e = s + 1;
        // Example: points 7 to 36 with a separator at 37 and read-in count 37 give one run, 7 to
        // 38.
        while (e <= last && !(!store.isSeparator(e) && store.isSeparator(e - 1)))
            ++e;
        int separator = s;
        while (separator < e && !store.isSeparator(separator))
            ++separator;
        StoreRun run{s, e, store.type[static_cast<std::size_t>(s)], static_cast<int>(runs.size()) + 1};
        if (separator < e) {
            run.colour = store.type[static_cast<std::size_t>(separator)];
            run.polygon = store.n8y[static_cast<std::size_t>(separator)];
        }
        runs.push_back(run);
        s = e;
    }
    return runs;
}

} // namespace varnock
