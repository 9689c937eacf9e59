#include "generator/model/pixel_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace varnock {
namespace {

TEST(PixelGrid, HoldsValuesInsideAndTheSpareRowAndColumn) {
    PixelGrid g(4, 3);
    EXPECT_EQ(g.width(), 4);
    EXPECT_EQ(g.height(), 3);
    EXPECT_TRUE(g.set(0, 0, 7));
    EXPECT_TRUE(g.set(3, 2, 11000));
    EXPECT_TRUE(g.set(1, 2, 32000));
    EXPECT_TRUE(g.set(2, 1, -5));
    EXPECT_EQ(g.at(0, 0), 7);
    EXPECT_EQ(g.at(3, 2), 11000);
    EXPECT_EQ(g.at(1, 2), 32000);
    EXPECT_EQ(g.at(2, 1), -5);
    EXPECT_EQ(g.at(1, 0), 0);
    // The spare row and column exist and are no pixels of the bitmap.
    EXPECT_EQ(g.at(4, 3), 0);
    EXPECT_TRUE(g.set(4, 1, 9));
    EXPECT_EQ(g.at(4, 1), 9);
    EXPECT_EQ(g.at(0, 2), 0); // the spare column does not spill into the next row
    EXPECT_FALSE(g.inside(4, 1));
    EXPECT_TRUE(g.inside(3, 2));
}

TEST(PixelGrid, OutsideReadsBackgroundAndWritesNothing) {
    PixelGrid g(4, 3);
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 4; ++x)
            g.set(x, y, 1);
    const int outside[][2] = {{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {-1, -1}, {5, 4}, {100000, 2}};
    for (const auto& p : outside) {
        EXPECT_FALSE(g.set(p[0], p[1], 99)) << p[0] << "," << p[1];
        EXPECT_EQ(g.at(p[0], p[1]), 0) << p[0] << "," << p[1];
        EXPECT_FALSE(g.inside(p[0], p[1]));
    }
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 4; ++x)
            EXPECT_EQ(g.at(x, y), 1) << x << "," << y;
}

TEST(PixelGrid, AllocatingAgainClears) {
    PixelGrid g(2, 2);
    g.set(1, 1, 5);
    g.allocate(3, 1);
    EXPECT_EQ(g.at(1, 1), 0);
    EXPECT_EQ(g.width(), 3);
    g.allocate(-2, 5);
    EXPECT_EQ(g.width(), 0);
    EXPECT_FALSE(g.inside(0, 0));
    PixelGrid empty;
    EXPECT_EQ(empty.at(0, 0), 0);
    EXPECT_FALSE(empty.set(1, 1, 3));
}

// The grid holds a byte per pixel while its values fit in 256 codes and turns to 16-bit values
// when they do not; what it reads must be what was written either way. Each case writes a
// bitmap's colours row by row, then random marks and colours, and compares every pixel (through
// at() and through rows) with a plain array of the values.
TEST(PixelGrid, ReadsWhatWasWrittenWhetherHeldInBytesOrSixteenBits) {
    struct Case {
        const char* name;
        int colours;          // the bitmap's colours are 0 to colours - 1
        int marks;            // distinct mark values written afterwards
        bool laterColours;    // colours written over traced pixels, including 250 and 251
        bool turnsWide;
    };
    const Case cases[] = {
        {"few colours, few marks", 12, 6, true, false},
        {"marks up to the free codes", 40, 209, false, false},
        {"more marks than free codes", 40, 230, false, true},
        {"every colour in the bitmap", 256, 1, false, true},
        {"a colour whose code a mark took", 12, 6, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int w = 37, h = 23;
        std::mt19937 random(7);
        PixelGrid g(w, h);
        std::vector<std::int16_t> model(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
        auto put = [&](int x, int y, std::int16_t v) {
            ASSERT_TRUE(g.set(x, y, v));
            model[static_cast<std::size_t>(y * (w + 1) + x)] = v;
        };
        std::vector<std::uint8_t> line(static_cast<std::size_t>(w));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Every colour at least once, and long stretches of background.
                const int k = y * w + x;
                line[static_cast<std::size_t>(x)] =
                    static_cast<std::uint8_t>(k < c.colours ? k : (random() % 3 == 0 ? random() % c.colours : 0));
                model[static_cast<std::size_t>(y * (w + 1) + x)] = line[static_cast<std::size_t>(x)];
            }
            g.setColourRow(y, line.data());
        }
        std::vector<std::int16_t> marks;
        for (int m = 0; m < c.marks; ++m)
            marks.push_back(static_cast<std::int16_t>(m == 0 ? 32000 : 11000 + m * 7 - 300));
        for (int k = 0; k < 3000; ++k) {
            const int x = static_cast<int>(random() % (w + 1));
            const int y = static_cast<int>(random() % (h + 1));
            put(x, y, marks[static_cast<std::size_t>(k < c.marks ? k : random() % c.marks)]);
            if (c.laterColours && k % 5 == 0)
                put(static_cast<int>(random() % w), static_cast<int>(random() % h),
                    static_cast<std::int16_t>(k % 2 ? 250 : random() % (c.colours + 1)));
        }
        if (c.turnsWide && !c.laterColours && c.colours < 250)
            put(3, 4, static_cast<std::int16_t>(249)); // the first code given to a mark
        EXPECT_EQ(g.holdsWideValues(), c.turnsWide);
        for (int y = 0; y <= h; ++y) {
            const PixelGrid::Row r = g.row(y);
            for (int x = 0; x <= w; ++x) {
                const std::int16_t expected = model[static_cast<std::size_t>(y * (w + 1) + x)];
                ASSERT_EQ(g.at(x, y), expected) << x << "," << y;
                ASSERT_EQ(r[x], expected) << x << "," << y;
            }
            for (int x = 0; x + 8 <= w + 1; ++x) {
                bool zero = true;
                for (int k = x; k < x + 8; ++k)
                    zero = zero && model[static_cast<std::size_t>(y * (w + 1) + k)] == 0;
                ASSERT_EQ(r.eightZero(x), zero) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace varnock
