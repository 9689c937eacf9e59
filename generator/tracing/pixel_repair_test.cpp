/*
 * Tests repairPixels on small bitmaps drawn from strings: each case is drawn, turned into a grid,
 * repaired in place and read back as strings. The result is compared row by row with the expected
 * picture.
 */
#include "generator/tracing/pixel_repair.h"

#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Turns the grid back into strings using the characters the cases are drawn with, so expected rows
// read like the input. Any other value shows as '?', which makes an unexpected value fail the
// comparison.
std::vector<std::string> rowsOf(const PixelGrid& g) {
    std::vector<std::string> rows;
    for (int y = 0; y < g.height(); ++y) {
        std::string row;
        for (int x = 0; x < g.width(); ++x) {
            const int v = g.at(x, y);
            row += v == 0 ? '.' : v == 10 ? 'L' : v == 100 ? 'G' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(PixelRepair, ClearsInnerCornersInScanOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        // The top-left pixel goes first; the bottom-right then still has its north and west
        // neighbours and goes too.
        {"2 x 2 block", {"....", ".LL.", ".LL.", "...."}, {"....", "..L.", ".L..", "...."}},
        {"L-shaped step", {".....", ".L...", ".LL..", "..L..", "....."}, {".....", ".L...", "..L..", "..L..", "....."}},
        {"grey pixels stay", {"....", ".GG.", ".GG.", "...."}, {"....", ".GG.", ".GG.", "...."}},
        {"border rows and columns stay", {"LL..", "L...", "....", "...."}, {"LL..", "L...", "....", "...."}},
    };
    for (const Case& c : cases) {
        // Each failing expectation then names the case it came from.
        SCOPED_TRACE(c.name);
        const auto b = test::drawBitmap(c.before);
        PixelGrid g = test::gridOf(b);
        // The palette comes from the same drawn bitmap, so whether 'G' counts as coloured depends
        // on that bitmap's palette entries.
        repairPixels(g, b.palette);
        EXPECT_EQ(rowsOf(g), c.after);
    }
}

} // namespace
} // namespace varnock
