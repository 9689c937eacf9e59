/*
 * Tests rasterizePath on a 40 x 30 frame with a table of lines and rings. For each it checks the
 * number of paths, whether they are closed, that every pixel lies inside the frame, and whether
 * open paths end on the border. expectOnePixelWide tests every pair of pixels in a path against
 * the one-pixel-wide rule.
 */
#include "generator/geodata/outline_raster.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace varnock {
namespace {

bool touching(RasterPixel a, RasterPixel b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }
bool onBorder(RasterPixel p, int w, int h) { return p.x == 0 || p.y == 0 || p.x == w - 1 || p.y == h - 1; }

// What read-in needs of a drawn path: each pixel touches the one before and after it and no
// other of the path (a corner pixel or a step back would give it a third neighbour).
void expectOnePixelWide(const PixelPath& path, const char* name) {
    const auto& p = path.pixels;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // Pixels next to each other in drawing order, and for a closed path also its first and
            // last pixel, must touch; no other pair may. This finds gaps as well as corner pixels.
            const bool sequence = j == i + 1 || (path.closed && i == 0 && j == n - 1);
            EXPECT_EQ(touching(p[i], p[j]), sequence)
                << name << ": pixels " << i << " (" << p[i].x << "," << p[i].y << ") and " << j << " (" << p[j].x
                << "," << p[j].y << ")";
        }
}

TEST(OutlineRaster, PathsAreOnePixelWideAndEndOnTheFrame) {
    constexpr int w = 40, h = 30;
    // In "ring finer than a pixel" every point rounds to (10, 10), too few pixels for a ring, so
    // no path is drawn. "Line doubling back" ends at (15, 5), inside the frame, so its ends are
    // not on the border.
    const struct {
        const char* name;
        std::vector<PixelPoint> points;
        bool closed;
        std::size_t paths;
        bool pathClosed;
        bool endsOnBorder;
    } cases[] = {
        {"ring inside, with sharp and square corners", {{5, 5}, {30, 5}, {30, 20}, {18, 8}, {5, 20}}, true, 1, true, false},
        {"ring leaving the frame and coming back, joined across its start",
         {{20, 10}, {60, 10}, {60, 20}, {20, 20}},
         true,
         1,
         false,
         true},
        {"ring leaving three times: three pieces", {{20, 5}, {50, 5}, {20, 12}, {50, 20}, {20, 25}, {-10, 15}}, true, 3,
         false, true},
        {"line across the frame", {{-5, -5}, {50, 40}}, false, 1, false, true},
        {"line doubling back on itself", {{5, 5}, {25, 5}, {15, 5.2}}, false, 1, false, false},
        {"ring finer than a pixel", {{10, 10}, {10.4, 10}, {10.4, 10.4}}, true, 0, false, false},
        {"line wholly outside", {{-5, -5}, {-1, 50}}, false, 0, false, false},
    };
    for (const auto& c : cases) {
        std::vector<PixelPath> out;
        rasterizePath(c.points, c.closed, w, h, out);
        ASSERT_EQ(out.size(), c.paths) << c.name;
        for (const PixelPath& path : out) {
            EXPECT_EQ(path.closed, c.pathClosed) << c.name;
            expectOnePixelWide(path, c.name);
            for (const RasterPixel p : path.pixels)
                EXPECT_TRUE(p.x >= 0 && p.x < w && p.y >= 0 && p.y < h) << c.name;
            // Closed paths have no ends, so only open ones are checked against endsOnBorder.
            if (!path.closed) {
                EXPECT_EQ(onBorder(path.pixels.front(), w, h) && onBorder(path.pixels.back(), w, h), c.endsOnBorder)
                    << c.name;
            }
        }
    }
}

} // namespace
} // namespace varnock
