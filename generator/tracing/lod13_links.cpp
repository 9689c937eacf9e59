#include "generator/tracing/lod13_links.h"

#include "generator/tracing/piece_table.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace varnock {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

double tagOf(const MapPointStore& store, int i) {
    const auto& t = store.tag[at(i)];
    return t ? *t : 0;
}

} // namespace

bool isChainHead(const MapPointStore& store, int i) {
    return tagOf(store, i) == 1 || (store.holds(i + 2) && tagOf(store, i + 2) == 2);
}

void linkChains(MapPointStore& store, const KindContext& kinds) {
    std::fill(store.tag.begin(), store.tag.end(), 1.0);
    const int n = store.lastIndex;

    // Group starts by cell, each cell's in store order: a hash of the search forward through
    // the whole store that each chain head would otherwise make.
    struct Start {
        std::uint32_t cell;
        int index;
    };
    std::vector<Start> starts;
    for (int i = 7; i <= n; ++i) {
        // The links go into the group's first three entries. A traced store always has them; a
        // loaded map may end a group at the last index, and such a group is linked to nothing.
        if (store.grp13[at(i)] == store.grp13[at(i - 1)] || store.isSeparator(i) || !store.holds(i + 2))
            continue;
        const auto cell = (static_cast<std::uint32_t>(static_cast<std::uint16_t>(store.px[at(i)])) << 16) |
                          static_cast<std::uint16_t>(store.py[at(i)]);
        starts.push_back({cell, i});
    }
    std::stable_sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.cell < b.cell; });

    for (std::size_t b = 0; b < starts.size();) {
        std::size_t e = b;
        while (e < starts.size() && starts[e].cell == starts[b].cell)
            ++e;
        std::size_t h = b;
        while (h < e && kinds.isLineOrArea(store, starts[h].index))
            ++h;
        if (h + 1 < e) {
            store.tag[at(starts[h].index + 2)] = 2.0;
            for (std::size_t m = h; m + 1 < e; ++m) {
                const int current = starts[m].index;
                const int next = starts[m + 1].index;
                store.tag[at(current)] = static_cast<double>(next);
                store.tag[at(current + 1)] = static_cast<double>(groupEnd(store, next));
                store.tag[at(next + 2)] = 3.0;
            }
            store.tag[at(starts[e - 1].index)] = 5.0;
        }
        b = e;
    }
}

} // namespace varnock
