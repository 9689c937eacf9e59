/*
 * Tests the VTP polygon text writers: the item count line of lines and areas on both sides of the
 * extended count, an area dropping a last point that repeats its first, and the approach point.
 * The helpers build a level row of points and cut the count lines out of the text written.
 */
#include "generator/writers/vtp_polygon_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace varnock {
namespace {

// Gives `count` points on y 6000 with x stepping by 10 from 5000, so 3 gives (5000, 6000), (5010,
// 6000) and (5020, 6000); a line's points and an area's are built the same way.
std::vector<VtpPoint> points(int count) {
    std::vector<VtpPoint> p;
    for (int k = 0; k < count; ++k)
        p.push_back({5000 + 10 * k, 6000});
    return p;
}

// The lines from the item count on, up to the first point.
std::string countLines(const std::string& text) {
    const std::size_t from = text.find("VTPPolyMethod2");
    // The text ends at whichever point record comes first. If one kind is absent its find is npos,
    // so std::min picks the other.
    return text.substr(from, std::min(text.find("VTPWidePoint "), text.find("VTPPointXY2 ")) - from);
}

TEST(VtpPolygonText, ItemCountsFrom31OnAreExtended) {
    // A line has three items more than its segment has points after the first; an area one per
    // point.
    struct Case {
        bool line;
        int points;
        const char* expected;
    };
    // Worked counts: a line of 28 points has 27 after the first plus 3, giving 30, and 29 points
    // give 31, so the five-bit field holds 31 and the extended line holds 31 less than the count
    // (0, then 1 for 30 points). An area's count is its point count, so 31 points also give 31 and
    // 0. The second field reads 1 in every line case and 0 in every area case.
    const Case cases[] = {
        {true, 28, "VTPPolyMethod2  30, 1, 0\r\n"},
        {true, 29, "VTPPolyMethod2 31, 1, 0\r\nVTPPolyMethod2Ex  0\r\n\r\n"},
        {true, 30, "VTPPolyMethod2 31, 1, 0\r\nVTPPolyMethod2Ex  1\r\n\r\n"},
        {false, 30, "VTPPolyMethod2  30, 0, 0\r\n"},
        {false, 31, "VTPPolyMethod2 31, 0, 0\r\nVTPPolyMethod2Ex  0\r\n\r\n"},
    };
    for (const Case& c : cases) {
        std::string text;
        (c.line ? appendWideLine : appendArea)(text, points(c.points), {3, 0, 20});
        EXPECT_EQ(countLines(text), c.expected) << c.points << " points";
    }
}

TEST(VtpPolygonText, AreaLeavesOutALastPointOnlyWhenItRepeatsTheFirst) {
    std::vector<VtpPoint> ring = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::string open;
    appendArea(open, ring, {3, 0, 20});
    ring.push_back(ring.front());
    std::string closed;
    appendArea(closed, ring, {3, 0, 20});

    // Equal text shows the repeated closing point adds nothing. The count of 4 and the record for
    // (0, 10) show that no real vertex of the open ring is lost.
    EXPECT_EQ(open, closed);
    EXPECT_NE(open.find("VTPPolyMethod2  4, 0, 0\r\n"), std::string::npos) << open;
    EXPECT_NE(open.find("VTPPointXY2  0,  10\r\n"), std::string::npos) << open;
}

TEST(VtpPolygonText, ApproachPointStepsBackTowardsThePreviousPoint) {
    struct Case {
        VtpPoint previous, last, expected;
    };
    // Each axis moves one unit from the last point towards the previous one, e.g. (200, 300) after
    // (100, 100) gives (199, 299). An axis where both agree stays put, and two equal points give
    // the point itself.
    const Case cases[] = {
        {{100, 100}, {200, 300}, {199, 299}},
        {{300, 300}, {200, 100}, {201, 101}},
        {{200, 50}, {200, 100}, {200, 99}},
        {{200, 100}, {200, 100}, {200, 100}},
    };
    for (const Case& c : cases) {
        const VtpPoint a = approachPoint(c.previous, c.last);
        EXPECT_EQ(a, c.expected) << c.last.x << ", " << c.last.y;
    }
}

} // namespace
} // namespace varnock
