#pragma once

// For tests: analysed stores built from points placed by LOD13 cell, and golden-file checks of
// the VTP source written from them.

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/tracing/lod13_analysis.h"
#include "generator/model/map_point_store.h"
#include "generator/model/reporter.h"
#include "generator/model/terrain_grid.h"

#include "generator/model/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace varnock::vtp_test {

// Colour indexes of the fixtures' line types. Width, layer and texture differ in every record,
// so a field taken from the wrong place shows in the output.
inline constexpr int kRoad = 20;
inline constexpr int kLane = 21;
inline constexpr int kShore = 30;
inline constexpr int kLake = 31;
inline constexpr int kArea = 40;
inline constexpr int kBridge = 50;
inline constexpr int kLowBridge = 51;

inline LineTypeTable vtpTable() {
    LineTypeTable t;
    t.records[kRoad] = "1158, land, vtp, 24, 0, 3, 9, 0, 0, road";
    t.records[kLane] = "1161, land, vtp, 12, 0, 3, 6, 0, 0, dirt lane";
    t.records[kShore] = "1062, water, both, 40, 0, 3, 5, 0, 0, lake shore";
    t.records[kLake] = "1050, water, lwm, 35, 0, 3, 3, 0, 0, mask only";
    t.records[kArea] = "1183, land, area, 16, 0, 3, 2, 0, 0, grass";
    t.records[kBridge] = "1158, land, vtp, 30, 0, 1211, 8, 0, 0, bridge";
    t.records[kLowBridge] = "1158, land, vtp, 30, 0, 100, 8, 0, 0, bridge type too low";
    insertReadInDefaults(t);
    return t;
}

// The LOD8 cell of the fixtures, (384, 125); its LOD13 column 0 lies at global column 12288.
inline constexpr int kCellX = 384;
inline constexpr int kCellY = 125;
inline constexpr int kPx0 = kCellX * 32;
inline constexpr int kPy0 = kCellY * 32;

// A point by its LOD13 cell inside the fixture cell (columns and rows past 31 lie in the next
// LOD8 cells) and its position x13, y13 (1 to 253) inside that cell, with the point's type.
struct P {
    int n13x = 0;
    int n13y = 0;
    int x13 = 1;
    int y13 = 1;
    int type = 0; // 0: the line's colour
};

class VtpStore {
public:
    explicit VtpStore(int capacity = 20000) : store(capacity) { store.setPlaceholder(); }

    // A line or polygon of the given colour through the points, ended by its separator.
    VtpStore& add(int colour, const std::vector<P>& points) {
        for (const P& p : points) {
            // Cells are computed with 254 steps to a cell and positions given back with 255, so
            // the position one step further reads back as the one asked for.
            const LonLat where = positionOfCells(kPx0 + p.n13x, kPy0 + p.n13y, p.x13 + 1, p.y13 + 1);
            store.appendPoint(where.longitude, where.latitude,
                              static_cast<std::int16_t>(p.type ? p.type : colour));
            const int i = store.lastIndex;
            EXPECT_EQ(store.x13[static_cast<std::size_t>(i)], p.x13) << "entry " << i;
            EXPECT_EQ(store.y13[static_cast<std::size_t>(i)], p.y13) << "entry " << i;
        }
        store.appendSeparator(11000, static_cast<std::int16_t>(colour));
        return *this;
    }

    // The LOD13 analysis as read-in runs it, without the point reduction.
    MapPointStore& analysed(const LineTypeTable& table) {
        RecordingReporter r;
        analyseLod13(store, table, LineType{}, Lod13Options{false}, r);
        store.readInCount = store.lastIndex;
        store.n8.build(store);
        return store;
    }

    MapPointStore store;
};

// A straight run of `count` points in one LOD13 cell, stepping x13 by `step` from `x0`.
inline std::vector<P> run(int n13x, int n13y, int x0, int y13, int count, int step) {
    std::vector<P> points;
    for (int k = 0; k < count; ++k)
        points.push_back({n13x, n13y, x0 + k * step, y13});
    return points;
}

inline void expectGolden(const std::string& text, const std::string& goldenName) {
    EXPECT_EQ(test::goldenDifference(text, goldenName), "");
}

} // namespace varnock::vtp_test
