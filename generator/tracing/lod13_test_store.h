#pragma once

// Builds small traced stores for the LOD13 tests: points placed by global LOD13 cell and the
// position inside it, so each test says which cells its outlines pass through.

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"
#include "generator/model/terrain_grid.h"

#include <utility>
#include <vector>

namespace varnock::lod13_test {

// Colour indexes of the fixtures' line types.
inline constexpr int kLake = 10;
inline constexpr int kRoad = 20;
inline constexpr int kArea = 30;
inline constexpr int kIsland = 254;

// A cell well inside the grid (about 0.3 degrees east, 46 degrees north).
inline constexpr int kPx = 12300;
inline constexpr int kPy = 4000;

inline LineTypeTable fixtureTable() {
    LineTypeTable t;
    t.records[kLake] = "1050, water, lwm, 35, 0, 3, 8, 0, 0, lake";
    t.records[kRoad] = "1158, water, vtp, 35, 0, 3, 8, 0, 0, road";
    t.records[kArea] = "1100, land, area, 35, 0, 3, 8, 0, 0, park";
    t.records[kIsland] = "1050, water, both, 35, 0, 3, 3, 0, 0, default island";
    return t;
}

struct CellPointSpec {
    int dx = 0; // cell column relative to kPx
    int dy = 0; // cell row relative to kPy
    int x = 128;
    int y = 128;
};

class TestStore {
public:
    explicit TestStore(int capacity = 20000) : store(capacity) { store.setPlaceholder(); }

    // A polygon (or line) of the given colour through the points, ended by its separator.
    TestStore& outline(int colour, const std::vector<CellPointSpec>& points, int elevation = 0,
                       bool line = false) {
        for (const CellPointSpec& p : points) {
            const LonLat where = positionOfCells(kPx + p.dx, kPy + p.dy, p.x, p.y);
            store.appendPoint(where.longitude, where.latitude, static_cast<std::int16_t>(colour));
        }
        store.appendSeparator(line ? 11000 : 11000 + elevation, static_cast<std::int16_t>(colour));
        return *this;
    }

    MapPointStore store;
};

// The start of the first group lying in the given cell (relative to kPx, kPy) at or after `from`.
inline int groupIn(const MapPointStore& s, int dx, int dy, int from = 7) {
    for (int i = from; i <= s.lastIndex; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (s.grp13[k] != s.grp13[k - 1] && !s.isSeparator(i) && s.px[k] == kPx + dx && s.py[k] == kPy + dy)
            return i;
    }
    return -1;
}

inline std::pair<int, int> pointAt(const MapPointStore& s, int i) {
    return {s.x13[static_cast<std::size_t>(i)], s.y13[static_cast<std::size_t>(i)]};
}

} // namespace varnock::lod13_test
