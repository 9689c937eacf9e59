/*
 * Checks borderCrossing on each direction from one cell to another, including cells more than one
 * apart and points lying on the cell border. Also checks borderAngle at the corners and border
 * midpoints. Expected crossings are given as exit and entry points, while the border-point test
 * compares against the same call with points clamped to 1..254.
 */
#include "generator/tracing/border_crossing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnock {
namespace {

struct CrossingCase {
    const char* name;
    CellSample a;
    CellSample b;
    CellPoint exitOfA;
    CellPoint entryOfB;
};

TEST(BorderCrossing, FollowsTheDirectionOfTheNextCell) {
    // Diagonal moves ignore the points' positions and give fixed points one step in from the
    // shared corner; for example, west and north exits at (2, 1) and enters at (254, 255).
    const CrossingCase cases[] = {
        // Y = 100 + 55 * 50 / 105 = 126.19
        {"east", {10, 5, {200, 100}}, {11, 5, {50, 150}}, {255, 126}, {1, 126}},
        // Y = 150 + 55 * -50 / 105 = 123.8, floored
        {"east, rising", {10, 5, {200, 150}}, {11, 5, {50, 100}}, {255, 123}, {1, 123}},
        // the same segment walked back: Y = 100 + 55 * 50 / 105
        {"west", {11, 5, {50, 150}}, {10, 5, {200, 100}}, {1, 126}, {255, 126}},
        // X = 120 - 35 * 20 / 65 = 109.2
        {"north", {10, 6, {100, 30}}, {10, 5, {120, 220}}, {109, 1}, {109, 255}},
        {"south", {10, 5, {120, 220}}, {10, 6, {100, 30}}, {109, 255}, {109, 1}},
        // cells further away than the next one use the same formula
        {"east, two cells", {10, 5, {200, 100}}, {12, 5, {50, 150}}, {255, 126}, {1, 126}},
        {"west and north", {11, 6, {10, 10}}, {10, 5, {240, 240}}, {2, 1}, {254, 255}},
        {"east and north", {10, 6, {240, 10}}, {11, 5, {10, 240}}, {254, 1}, {2, 255}},
        {"east and south", {10, 5, {240, 240}}, {11, 6, {10, 10}}, {254, 255}, {2, 1}},
        {"west and south", {11, 5, {10, 240}}, {10, 6, {240, 10}}, {2, 255}, {254, 1}},
    };
    for (const CrossingCase& c : cases) {
        const BorderCrossing r = borderCrossing(c.a, c.b);
        EXPECT_EQ(r.exitOfA, c.exitOfA) << c.name;
        EXPECT_EQ(r.entryOfB, c.entryOfB) << c.name;
    }
}

// A loaded map may put a point on its cell's border (0 or 255), where the divisors of the
// formulas vanish; such a point crosses as one just inside the cell does.
TEST(BorderCrossing, PointsOnTheBorderCrossAsJustInside) {
    const CrossingCase cases[] = {
        {"north", {10, 6, {0, 0}}, {10, 5, {255, 255}}, {}, {}},
        {"south", {10, 5, {255, 255}}, {10, 6, {0, 0}}, {}, {}},
        {"east", {10, 5, {0, 0}}, {11, 5, {255, 255}}, {}, {}},
        {"west", {11, 5, {255, 255}}, {10, 5, {0, 0}}, {}, {}},
        {"east, from the border", {10, 5, {255, 0}}, {11, 5, {0, 255}}, {}, {}},
    };
    // Mirrors the clamp inside borderCrossing. For the north row, clamped a (1, 1) and b (254,
    // 254) give x = 254 - 1 * 253 / 2 = 127.5, floored to 127; unclamped, the divisor 255 + 0 -
    // 255 would be zero.
    const auto inside = [](CellSample s) {
        s.at = {std::clamp(s.at.x, 1, 254), std::clamp(s.at.y, 1, 254)};
        return s;
    };
    for (const CrossingCase& c : cases) {
        const BorderCrossing r = borderCrossing(c.a, c.b);
        const BorderCrossing expected = borderCrossing(inside(c.a), inside(c.b));
        EXPECT_EQ(r.exitOfA, expected.exitOfA) << c.name;
        EXPECT_EQ(r.entryOfB, expected.entryOfB) << c.name;
        // Whatever the input, both points must lie within the border range 1 to 255.
        for (const CellPoint p : {r.exitOfA, r.entryOfB}) {
            EXPECT_GE(p.x, 1) << c.name;
            EXPECT_LE(p.x, 255) << c.name;
            EXPECT_GE(p.y, 1) << c.name;
            EXPECT_LE(p.y, 255) << c.name;
        }
    }
}

TEST(BorderAngle, GrowsClockwiseFromTheNorthBorder) {
    const struct {
        CellPoint p;
        double angle;
    } cases[] = {
        {kNorthEast, kNorthEastAngle}, {kSouthEast, kSouthEastAngle}, {kSouthWest, kSouthWestAngle},
        {kNorthWest, kNorthWestAngle}, {{255, 128}, 89.9955},        {{128, 255}, 180.0045},
        {{1, 128}, 270.0045},          {{128, 1}, 359.9955},
    };
    // A tolerance of .001 still tells the off-centre results apart: (255, 128) gives 89.9955
    // rather than 90 because the centre is taken as 128.01.
    for (const auto& c : cases)
        EXPECT_NEAR(borderAngle(c.p.x, c.p.y), c.angle, 0.001) << c.p.x << "," << c.p.y;
    // Any point with x 0 is an empty slot, whatever its y.
    EXPECT_EQ(borderAngle(0, 0), kNoAngle);
    EXPECT_EQ(borderAngle(0, 200), kNoAngle);
}

} // namespace
} // namespace varnock
