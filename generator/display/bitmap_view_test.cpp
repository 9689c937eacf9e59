/*
 * Tests bitmap drawing and bitmap navigation. Small palettes built in code are drawn onto a
 * RecordingCanvas whose recorded calls are counted and checked. ViewSettings are driven through
 * navigate, frameBitmap, saveView, recallView and gotoXY. The cases pin down visible ranges, pen
 * widths, LWM ONLY's questions, QUICK DRAW's thinning, the overlay scale, zoom arithmetic and
 * saturation at the int limits.
 */
#include "generator/display/bitmap_view.h"

#include "generator/display/grid_bitmap.h"
#include "generator/display/navigation.h"
#include "generator/display/recording_canvas.h"
#include "generator/model/pixel_grid.h"
#include "generator/model/random_source.h"
#include "generator/display/view_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include <vector>

namespace varnock {
namespace {

using Kind = RecordingCanvas::Kind;

// A small bitmap built in code: index 0 background, 1 red, 2 green (VTP only), 3 grey.
struct TestBitmap {
    TestBitmap(int w, int h) : pixels(std::size_t(w * h), 0) {
        palette[1] = {255, 0, 0};
        palette[2] = {0, 255, 0};
        palette[3] = {90, 90, 90};
        // view borrows this object's own pixels and palette, so it stays valid only while the
        // TestBitmap is neither copied nor moved.
        view = {w, h, pixels.data(), std::size_t(w), &palette};
    }
    void set(int x, int y, std::uint8_t c) { pixels[std::size_t(y * view.width + x)] = c; }
    std::vector<std::uint8_t> pixels;
    std::array<PaletteEntry, 256> palette{};
    IndexedBitmap view;
};

TEST(BitmapView, VisibleRangeAndPenWidth) {
    struct Case {
        int w, h, ox, oy, p;
        VisibleRange expected;
    };
    // In the third case, offset −501 at pixel size 10 gives 50.1, so the first row is 50, and the
    // columns start at 1000 / 10 = 100. The second case shows the last column clamped to the
    // bitmap's 7999.
    const Case cases[] = {
        {100, 80, 100, 100, 10, {0, 79, 0, 99}},
        {8000, 6000, 100, 100, 2, {0, 5300, 0, 7999}},
        {8000, 6000, -1000, -501, 10, {50, 1120, 100, 1720}},
    };
    for (const Case& c : cases) {
        const VisibleRange v = visibleRange(c.w, c.h, c.ox, c.oy, c.p);
        EXPECT_EQ(v.firstRow, c.expected.firstRow);
        EXPECT_EQ(v.lastRow, c.expected.lastRow);
        EXPECT_EQ(v.firstColumn, c.expected.firstColumn);
        EXPECT_EQ(v.lastColumn, c.expected.lastColumn);
    }
    EXPECT_TRUE(visibleRange(10, 10, 0, 0, 0).empty());
    EXPECT_EQ(bitmapPenWidth(50), 2);
    EXPECT_EQ(bitmapPenWidth(51), 3);
    EXPECT_EQ(bitmapPenWidth(80), 3);
    EXPECT_EQ(bitmapPenWidth(81), 4);
}

TEST(BitmapView, DrawsLinePixelsOnlyAndHonoursLwmOnly) {
    TestBitmap b(4, 3);
    b.set(0, 0, 1);
    b.set(1, 1, 2);
    b.set(2, 2, 3); // grey: never drawn
    b.set(3, 2, 1);
    int asked = 0;
    BitmapDrawOptions options;
    options.background = {100, 10, 200};
    options.vtpOnly = [&](int c) {
        ++asked;
        return c == 2;
    };
    RecordingCanvas plain;
    // Points sit at offset + index × pixel size, so the pixel at (3, 2) lands at (130, 220).
    // Background 0 and grey 3 draw nothing, which leaves three points.
    redrawBitmap(plain, b.view, 100, 200, 10, options);
    EXPECT_EQ(asked, 0); // only LWM ONLY asks for targets
    const auto points = plain.of(Kind::Point);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x1, 100);
    EXPECT_EQ(points[0].y1, 200);
    EXPECT_EQ(points[1].colour, (Rgb{0, 255, 0}));
    EXPECT_EQ(points[2].x1, 130);
    EXPECT_EQ(points[2].y1, 220);
    const auto frame = plain.of(Kind::Box);
    ASSERT_EQ(frame.size(), 1u);
    // The frame ends at the last pixel's position: (4 − 1) × 10 + 100 = 130 and (3 − 1) × 10 + 200
    // = 220.
    EXPECT_EQ(frame[0].x2, 130);
    EXPECT_EQ(frame[0].y2, 220);
    EXPECT_EQ(frame[0].colour, (Rgb{75, 0, 175}));

    options.lwmOnly = true;
    RecordingCanvas lwm;
    redrawBitmap(lwm, b.view, 100, 200, 10, options);
    // With LWM ONLY, index 2 (VTP only) is dropped. vtpOnly is asked about indexes 1 and 2, while
    // grey 3 is refused before any question.
    EXPECT_EQ(lwm.of(Kind::Point).size(), 2u);
    EXPECT_EQ(asked, 2); // once for each index met
}

TEST(BitmapView, QuickDrawThinsSmallPixels) {
    TestBitmap b(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            b.set(x, y, 1);
    BitmapDrawOptions options;
    options.quickDraw = true;
    ScriptedRandomSource random({0.0});
    options.random = &random;
    RecordingCanvas every2;
    // Pixel size 3 is below 4, so rows and columns 0, 2, 4, 6 and 8 are drawn. Random 0.0 gives 0
    // × 12, which is never above 3, so thinning drops nothing.
    redrawBitmap(every2, b.view, 0, 0, 3, options);
    EXPECT_EQ(every2.of(Kind::Point).size(), 25u); // every second row and column
    ScriptedRandomSource high({0.9});              // 0.9 x 12 exceeds a pixel size of 8
    options.random = &high;
    RecordingCanvas skipped;
    redrawBitmap(skipped, b.view, 0, 0, 8, options);
    EXPECT_TRUE(skipped.of(Kind::Point).empty());
    // At pixel size 10 thinning no longer applies, so the same random source drops nothing and all
    // 100 pixels are drawn.
    RecordingCanvas big;
    redrawBitmap(big, b.view, 0, 0, 10, options);
    EXPECT_EQ(big.of(Kind::Point).size(), 100u);
}

TEST(BitmapView, PixelSizeZeroOnlyClears) {
    TestBitmap b(3, 3);
    b.set(1, 1, 1);
    RecordingCanvas canvas;
    redrawBitmap(canvas, b.view, 0, 0, 0, {});
    // Clear is the only recorded call: no overlay, frame or points follow.
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].kind, Kind::Clear);
}

TEST(BitmapView, LandclassOverlayScalesToTheBitmap) {
    TestBitmap b(4, 4);
    TestBitmap landclass(2, 2);
    landclass.set(1, 1, 1);
    landclass.set(0, 1, 3);
    BitmapDrawOptions options;
    options.landclass = &landclass.view;
    RecordingCanvas canvas;
    redrawBitmap(canvas, b.view, 100, 100, 10, options);
    const auto points = canvas.of(Kind::Point);
    ASSERT_EQ(points.size(), 1u);
    // Overlay cells are spaced 10 × 4 / 2 = 20 apart. The grey cell and the background cells are
    // skipped, and the all-background bitmap adds no points.
    EXPECT_EQ(points[0].x1, 100 + 1 * 10 * 4 / 2);
    EXPECT_EQ(points[0].penWidth, 10);
}

TEST(BitmapView, PixelGridShowsColourIndexesButNotTraceMarks) {
    PixelGrid grid(3, 2);
    grid.set(0, 0, 7);
    grid.set(1, 0, 255);
    grid.set(2, 1, 11000); // a traced pixel
    grid.set(0, 1, -5);
    const GridBitmap b = gridBitmap(grid);
    ASSERT_EQ(b.width, 3);
    ASSERT_EQ(b.height, 2);
    // Pixels come out row by row. Values outside 0 to 255, the trace mark 11000 and −5, become
    // background 0.
    EXPECT_EQ(b.pixels, (std::vector<std::uint8_t>{7, 255, 0, 0, 0, 0}));
}

TEST(BitmapNavigation, MovesZoomsAndFrames) {
    ViewSettings v;
    navigate(ViewMode::Bitmap, v, NavigationButton::UpFast);
    navigate(ViewMode::Bitmap, v, NavigationButton::Right);
    EXPECT_EQ(v.bitmapOffsetX, -900);
    EXPECT_EQ(v.bitmapOffsetY, 7600);
    EXPECT_DOUBLE_EQ(v.centreY, 0); // the map view is untouched

    struct ZoomCase {
        int ox, oy, p;
        NavigationButton button;
        int ex, ey, ep;
    };
    // The offsets keep picture point (8100, 5350) fixed while scaling by the exact factor.
    // ZoomInFast gives 8100 − (8100 − 100) × 3 = −15900, and ZoomOut gives 8100 − 8000 / 1.5 ≈
    // 2767. Only the new pixel size is rounded, so 10 / 1.5 becomes 7.
    const ZoomCase zooms[] = {
        {100, 100, 10, NavigationButton::ZoomInFast, -15900, -10400, 30},
        {100, 100, 10, NavigationButton::ZoomIn, -3900, -2525, 15},
        {100, 100, 10, NavigationButton::ZoomOut, 2767, 1850, 7},
        {100, 100, 10, NavigationButton::ZoomOutFast, 5433, 3600, 3},
        {8100, 5350, 3, NavigationButton::ZoomIn, 8100, 5350, 4}, // 4.5 rounds to even
    };
    for (const ZoomCase& z : zooms) {
        v.bitmapOffsetX = z.ox;
        v.bitmapOffsetY = z.oy;
        v.pixelSize = z.p;
        navigate(ViewMode::Bitmap, v, z.button);
        EXPECT_EQ(v.bitmapOffsetX, z.ex);
        EXPECT_EQ(v.bitmapOffsetY, z.ey);
        EXPECT_EQ(v.pixelSize, z.ep);
    }

    DisplayState display;
    v.bitmapOffsetX = 300;
    v.bitmapOffsetY = 400;
    v.pixelSize = 12;
    frameBitmap(1600, 1200, v, display);
    EXPECT_EQ(v.pixelSize, 6); // R(min(10, 6.034...))
    EXPECT_EQ(v.bitmapOffsetX, 100);
    EXPECT_EQ(v.bitmapOffsetY, 100);
    // A second frameBitmap puts back the pixel size and offsets from before the first call.
    frameBitmap(1600, 1200, v, display);
    EXPECT_EQ(v.pixelSize, 12);
    EXPECT_EQ(v.bitmapOffsetX, 300);
    EXPECT_EQ(v.bitmapOffsetY, 400);
    // A 0 × 0 bitmap leaves the pixel size unchanged.
    frameBitmap(0, 0, v, display);
    EXPECT_EQ(v.pixelSize, 12);
}

TEST(BitmapNavigation, SaveRecallAndGotoXY) {
    ViewSettings v;
    DisplayState display;
    v.zoom = 4;
    v.centreX = 10;
    v.bitmapOffsetX = 500;
    saveView(v, display);
    v.zoom = 1;
    v.centreX = 0;
    v.bitmapOffsetX = 0;
    recallView(ViewMode::Map, v, display);
    EXPECT_DOUBLE_EQ(v.zoom, 4);
    EXPECT_DOUBLE_EQ(v.centreX, 10);
    EXPECT_EQ(v.bitmapOffsetX, 0); // the map view recalls only its own part
    recallView(ViewMode::Bitmap, v, display);
    EXPECT_EQ(v.bitmapOffsetX, 500);

    v.pixelSize = 3;
    // Blanks around a number are accepted.
    EXPECT_TRUE(gotoXY(" 100 ", "50", v));
    EXPECT_EQ(v.bitmapOffsetX, 7800);
    EXPECT_EQ(v.bitmapOffsetY, 2525);
    EXPECT_FALSE(gotoXY("x", "50", v));
    EXPECT_EQ(v.bitmapOffsetX, 7800);
    const ViewSettings before = v;
    // Each refused input (infinity, NaN, values too large or beyond the double range, or values
    // gotoXY rejects) returns false and leaves every field of the view as it was.
    for (const auto& [x, y] : {std::pair{"inf", "50"}, {"50", "nan"}, {"1e12", "50"}, {"50", "-1e12"},
                               {"40000", "5"}, {"-3", "5"}, {"1e400", "5"}}) {
        EXPECT_FALSE(gotoXY(x, y, v)) << x << " " << y;
        EXPECT_EQ(v, before) << x << " " << y;
    }
}

// Pans and zooms stop at the ends of the int range instead of wrapping round.
TEST(BitmapNavigation, PanAndZoomSaturate) {
    ViewSettings v;
    v.bitmapOffsetX = INT_MAX - 10;
    v.bitmapOffsetY = INT_MIN + 10;
    navigate(ViewMode::Bitmap, v, NavigationButton::LeftFast);
    navigate(ViewMode::Bitmap, v, NavigationButton::DownFast);
    EXPECT_EQ(v.bitmapOffsetX, INT_MAX);
    EXPECT_EQ(v.bitmapOffsetY, INT_MIN);
    // From INT_MAX / 2 both zoom steps would pass INT_MAX, so the pixel size stops there and the
    // offsets, already at the limits, stay put.
    v.pixelSize = INT_MAX / 2;
    for (NavigationButton zoom : {NavigationButton::ZoomInFast, NavigationButton::ZoomIn}) {
        navigate(ViewMode::Bitmap, v, zoom);
        EXPECT_EQ(v.pixelSize, INT_MAX);
        EXPECT_EQ(v.bitmapOffsetX, INT_MAX);
        EXPECT_EQ(v.bitmapOffsetY, INT_MIN);
    }
}

} // namespace
} // namespace varnock
