/*
 * Tests point thinning through a full analyseLod13 run on one lake outline crowded into a single
 * cell. It checks which of the group's points keep a non-zero x13, the reported maximum and the
 * status line, both above the limit and exactly at it.
 */
#include "generator/tracing/point_reduction.h"

#include "generator/tracing/lod13_analysis.h"
#include "generator/tracing/lod13_test_store.h"
#include "generator/model/reporter.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

using namespace lod13_test;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// 398 points inside one cell: with its (empty) entry and exit slots the polygon counts 400.
std::vector<CellPointSpec> crowdedCellPolygon() {
    std::vector<CellPointSpec> p;
    // Lays the points 20 to a row, 11 apart from 10, so both coordinates stay between 10 and 219.
    for (int k = 0; k < 398; ++k)
        p.push_back({0, 0, 10 + (k % 20) * 11, 10 + (k / 20) * 11});
    return p;
}

TEST(PointReduction, ThinsACellPolygonOfMoreThan317Points) {
    // The same store is checked with culling on and off; only with it on are points thinned and
    // the warning shown.
    for (const bool autoCull : {true, false}) {
        TestStore t;
        t.outline(kLake, crowdedCellPolygon());
        RecordingReporter r;
        Lod13Options options;
        options.autoCull = autoCull;
        const Lod13Outcome outcome = analyseLod13(t.store, fixtureTable(), LineType{}, options, r);

        // The group's points are entries 8 to 405.
        std::vector<bool> kept;
        for (int i = 8; i <= 405; ++i)
            kept.push_back(t.store.x13[at(i)] != 0);
        const int keptCount = static_cast<int>(std::count(kept.begin(), kept.end(), true));
        if (!autoCull) {
            EXPECT_EQ(keptCount, 398);
            // Without autoCull the reduction does not run, so no maximum is reported either.
            EXPECT_EQ(outcome.maximumPolygonPoints, 0);
            EXPECT_TRUE(r.statuses.empty());
            continue;
        }
        // r = Int(400 / 300) = 1: the first two stay, then two of every three go.
        const std::vector<bool> firstEight{true, true, false, false, true, false, false, true};
        EXPECT_EQ(std::vector<bool>(kept.begin(), kept.begin() + 8), firstEight);
        // After the first two, one of every three of the remaining 396 points stays: 2 + 132 =
        // 134.
        EXPECT_EQ(keptCount, 2 + 396 / 3);
        EXPECT_EQ(outcome.maximumPolygonPoints, 400);
        // The count is formatted with a leading space.
        EXPECT_EQ(r.lastStatus(), "WARNING: More than 317 points ( 400)");
    }
}

TEST(PointReduction, LeavesPolygonsUpToTheLimitAlone) {
    TestStore t;
    std::vector<CellPointSpec> p = crowdedCellPolygon();
    // 315 points plus the empty entry and exit slots count exactly 317. That is not above the
    // limit, so nothing is thinned.
    p.resize(315); // counts 317
    t.outline(kLake, p);
    RecordingReporter r;
    const Lod13Outcome outcome = analyseLod13(t.store, fixtureTable(), LineType{}, Lod13Options{}, r);
    // The maximum is still reported when nothing was thinned.
    EXPECT_EQ(outcome.maximumPolygonPoints, 317);
    for (int i = 8; i < 8 + 315; ++i)
        ASSERT_NE(t.store.x13[at(i)], 0) << i;
    EXPECT_TRUE(r.statuses.empty());
}

} // namespace
} // namespace varnock
