#pragma once

#include <vector>

namespace varnock {

class MapPointStore;

// A line or polygon of the map point store as the object pass walks it: its entries from `start`
// up to, not including, `end` (the first point of the next run), the separators after its
// points included.
struct StoreRun {
    int start = 0;
    int end = 0;
    int colour = 0;  // the colour index its separator carries
    int polygon = 0; // the number read-in gave it
    bool operator==(const StoreRun&) const = default;
};

// The runs of the store's lines and polygons in store order, the first beginning at entry 7 (the
// entries before it are the placeholder and its slots). Fill points above the read-in count are
// no line and are left out.
std::vector<StoreRun> storeRuns(const MapPointStore& store);

} // namespace varnock
