#include "generator/tracing/lod13_slots.h"

#include "generator/tracing/border_crossing.h"
#include "generator/tracing/lod13_groups.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace varnock {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool groupStart(const MapPointStore& store, int i) { return store.grp13[at(i)] != store.grp13[at(i - 1)]; }

CellSample sample(const MapPointStore& store, int i) {
    return {store.px[at(i)], store.py[at(i)], {store.x13[at(i)], store.y13[at(i)]}};
}

void setPoint(MapPointStore& store, int i, CellPoint p) {
    store.x13[at(i)] = static_cast<std::uint8_t>(p.x);
    store.y13[at(i)] = static_cast<std::uint8_t>(p.y);
}

// A leaves its cell at the exit slot `exitSlot`, B enters its cell at the entry slot `entrySlot`.
void cross(MapPointStore& store, int a, int exitSlot, int b, int entrySlot) {
    const BorderCrossing c = borderCrossing(sample(store, a), sample(store, b));
    setPoint(store, exitSlot, c.exitOfA);
    setPoint(store, entrySlot, c.entryOfB);
}

} // namespace

long long slotsLastIndex(const MapPointStore& store) {
    const int n = store.lastIndex;
    return static_cast<long long>(n) + 6LL * store.grp13[at(n)] + 6;
}

void insertSlots(MapPointStore& store) {
    const int newLast = static_cast<int>(slotsLastIndex(store));
    // Each group moves up by six entries for every group before it, and gets an entry slot
    // before it and five exit slots after it, copies of its first and last entries. The groups
    // are moved from the last, so that no group lands on one not yet moved.
    struct Group {
        int start;
        int end;
        int shift;
    };
    std::vector<Group> groups;
    for (int end = store.lastIndex; end >= 0;) {
        int start = end;
        while (start > 0 && store.grp13[at(start - 1)] == store.grp13[at(end)])
            --start;
        groups.push_back({start, end, 6 * store.grp13[at(end)] + 1});
        end = start - 1;
    }
    // One array at a time, in the same order for each: every array receives the same writes as
    // moving whole entries would give it, and the moves stream through two places of one array
    // instead of through all fourteen at once.
    auto move = [&](auto& array) {
        for (const Group& g : groups) {
            std::copy_backward(array.begin() + g.start, array.begin() + g.end + 1, array.begin() + g.end + 1 + g.shift);
            array[at(g.start + g.shift - 1)] = array[at(g.start + g.shift)];
            for (int k = 1; k <= 5; ++k)
                array[at(g.end + g.shift + k)] = array[at(g.end + g.shift)];
        }
    };
    store.forEachArray(move);
    // The slots hold no position inside the cell yet.
    for (const Group& g : groups) {
        for (const int slot : {g.start + g.shift - 1, g.end + g.shift + 1, g.end + g.shift + 2, g.end + g.shift + 3,
                               g.end + g.shift + 4, g.end + g.shift + 5}) {
            store.x13[at(slot)] = 0;
            store.y13[at(slot)] = 0;
        }
    }
    store.lastIndex = newLast;
}

void addBorderPoints(MapPointStore& store, const KindContext& kinds) {
    const int n = store.lastIndex;
    for (int i = 7; i < n; ++i) {
        if (!groupStart(store, i) || store.isSeparator(i - 6) || store.isSeparator(i + 1))
            continue;
        if (kinds.isLineOrArea(store, i))
            continue;
        cross(store, i - 6, i - 5, i + 1, i);
    }
    // Closing each polygon: its last point lies 6 entries before the entry slot of the separator
    // group that ends it.
    int polygonStart = -1;
    int trace = 0; // number of the trace the separator ends
    for (int i = 7; i <= n; ++i) {
        if (!groupStart(store, i))
            continue;
        if (!store.isSeparator(i)) {
            if (store.isSeparator(i - 1))
                polygonStart = i;
            continue;
        }
        ++trace;
        if (polygonStart < 0 || store.isSeparator(i - 6))
            continue;
        const int a = i - 6;
        const int b = polygonStart + 1;
        // An outline that ended at a fatal break far from its start has no closing edge: a
        // straight join across the map would give border points in cells the two ends do not
        // meet, and the water would follow them.
        const bool open = leftOpen(store, trace, b, a);
        if (!kinds.isLineOrArea(store, polygonStart) && !open &&
            (store.px[at(a)] != store.px[at(b)] || store.py[at(a)] != store.py[at(b)]))
            cross(store, a, a + 1, b, polygonStart);
        polygonStart = -1;
    }
}

} // namespace varnock
