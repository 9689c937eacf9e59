/*
 * Exercises traceLine, eraseLine and walkToLineEnd on small character grids from TraceFixture,
 * with 'R' pixels traced as colour 20, 'S' as 21 and 'N' as node pixels. Each test traces from a
 * chosen pixel and then checks the stored pixels, the grid values left behind or the fixture's
 * state.
 */
#include "generator/tracing/line_tracer.h"

#include "generator/tracing/trace_test_fixture.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using test::TraceFixture;
// Stands in the expected pixel lists for the separator entry that traceLine stores after a line's
// points.
constexpr Pixel kSep{-1, -1};

std::vector<Pixel> tracedPixels(TraceFixture& f, Pixel start, int colour) {
    TraceContext ctx = f.context();
    traceLine(ctx, start, colour);
    return f.storedPixels();
}

TEST(LineTracer, WalksToAnEndFirstWhenStartedInTheMiddle) {
    TraceFixture f({".......", "...R...", "..R.R..", ".R...R.", "......."});
    // The start has two neighbours of the colour, so tracing begins at the end walkToLineEnd
    // reaches, (1, 3), and runs to the other end.
    const auto pixels = tracedPixels(f, {3, 1}, 20);
    EXPECT_EQ(pixels, (std::vector<Pixel>{{1, 3}, {2, 2}, {3, 1}, {4, 2}, {5, 3}, kSep}));
    for (const Pixel& p : {Pixel{1, 3}, Pixel{3, 1}, Pixel{5, 3}})
        EXPECT_EQ(f.grid.at(p.x, p.y), 250);
    // The five points take entries 1 to 5, so entry 6 is the separator, with the colour as its
    // latitude.
    EXPECT_EQ(f.store.longitude[6], 11000);
    EXPECT_EQ(f.store.latitude[6], 20);
    EXPECT_EQ(f.state.polygonCount, 1);
}

TEST(LineTracer, ExtendsARoadEndingShortOfAnotherRoad) {
    TraceFixture f({"........", ".RRR.S..", ".....S..", ".....S..", "........"});
    const auto pixels = tracedPixels(f, {1, 1}, 20);
    // The road stops at (3, 1); extendEnd's second step along it, (5, 1), lands on the other road
    // and stores that point with the road's own colour.
    EXPECT_EQ(pixels, (std::vector<Pixel>{{1, 1}, {2, 1}, {3, 1}, {5, 1}, kSep}));
    EXPECT_EQ(f.store.type[4], 20);
    EXPECT_EQ(f.grid.at(5, 1), 21); // the other road is not consumed
}

TEST(LineTracer, BridgesAGapWithinTheVtpRadius) {
    TraceFixture f({"........", ".RR.RR..", "........"}, TraceSettings{.vtpSearchRadius = 2});
    // No neighbour continues (2, 1), so the square search within radius 2 finds (4, 1) across the
    // one-pixel gap.
    EXPECT_EQ(tracedPixels(f, {1, 1}, 20), (std::vector<Pixel>{{1, 1}, {2, 1}, {4, 1}, {5, 1}, kSep}));
}

TEST(LineTracer, SnapsItsStartOntoALineItPointsAt) {
    TraceFixture f({".......", ".S.....", ".S.RRR.", ".S.....", "......."});
    TraceContext ctx = f.context();
    // The first trace erases the 'S' line to 250, which the second line's start can then snap
    // onto.
    traceLine(ctx, {1, 1}, 21);
    const int first = f.state.next;
    traceLine(ctx, {3, 2}, 20);
    // From (3, 2) away from (4, 2) the first extension step with j = -1 is (1, 2), now 250 and
    // non-zero, so the first point moves there.
    EXPECT_EQ(f.pixelOf(first), (Pixel{1, 2})); // moved back onto the traced road
    EXPECT_EQ(f.pixelOf(first + 1), (Pixel{4, 2}));
}

TEST(LineTracer, SnapsItsStartOntoANeighbouringNodeAndSkipsNodesOnce) {
    // The start's extension meets nothing; the node beside it takes the first point and the
    // flag keeps the next sweep from stepping onto a node.
    TraceFixture f({"......", "N.....", ".RRR..", "......"});
    TraceContext ctx = f.context();
    // Extending left from (1, 2) meets only empty or outside pixels, so the neighbour sweep picks
    // the node at (0, 1).
    traceLine(ctx, {1, 2}, 20);
    EXPECT_EQ(f.pixelOf(1), (Pixel{0, 1}));
    EXPECT_TRUE(f.state.nodeSkip);
}

TEST(LineTracer, RecordsPixelsWithTwoOtherNeighboursAsJunctions) {
    TraceFixture f({".......", ".RRRRR.", "...R...", "...R...", "......."});
    TraceContext ctx = f.context();
    traceLine(ctx, {1, 1}, 20);
    // Each example: from (1, 1), (2, 1) has (3, 1) and (3, 2) as its other set neighbours; (3, 1)
    // and (4, 1) likewise have two each.
    EXPECT_EQ(f.junctions, (JunctionList{{2, 1}, {3, 1}, {4, 1}}));
}

TEST(LineTracer, EndsAtTheFirstReturnToANodeItTook) {
    // Back from the second node to the first would lay the same segment twice, and again after.
    TraceFixture f({".........", ".RRN..N..", "........."}, TraceSettings{.vtpSearchRadius = 3});
    const auto pixels = tracedPixels(f, {1, 1}, 20);
    // After (3, 1) the search reaches (6, 1), and from there finds (3, 1) again, which
    // NodeHopGuard ends the line at.
    EXPECT_EQ(pixels, (std::vector<Pixel>{{1, 1}, {2, 1}, {3, 1}, {6, 1}, kSep}));
    EXPECT_EQ(f.grid.at(3, 1), 253);
    EXPECT_EQ(f.grid.at(6, 1), 253);
}

TEST(LineTracer, KeepsEveryNthPointUnlessTheLineIsABridge) {
    const std::vector<std::string> rows{"........", ".RRRRRR.", "........"};
    {
        TraceFixture f(rows, TraceSettings{.vtpReduction = 2});
        // With reduction 2 only every second pixel of the six is kept.
        EXPECT_EQ(tracedPixels(f, {1, 1}, 20), (std::vector<Pixel>{{1, 1}, {3, 1}, {5, 1}, kSep}));
    }
    {
        TraceFixture f(rows, TraceSettings{.vtpReduction = 2});
        f.table.records[20] = "1158, water, vtp, 35, 0, 1300, 8, 0, 0, bridge";
        TraceContext ctx = f.context();
        ctx.targetOf(20); // the dispatch asks the target, which sets the flag
        traceLine(ctx, {1, 1}, 20);
        // Without reduction all six pixels are stored from entry 1 and the separator lands at 7.
        EXPECT_EQ(f.state.next - 1, 7);
    }
}

TEST(LineTracer, ConsumesALoneDotWithoutPoints) {
    TraceFixture f({"...", ".R.", "..."});
    // With no neighbours of the colour lineStart consumes the pixel and nothing is stored or
    // counted.
    EXPECT_EQ(tracedPixels(f, {1, 1}, 20), std::vector<Pixel>{});
    EXPECT_EQ(f.grid.at(1, 1), 250);
    EXPECT_EQ(f.state.polygonCount, 0);
}

TEST(LineTracer, WalkToTheEndStopsOnRingsAndLoops) {
    {
        TraceFixture f({".....", ".RRR.", ".R.R.", ".RRR.", "....."});
        const Pixel end = walkToLineEnd(f.grid, {2, 1}, 20);
        // The walk goes round the ring and stops before stepping back onto (2, 1).
        EXPECT_EQ(end, (Pixel{3, 2})); // the pixel before the start on the way round
    }
    {
        // A loop hanging off a tail, walked from the tail: the walk never gets back to its start.
        TraceFixture f({"......", ".RRR..", ".R.R..", ".RRR..", "...R..", "...R..", "......"});
        // The checkpoint test ends the walk inside the loop, so the end is still a line pixel.
        const Pixel end = walkToLineEnd(f.grid, {3, 5}, 20);
        EXPECT_EQ(f.grid.at(end.x, end.y), 20);
    }
}

TEST(LineTracer, LwmOnlyErasesTheLineWithoutPoints) {
    TraceFixture f({".......", "...R...", "..R.R..", ".R...RN", "......."});
    TraceContext ctx = f.context();
    // The walk also passes the node at (6, 3), while nothing is stored and next stays at 1.
    eraseLine(ctx, {3, 1}, 20);
    EXPECT_EQ(f.state.next, 1);
    for (const Pixel& p : {Pixel{1, 3}, Pixel{2, 2}, Pixel{3, 1}, Pixel{4, 2}, Pixel{5, 3}, Pixel{6, 3}})
        EXPECT_EQ(f.grid.at(p.x, p.y), 250) << p.x << "," << p.y;
}

TEST(LineTracer, StopsWithStoreFullInsteadOfWritingPastTheEnd) {
    TraceFixture f({"........", ".RRRRRR.", "........"});
    // Four entries cannot hold the six points and the separator, so storing throws before the
    // arrays overrun.
    f.store.reallocate(4);
    TraceContext ctx = f.context();
    EXPECT_THROW(traceLine(ctx, {1, 1}, 20), StoreFullError);
}

} // namespace
} // namespace varnock
