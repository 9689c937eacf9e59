/*
 * Jitters and smooths each run of stored points in place, with separators ending the runs; a run
 * takes its line type from the record of its first entry's type. Before the moving average, each
 * entry's tag holds the record's smooth width, narrowed to the entry's distance from the nearest
 * node.
 */
#include "generator/tracing/smoothing.h"

#include "generator/tracing/trace_context.h"

#include <cstdlib>

namespace varnock {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

void displace(MapPointStore& store, int first, int last, int amount, RandomSource& random) {
    for (int i = first + 1; i <= last - 1; ++i) {
        // Each point takes two draws, longitude first; with amount 4 and a draw of 0.75 the shift
        // is 0.000015 · 4 · 0.25 = 0.000015 degrees.
        store.longitude[at(i)] += 0.000015 * amount * (random.next() - 0.5);
        store.latitude[at(i)] += 0.000015 * amount * (random.next() - 0.5);
    }
}

// `tag` holds each entry's window; an empty tag counts as 0.
double window(const MapPointStore& store, int i) {
    return store.tag[at(i)].value_or(0.0);
}

void smooth(MapPointStore& store, int first, int last, int width) {
    for (int i = first; i <= last; ++i)
        store.tag[at(i)] = width;
    // Each node lowers its neighbours' window to their distance from it, so the nearest node wins
    // and the node itself gets 0.
    for (int i = first; i <= last; ++i) {
        if (store.type[at(i)] != kNodeColour)
            continue;
        for (int k = -width; k <= width; ++k) {
            const int j = i + k;
            // Only entries of the store are touched; beyond this run they carry no window anyway.
            if (j < 1 || j > store.lastIndex)
                continue;
            if (std::abs(k) < window(store, j))
                store.tag[at(j)] = std::abs(k);
        }
    }
    // Starting width entries in keeps i - m and i + m inside the run, since m never exceeds width.
    // Averages are written in place: with width 2 and only entry 5 at 8, entry 3 gets 8/4 = 2,
    // then entry 4 gets (0 + 2 + 8 + 0)/4 = 2.5.
    for (int i = first + width; i <= last - width; ++i) {
        const int m = static_cast<int>(window(store, i));
        if (m == 0 || store.type[at(i)] == kNodeColour)
            continue;
        double lon = 0;
        double lat = 0;
        for (int j = i - m; j <= i + m; ++j) {
            if (j == i)
                continue;
            lon += store.longitude[at(j)];
            lat += store.latitude[at(j)];
        }
        store.longitude[at(i)] = lon / (2 * m);
        store.latitude[at(i)] = lat / (2 * m);
    }
}

void treat(MapPointStore& store, int first, int last, const LineTypeTable& table, LineType& current,
           RandomSource& random) {
    if (last - first < 5)
        return;
    parseRow(table, store.type[at(first)], current);
    const int width = current.smooth;
    if (current.random != 0)
        displace(store, first, last, current.random, random);
    // A negative window would average over nothing and move the points to 0, 0.
    if (width > 0 && last - first >= 2 * width && last - first >= 15)
        smooth(store, first, last, width);
}

} // namespace

void smoothAndDisplace(MapPointStore& store, const LineTypeTable& table, LineType& current,
                       RandomSource& random) {
    int first = 1;
    // Only runs closed by a separator are treated.
    for (int i = 1; i <= store.lastIndex; ++i) {
        if (!store.isSeparator(i))
            continue;
        if (i - 1 >= first)
            treat(store, first, i - 1, table, current, random);
        first = i + 1;
    }
}

} // namespace varnock
