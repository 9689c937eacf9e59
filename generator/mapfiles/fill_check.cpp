/*
 * Walks the entries once, counting non-empty slots over each run of adjacent entries with equal
 * grp13 and judging the run at its last entry, so equal grp13 values that are not adjacent count
 * as separate groups.
 */
#include "generator/mapfiles/fill_check.h"

#include "generator/model/map_point_store.h"

#include <algorithm>

namespace varnock {

std::vector<FillCheckMark> fillCheckMarks(const MapPointStore& store) {
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    const int last = std::clamp(store.lastIndex, 0, store.capacity());
    std::vector<FillCheckMark> marks;
    int placed = 0;
    for (int i = std::clamp(store.readInCount, 0, last); i <= last; ++i) {
        if (store.x13[at(i)] != 0)
            ++placed;
        // Testing i == last first keeps grp13 from being read past N.
        const bool groupEnds = i == last || store.grp13[at(i + 1)] != store.grp13[at(i)];
        if (!groupEnds)
            continue;
        if (placed > 2)
            marks.push_back({store.px[at(i)] + 0.5, store.py[at(i)] + 0.5});
        placed = 0;
    }
    return marks;
}

} // namespace varnock
