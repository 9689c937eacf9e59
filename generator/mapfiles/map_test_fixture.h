#pragma once

// For tests: a store made by a real read-in, and comparisons of everything a map keeps.

#include "generator/model/clock.h"
#include "generator/model/map_point_store.h"
#include "generator/model/random_source.h"
#include "generator/model/reporter.h"
#include "generator/model/test_bitmap.h"
#include "generator/tracing/read_in.h"
#include "generator/tracing/trace_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnock::map_test {

inline constexpr int kMemory = 20000;

// A lake wide enough to cover whole LOD13 cells (so FILL adds squares) and a road beside it:
// 48 x 36 pixels over 0.12 x 0.09 degrees, about 6 pixels to a LOD13 cell.
inline std::vector<std::string> projectRows() {
    std::vector<std::string> rows(36, std::string(48, '.'));
    for (int x = 3; x <= 40; ++x)
        rows[3][x] = rows[28][x] = 'L';
    for (int y = 3; y <= 28; ++y)
        rows[y][3] = rows[y][40] = 'L';
    for (int x = 2; x <= 45; ++x)
        rows[32][x] = 'R';
    return rows;
}

struct ReadInProject {
    explicit ReadInProject(bool autoFill = true, int memory = kMemory) : store(memory) {
        ReadInParameters p;
        p.memory = memory;
        p.frame = {51.0, -1.0, 0.12, 0.09};
        p.box = {0, 32767, 0, 32767};
        p.autoFill = autoFill;
        p.bitmap = folder.write("bitmaps/p.bmp", test::encodeBmp(test::drawBitmap(projectRows())));
        ScriptedClock clock{0.0};
        SeededRandomSource random;
        result = readIn(p, store, table, workspace, standardReadInStages(true), reporter, clock, random);
    }

    test::TempFolder folder;
    MapPointStore store;
    LineTypeTable table = test::tracingTable();
    ReadInWorkspace workspace;
    RecordingReporter reporter;
    ReadInResult result;
};

// Every part of the store that a map file keeps.
inline void expectSameMap(const MapPointStore& a, const MapPointStore& b) {
    EXPECT_EQ(a.capacity(), b.capacity());
    EXPECT_EQ(a.n8x, b.n8x);
    EXPECT_EQ(a.n8y, b.n8y);
    EXPECT_EQ(a.n13x, b.n13x);
    EXPECT_EQ(a.n13y, b.n13y);
    EXPECT_EQ(a.x13, b.x13);
    EXPECT_EQ(a.y13, b.y13);
    EXPECT_EQ(a.grp13, b.grp13);
    EXPECT_EQ(a.px, b.px);
    EXPECT_EQ(a.py, b.py);
    EXPECT_EQ(a.fill_right, b.fill_right);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.tag, b.tag);
    EXPECT_EQ(a.palette, b.palette);
    EXPECT_EQ(a.n8.entries(), b.n8.entries());
    EXPECT_EQ(a.n8.count(), b.n8.count());
    EXPECT_EQ(a.lastIndex, b.lastIndex);
    EXPECT_EQ(a.readInCount, b.readInCount);
    EXPECT_EQ(a.vtpPointCount, b.vtpPointCount);
}

} // namespace varnock::map_test
