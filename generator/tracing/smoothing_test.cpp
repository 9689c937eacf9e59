#include "generator/tracing/smoothing.h"

#include "generator/tracing/trace_context.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// One line of n points along the equator (longitude i, latitude from `lat`), then a separator.
MapPointStore lineOf(int n, const std::vector<double>& lat, int colour = 30) {
    MapPointStore s(100);
    for (int i = 1; i <= n; ++i)
        s.appendPoint(i * 0.001, i <= static_cast<int>(lat.size()) ? lat[static_cast<std::size_t>(i - 1)] : 0, colour);
    s.appendSeparator(11000, colour);
    return s;
}

LineTypeTable tableWith(const std::string& record) {
    LineTypeTable t;
    t.records[30] = record;
    return t;
}

TEST(Smoothing, AveragesInPlaceAndShrinksTheWindowAtNodes) {
    std::vector<double> lat(20, 0.0);
    lat[4] = 8; // entry 5
    struct Case {
        const char* name;
        bool node;
        std::vector<double> expected; // latitudes of entries 3 to 8
    };
    const Case cases[] = {
        // Entries already smoothed are used with their new values.
        {"no node", false, {2, 2.5, 1.125, 0.90625, 0.5078125, 0.353515625}},
        // The node keeps its place; its neighbours average over one entry on each side.
        {"node at the spike", true, {2, 5, 8, 4, 3, 1.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapPointStore s = lineOf(20, lat);
        if (c.node)
            s.type[5] = kNodeColour;
        LineType current;
        ScriptedRandomSource random({0.5});
        smoothAndDisplace(s, tableWith("1158, water, vtp, 35, 0, 3, 8, 2, 0, smooth"), current, random);
        for (int i = 3; i <= 8; ++i)
            EXPECT_DOUBLE_EQ(s.latitude[i], c.expected[static_cast<std::size_t>(i - 3)]) << i;
        EXPECT_NEAR(s.longitude[10], 0.010, 1e-12); // points along a straight line stay on it
        EXPECT_EQ(s.latitude[1], 0);                // the ends are never moved
    }
}

TEST(Smoothing, LeavesShortRunsAndNarrowLinesAlone) {
    std::vector<double> lat(20, 0.0);
    lat[2] = 8;
    const LineTypeTable table = tableWith("1158, water, vtp, 35, 0, 3, 8, 2, 0, smooth");
    for (int n : {5, 15}) { // fewer than six points; fewer than sixteen for smoothing
        MapPointStore s = lineOf(n, lat);
        LineType current;
        ScriptedRandomSource random({0.5});
        smoothAndDisplace(s, table, current, random);
        EXPECT_EQ(s.latitude[3], 8) << n;
    }
}

TEST(Smoothing, NegativeWindowsMoveNothing) {
    std::vector<double> lat(20, 1.0);
    MapPointStore s = lineOf(20, lat);
    LineType current;
    ScriptedRandomSource random({0.5});
    smoothAndDisplace(s, tableWith("1158, water, vtp, 35, 0, 3, 8, -2, 0, odd"), current, random);
    EXPECT_EQ(s.latitude[10], 1.0);
    EXPECT_NEAR(s.longitude[10], 0.010, 1e-12);
}

TEST(Smoothing, DisplacesInnerPointsByTheRandomField) {
    MapPointStore s = lineOf(8, {});
    LineType current;
    ScriptedRandomSource random({0.75, 0.25});
    smoothAndDisplace(s, tableWith("1158, water, vtp, 35, 0, 3, 8, 0, 4, jitter"), current, random);
    EXPECT_DOUBLE_EQ(s.longitude[1], 0.001);
    EXPECT_DOUBLE_EQ(s.longitude[8], 0.008);
    for (int i = 2; i <= 7; ++i) {
        EXPECT_DOUBLE_EQ(s.longitude[i], i * 0.001 + 0.000015 * 4 * 0.25) << i;
        EXPECT_DOUBLE_EQ(s.latitude[i], 0.000015 * 4 * -0.25) << i;
    }
}

} // namespace
} // namespace varnock
