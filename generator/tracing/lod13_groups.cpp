/*
 * Prepares the point store for LOD13 tracing. computeAllCells fills each entry's cells.
 * numberGroups splits the store into runs that share a LOD13 cell and derives the global cell
 * coordinates px, py. rotatePolygons turns each closed mask polygon to begin at a group boundary
 * and then numbers the groups again. leftOpen keeps rotation away from outlines whose two ends lie
 * in cells that do not touch.
 */
#include "generator/tracing/lod13_groups.h"

#include <algorithm>
#include <cstdlib>

namespace varnock {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// last is inclusive, hence the + 1 on the end iterator.
template <typename Array> void rotateRange(Array& v, int first, int middle, int last) {
    std::rotate(v.begin() + first, v.begin() + middle, v.begin() + last + 1);
}

} // namespace

void computeAllCells(MapPointStore& store) {
    const int last = std::min(store.lastIndex, store.capacity());
    for (int i = 0; i <= last; ++i)
        store.computeCells(i);
}

void numberGroups(MapPointStore& store) {
    const int last = std::min(store.lastIndex + 1, store.capacity());
    store.grp13[0] = 0;
    for (int i = 1; i <= last; ++i) {
        // Only n13x and n13y are compared with the previous entry.
        const bool same = store.n13x[at(i)] == store.n13x[at(i - 1)] && store.n13y[at(i)] == store.n13y[at(i - 1)];
        store.grp13[at(i)] = store.grp13[at(i - 1)] + (same ? 0 : 1);
    }
    for (int i = 0; i <= std::min(store.lastIndex, store.capacity()); ++i) {
        if (store.isSeparator(i))
            continue;
        // With 32 LOD13 cells per n8 cell, n8x 3 and n13x 5 give px 101.
        store.px[at(i)] = static_cast<std::int16_t>(store.n8x[at(i)] * 32 + store.n13x[at(i)]);
        store.py[at(i)] = static_cast<std::int16_t>(store.n8y[at(i)] * 32 + store.n13y[at(i)]);
    }
}

bool leftOpen(const MapPointStore& store, int trace, int first, int last) {
    // Cells sharing an edge or a corner differ by at most 1 in each coordinate, so px 100 against
    // 102 counts as apart. binary_search needs openOutlines sorted ascending.
    const bool apart = std::abs(store.px[at(first)] - store.px[at(last)]) > 1 ||
                       std::abs(store.py[at(first)] - store.py[at(last)]) > 1;
    return apart && std::binary_search(store.openOutlines.begin(), store.openOutlines.end(), trace);
}

void rotatePolygons(MapPointStore& store, const KindContext& kinds) {
    const int n = std::min(store.lastIndex, store.capacity());
    int first = 1;
    int trace = 0;
    while (first <= n) {
        if (store.isSeparator(first)) {
            ++first;
            continue;
        }
        int separator = first;
        while (separator <= n && !store.isSeparator(separator))
            ++separator;
        const int last = separator - 1;
        // Lines and areas count as well, so the number follows the same store order that leftOpen
        // expects.
        ++trace;
        if (!kinds.isLineOrArea(store, first) && !leftOpen(store, trace, first, last)) {
            int trailing = last;
            // Steps back over the entries of the last entry's group. If it reaches first, the
            // polygon is one group and nothing moves.
            while (trailing > first && store.grp13[at(trailing - 1)] == store.grp13[at(last)])
                --trailing;
            if (trailing > first) {
                rotateRange(store.n8x, first, trailing, last);
                rotateRange(store.n8y, first, trailing, last);
                rotateRange(store.n13x, first, trailing, last);
                rotateRange(store.n13y, first, trailing, last);
                rotateRange(store.x13, first, trailing, last);
                rotateRange(store.y13, first, trailing, last);
                rotateRange(store.grp13, first, trailing, last);
                rotateRange(store.px, first, trailing, last);
                rotateRange(store.py, first, trailing, last);
                // The cell fields and type move together, so entries stay whole. Groups A A B C A
                // become A A A B C, and numberGroups then joins the two A runs into one group.
                rotateRange(store.type, first, trailing, last);
            }
        }
        first = separator + 1;
    }
    numberGroups(store);
}

} // namespace varnock
