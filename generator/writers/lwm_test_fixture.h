#pragma once

// For tests: analysed stores that show what the LWM writer does with them.

#include "generator/tracing/lod13_analysis.h"
#include "generator/tracing/lod13_test_store.h"
#include "generator/model/number_format.h"
#include "generator/tracing/piece_table.h"
#include "generator/model/reporter.h"

#include <cmath>
#include <utility>
#include <vector>

namespace varnock::lwm_test {

using namespace lod13_test;

inline constexpr int kField = 12; // a land polygon of the mask

inline LineTypeTable writerTable() {
    LineTypeTable t = fixtureTable();
    t.records[kField] = "1100, land, lwm, 35, 0, 3, 8, 0, 0, field";
    return t;
}

// The store as read-in leaves it: analysed, the read-in count set and the LOD8 cell list built.
// Returns false when the analysis found no room for its slots.
inline bool analyse(TestStore& t, const LineTypeTable& table, bool autoCull = true) {
    RecordingReporter r;
    const Lod13Outcome o = analyseLod13(t.store, table, LineType{}, Lod13Options{autoCull}, r);
    t.store.readInCount = t.store.lastIndex;
    t.store.n8.build(t.store);
    return !o.insufficientMemory;
}

// One lake of n points round the middle of a LOD13 cell, at elevation 6.
inline TestStore ring(int n) {
    TestStore t;
    std::vector<CellPointSpec> points;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * 3.141592653589793 * k / n;
        points.push_back({0, 0, static_cast<int>(R(128 + 110 * std::cos(a))),
                          static_cast<int>(R(128 + 110 * std::sin(a)))});
    }
    t.outline(kLake, points, 6);
    return t;
}

// Sets the border points of the group that starts at g.
inline void setBorderPoints(MapPointStore& s, int g, std::pair<int, int> entry, std::pair<int, int> exit) {
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    const int e = groupEnd(s, g) - 5;
    s.x13[at(g)] = static_cast<std::uint8_t>(entry.first);
    s.y13[at(g)] = static_cast<std::uint8_t>(entry.second);
    s.x13[at(e)] = static_cast<std::uint8_t>(exit.first);
    s.y13[at(e)] = static_cast<std::uint8_t>(exit.second);
}

// An analysed store whose first LOD13 cell holds three pieces that never close: the border
// points send the second piece to the third and the third back to the second, so the first
// piece never comes back. A plain lake follows in the cell three columns east.
inline TestStore loopingCell(const LineTypeTable& table) {
    TestStore t;
    for (int k = 0; k < 3; ++k)
        t.outline(kLake, {{0, 0, 40 + 60 * k, 40}, {0, 0, 60 + 60 * k, 40}, {0, 0, 50 + 60 * k, 80}}, 1);
    t.outline(kLake, {{3, 0, 40, 40}, {3, 0, 200, 40}, {3, 0, 200, 200}}, 1);
    analyse(t, table);
    const int first = groupIn(t.store, 0, 0);
    const int second = groupIn(t.store, 0, 0, first + 1);
    const int third = groupIn(t.store, 0, 0, second + 1);
    setBorderPoints(t.store, first, {1, 60}, {72, 255});
    setBorderPoints(t.store, second, {70, 255}, {255, 128});
    setBorderPoints(t.store, third, {255, 200}, {70, 255});
    return t;
}

} // namespace varnock::lwm_test
