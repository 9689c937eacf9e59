#include "generator/display/bitmap_clicks.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

struct TestBitmap {
    TestBitmap(int w, int h) : pixels(std::size_t(w * h), 0) {
        palette[1] = {255, 0, 0};
        palette[2] = {0, 0, 255};
        palette[3] = {90, 90, 90}; // grey
        view = {w, h, pixels.data(), std::size_t(w), &palette};
    }
    void set(int x, int y, std::uint8_t c) { pixels[std::size_t(y * view.width + x)] = c; }
    std::vector<std::uint8_t> pixels;
    std::array<PaletteEntry, 256> palette{};
    IndexedBitmap view;
};

TEST(BitmapClicks, ClickedPixelRoundsHalfUpAndClamps) {
    struct Case {
        double mx, my;
        BitmapPixel expected;
    };
    // Offset (100, 200), pixel size 10, a 20 x 10 bitmap.
    const Case cases[] = {
        {100, 200, {0, 0}},
        {145, 200, {5, 0}}, // 4.5: exactly between two centres goes to the higher
                            // pixel
        {144.9, 244, {4, 4}},
        {155, 255, {6, 6}},
        {50, 150, {0, 0}}, // left of and above the bitmap
        {5000, 5000, {19, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickedPixel({c.mx, c.my}, 100, 200, 10, 20, 10), c.expected) << c.mx << "," << c.my;
    EXPECT_EQ(clickedPixel({0, 0}, 0, 0, 10, 0, 0), std::nullopt);
}

TEST(BitmapClicks, SnapTriesNorthFirstThenTheRemainingDirectionsFromTheNewPixel) {
    // A horizontal line on row 2 from x 1 to x 5; the click lands below it at (3, 3).
    TestBitmap b(8, 6);
    for (int x = 1; x <= 5; ++x)
        b.set(x, 2, 1);
    // N moves to (3, 2); NE from there is (4, 1), background; E moves on to (4, 2); SE, S and SW
    // from (4, 2) find background, W goes back to (3, 2).
    EXPECT_EQ(snapToLine(b.view, {3, 3}), (BitmapPixel{3, 2}));
    // A line that turns south-east: N to (3, 2), E to (4, 2), SE to (5, 3), then NW back to
    // (4, 2), each step taken from where the last one ended.
    TestBitmap bend(8, 6);
    bend.set(3, 2, 1);
    bend.set(4, 2, 1);
    bend.set(5, 3, 1);
    EXPECT_EQ(snapToLine(bend.view, {3, 3}), (BitmapPixel{4, 2}));
    // A pixel on a line stays put; a lone background pixel too.
    EXPECT_EQ(snapToLine(b.view, {2, 2}), (BitmapPixel{2, 2}));
    EXPECT_EQ(snapToLine(b.view, {7, 5}), (BitmapPixel{7, 5}));
    // At the border no step leaves the bitmap.
    TestBitmap corner(3, 3);
    corner.set(1, 0, 2);
    EXPECT_EQ(snapToLine(corner.view, {0, 0}), (BitmapPixel{1, 0}));
}

TEST(BitmapClicks, PixelSearchRingsSkipGreyAndReadRowByRow) {
    TestBitmap b(20, 20);
    b.set(10, 10, 3); // grey under the click
    b.set(12, 8, 1);  // ring 2, row 8
    b.set(8, 9, 2);   // ring 2, row 9: found later in the same ring
    PixelSearch s = searchLinePixel(b.view, {10, 10});
    ASSERT_TRUE(s.found);
    EXPECT_EQ(*s.found, (BitmapPixel{12, 8}));
    EXPECT_EQ(s.lastIndex, 1);

    TestBitmap empty(20, 20);
    empty.set(19, 19, 3);
    s = searchLinePixel(empty.view, {14, 14}); // radius 5 reaches (19, 19) last
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.lastIndex, 3);
}

TEST(BitmapClicks, PositionTextOfAPixel) {
    // A 3 x 3 bitmap centred on 10 N 40 E, 2 degrees by 1 degree: pixel (0, 0) is the north-west
    // corner. Both numbers are in the general format, with its blank before positive values.
    EXPECT_EQ(pixelPositionText({0, 0}, 3, 3, 10, 40, 2, 1), std::string(11, ' ') + " 39    10.5");
    EXPECT_EQ(pixelPositionText({2, 1}, 3, 3, 10, 40, 2, 1), std::string(11, ' ') + " 41    10");
    EXPECT_EQ(pixelPositionText({0, 2}, 3, 3, -10, -40, 2, 1), std::string(11, ' ') + "-41   -10.5");
}

} // namespace
} // namespace varnock
