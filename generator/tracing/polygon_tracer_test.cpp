#include "generator/tracing/polygon_tracer.h"

#include "generator/model/elevation_bitmap.h"
#include "generator/tracing/trace_test_fixture.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using test::TraceFixture;
constexpr Pixel kSep{-1, -1};

std::vector<Pixel> tracedPixels(TraceFixture& f, Pixel start, int colour) {
    TraceContext ctx = f.context();
    tracePolygon(ctx, start, colour);
    return f.storedPixels();
}

TEST(PolygonTracer, FollowsTheOutlineClockwiseAndMarksIt) {
    TraceFixture f({"......", ".LLLL.", ".L..L.", ".LLLL.", "......"});
    const auto pixels = tracedPixels(f, {1, 1}, 10);
    const std::vector<Pixel> expected{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3},
                                      {3, 3}, {2, 3}, {1, 3}, {1, 2}, kSep};
    EXPECT_EQ(pixels, expected);
    for (const Pixel& p : std::vector<Pixel>(expected.begin(), expected.end() - 1))
        EXPECT_EQ(f.grid.at(p.x, p.y), 11007) << p.x << "," << p.y; // 11000 + the lake's height
    const int sep = 11;
    EXPECT_EQ(f.store.longitude[sep], 11007);
    EXPECT_EQ(f.store.latitude[sep], 10);
    EXPECT_EQ(f.store.type[1], 10);
    EXPECT_EQ(f.state.polygonCount, 1);
    EXPECT_EQ(f.state.restart, (Pixel{1, 1}));
}

TEST(PolygonTracer, ConsumesADotWithoutPoints) {
    TraceFixture f({"...", ".L.", "..."});
    EXPECT_EQ(tracedPixels(f, {1, 1}, 10), std::vector<Pixel>{});
    EXPECT_EQ(f.grid.at(1, 1), 11000);
    EXPECT_EQ(f.state.polygonCount, 0);
}

TEST(PolygonTracer, ClosesALakeAlongTheRightBorder) {
    TraceFixture f({".....", "..LLL", "..L..", "..LLL", "....."});
    TraceContext ctx = f.context();
    tracePolygon(ctx, {2, 1}, 10);
    // Start, two pixels to the edge, one border point per row until the outline comes back.
    ASSERT_EQ(f.state.next, 11);
    EXPECT_EQ(f.pixelOf(3), (Pixel{4, 1}));
    for (int i : {4, 5}) {
        EXPECT_EQ(f.store.longitude[i], 2.0); // the right border: centre + size / 2
        EXPECT_EQ(f.store.type[i], 10);
    }
    EXPECT_DOUBLE_EQ(f.store.latitude[4], 2 - 1 * 4.0 / 5); // border formula for rows 1 and 2
    EXPECT_DOUBLE_EQ(f.store.latitude[5], 2 - 2 * 4.0 / 5);
    const std::vector<Pixel> rest{f.pixelOf(6), f.pixelOf(7), f.pixelOf(8), f.pixelOf(9)};
    EXPECT_EQ(rest, (std::vector<Pixel>{{4, 3}, {3, 3}, {2, 3}, {2, 2}}));
    EXPECT_TRUE(f.store.isSeparator(10));
    EXPECT_TRUE(f.reporter.diagnostics.empty());
}

TEST(PolygonTracer, DropsBorderPointsWhenTheEdgeNeverComesBack) {
    // The outline reaches the right edge and never returns along it: the walk's points go again.
    TraceFixture f({".....", "..LLL", "..L..", "....."});
    const auto pixels = tracedPixels(f, {2, 1}, 10);
    EXPECT_EQ(pixels, (std::vector<Pixel>{{2, 1}, {3, 1}, {4, 1}, kSep}));
    EXPECT_EQ(f.reporter.diagnostics, (std::vector<std::string>{"Line break found at  4,  1",
                                                                "****** Fatal line break found at  4,  1 ******"}));
}

TEST(PolygonTracer, BridgesAGapWithinTheSearchRadius) {
    const std::vector<std::string> rows{"..........", ".LLLLLLLL.", ".L......L.", ".L......L.", ".LLLL.LLL.",
                                        ".........."};
    {
        TraceFixture f(rows, TraceSettings{.lwmSearchRadius = 2});
        const auto pixels = tracedPixels(f, {1, 1}, 10);
        // After a bridged break the next sweep starts four places on, which meets a second
        // (one-pixel) break right behind the gap.
        EXPECT_EQ(f.reporter.diagnostics,
                  (std::vector<std::string>{"Line break found at  6,  4", "Line break found at  4,  4"}));
        EXPECT_EQ(pixels.size(), 20u); // all 19 outline pixels and the separator
        EXPECT_EQ(pixels[13], (Pixel{4, 4}));
    }
    {
        TraceFixture f(rows, TraceSettings{.lwmSearchRadius = 1});
        const auto pixels = tracedPixels(f, {1, 1}, 10);
        EXPECT_EQ(f.reporter.diagnostics, (std::vector<std::string>{"Line break found at  6,  4",
                                                                    "****** Fatal line break found at  6,  4 ******"}));
        EXPECT_EQ(f.grid.at(6, 4), 250);
        EXPECT_EQ(pixels.back(), kSep);
        EXPECT_EQ(pixels.size(), 14u);
        EXPECT_EQ(f.grid.at(1, 1), 11007); // the start is closed all the same
    }
}

TEST(PolygonTracer, KeepsEveryNthPointWithLwmReduction) {
    TraceFixture f({"......", ".LLLL.", ".L..L.", ".LLLL.", "......"}, TraceSettings{.lwmReduction = 3});
    EXPECT_EQ(tracedPixels(f, {1, 1}, 10), (std::vector<Pixel>{{1, 1}, {4, 1}, {3, 3}, {1, 2}, kSep}));
}

TEST(PolygonTracer, AnIslandInsideALakeTakesTheLakesElevation) {
    TraceFixture f({".........", ".LLLLLLL.", ".L.....L.", ".L.MMM.L.", ".L.M.M.L.", ".L.MMM.L.", ".L.....L.",
                    ".LLLLLLL.", "........."},
                   TraceSettings{.islands = true});
    TraceContext ctx = f.context();
    tracePolygon(ctx, {1, 1}, 10);
    const int islandStart = f.state.next;
    tracePolygon(ctx, {3, 3}, 11);
    const int separator = f.state.next - 1;
    ASSERT_GE(separator, islandStart + 2);
    for (int i = islandStart; i < separator; ++i)
        EXPECT_EQ(f.store.type[i], 254) << i;
    EXPECT_EQ(f.store.longitude[separator], 11007); // Ei: the surrounding lake's elevation
    EXPECT_EQ(f.store.latitude[separator], 11);
    EXPECT_EQ(f.grid.at(3, 4), 32000);
    EXPECT_TRUE(isInsideTracedPolygon(f.grid, {3, 3}));
    EXPECT_FALSE(isInsideTracedPolygon(f.grid, {8, 3}));
}

// An outline that broke off (here a lone stroke) lies left of a lake on its start row: counting
// crossings takes the lake for an island. Knowing the water and land between the outlines, the
// tracer sees land above the lake's start and keeps it a lake.
TEST(PolygonTracer, TheWaterAroundAnOutlineDecidesAnIslandOverBrokenOutlinesToItsLeft) {
    const std::vector<std::string> rows = {
        "..............", "..............", "..L...........", "..L....LLLLL..", "..L....L...L..", "..L....L...L..",
        "..L....L...L..", "..L....LLLLL..", "..L...........", "..............", "..............",
    };
    for (const bool knowingSides : {false, true}) {
        TraceFixture f(rows, TraceSettings{.islands = true});
        std::array<bool, 256> outline{};
        outline[10] = true;
        const WaterSides sides = WaterSides::compute(f.grid, outline, {}, false);
        TraceContext ctx = f.context();
        if (knowingSides)
            ctx.waterSides = &sides;
        tracePolygon(ctx, {2, 2}, 10);
        const int lake = f.state.next;
        tracePolygon(ctx, {7, 3}, 10);
        EXPECT_EQ(f.store.type[lake], knowingSides ? 10 : 254) << knowingSides;
    }
}

// A coast cut by the frame at both ends, the sea above it: the trace runs east from its start and
// ends open at the right border, with the sea on its left. The writers take the water to lie
// right of an outline, so the points are turned round; taken for an island at its start (water
// above), the open outline goes back to its own colour.
TEST(PolygonTracer, AnOpenOutlineIsTurnedSoThatTheWaterLiesOnItsRight) {
    const std::vector<std::string> rows = {
        "............", "............", "............", "............",
        "LLLLLLLLLLLL", "............", "............", "............",
    };
    for (const bool islands : {false, true}) {
        TraceFixture f(rows, TraceSettings{.islands = islands});
        std::array<bool, 256> outline{};
        outline[10] = true;
        const WaterSides sides = WaterSides::compute(f.grid, outline, {}, true);
        TraceContext ctx = f.context();
        ctx.waterSides = &sides;
        tracePolygon(ctx, {0, 4}, 10);
        ASSERT_EQ(f.state.next, 14) << islands; // 12 points and the separator
        EXPECT_EQ(f.pixelOf(1), (Pixel{11, 4})) << islands;
        EXPECT_EQ(f.pixelOf(12), (Pixel{0, 4})) << islands;
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(f.store.type[i], 10) << islands << " " << i;
        EXPECT_EQ(f.store.longitude[13], 11007) << islands; // a lake shore's separator, not an island's
        EXPECT_EQ(f.store.openOutlines, std::vector<int>{1}) << islands;
    }
    // Not knowing the water, the points stay in the order traced.
    TraceFixture f(rows);
    TraceContext ctx = f.context();
    tracePolygon(ctx, {0, 4}, 10);
    EXPECT_EQ(f.pixelOf(1), (Pixel{0, 4}));
}

TEST(PolygonTracer, WithoutIslandsTheInnerPolygonIsALakeOfItsOwn) {
    TraceFixture f({".........", ".LLLLLLL.", ".L.....L.", ".L.MMM.L.", ".L.M.M.L.", ".L.MMM.L.", ".L.....L.",
                    ".LLLLLLL.", "........."});
    TraceContext ctx = f.context();
    tracePolygon(ctx, {1, 1}, 10);
    const int inner = f.state.next;
    tracePolygon(ctx, {3, 3}, 11);
    EXPECT_EQ(f.store.type[inner], 11);
    EXPECT_EQ(f.store.longitude[f.state.next - 1], 11009);
}

TEST(PolygonTracer, ANoVtpPolygonTakesTheColourOfTheLakeItMeets) {
    TraceFixture f({"......", ".XXLL.", ".L..L.", ".LLLL.", "......"});
    const auto pixels = tracedPixels(f, {1, 1}, 251);
    EXPECT_EQ(pixels.size(), 11u);
    EXPECT_EQ(f.store.type[1], 10);  // the first point takes the lake's colour
    EXPECT_EQ(f.store.type[2], 251); // the no-VTP pixel keeps its own
    EXPECT_EQ(f.store.type[3], 10);
    EXPECT_EQ(f.store.latitude[11], 10);
    EXPECT_EQ(f.store.longitude[11], 11007);
    EXPECT_EQ(f.grid.at(3, 1), 11007);
}

TEST(PolygonTracer, StoresANodeBesideTheStartFirst) {
    TraceFixture f({"......", "..N...", ".LLLL.", ".L..L.", ".LLLL.", "......"});
    const auto pixels = tracedPixels(f, {1, 2}, 10);
    EXPECT_EQ(pixels[0], (Pixel{2, 1}));
    EXPECT_EQ(pixels[1], (Pixel{1, 2}));
    EXPECT_EQ(f.grid.at(2, 1), 253); // nodes are never consumed
}

TEST(PolygonTracer, TakesLakeElevationsFromTheElevationBitmap) {
    // A 3 x 3 elevation bitmap over the same frame: its centre pixel lies under the lake's start.
    TraceFixture f({".....", ".LLL.", ".L.L.", ".LLL.", "....."}, TraceSettings{.bmpElev = true});
    ElevationBitmap elevation(3, 3, {0, 0, 0, 0, 10, 0, 0, 0, 0}, {0, 0, 8, 8, 2.0});
    f.elevation = &elevation;
    TraceContext ctx = f.context();
    tracePolygon(ctx, {1, 1}, 10);
    EXPECT_EQ(f.grid.at(2, 1), 11020);
    EXPECT_EQ(f.store.longitude[f.state.next - 1], 11020);
}

TEST(PolygonTracer, StopsWithStoreFullInsteadOfWritingPastTheEnd) {
    TraceFixture f({"......", ".LLLL.", ".L..L.", ".LLLL.", "......"});
    f.store.reallocate(6);
    TraceContext ctx = f.context();
    EXPECT_THROW(tracePolygon(ctx, {1, 1}, 10), StoreFullError);
}

} // namespace
} // namespace varnock
