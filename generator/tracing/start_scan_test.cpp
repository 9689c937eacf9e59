/*
 * Checks which pixel values start a trace, how a typed read-in box is fitted to a bitmap, and
 * where the start-pixel scan lands from several restart points and boxes.
 */
#include "generator/tracing/start_scan.h"

#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(StartScan, TellsStartValuesFromBackground) {
    const auto palette = test::testPalette(); // 0 and 100 grey
    struct Case {
        int value;
        bool starts;
    };
    const Case cases[] = {{0, false},    {1, true},      {100, false},   {249, true}, {250, false},
                          {251, true},   {252, false},   {253, false},   {254, true}, {255, false},
                          {1000, false}, {11007, false}, {32000, false}, {-5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(startsTrace(c.value, palette), c.starts) << c.value;
}

TEST(StartScan, FitsTheReadInBoxToTheBitmap) {
    struct Case {
        ReadInBox typed;
        ReadInBox fitted;
    };
    // For a 16 by 10 bitmap the last column is 15 and the last row is 9.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 15, 0, 9}},         // all zero: the whole bitmap
        {{0, 32767, 0, 32767}, {0, 15, 0, 9}}, // beyond the edges: clamped
        {{3, 7, 2, 5}, {3, 7, 2, 5}},          // inside: kept
        {{4, 0, 0, 0}, {4, 0, 0, 9}},          // only both-zero edges widen
    };
    for (const Case& c : cases)
        EXPECT_EQ(clampReadInBox(c.typed, 16, 10), c.fitted);
}

TEST(StartScan, FindsTheFirstStartPixelInsideTheBoxFromTheRestartRow) {
    const auto b = test::drawBitmap({"L.....", "..G..R", ".M....", "....L."});
    const PixelGrid g = test::gridOf(b);
    RecordingReporter r;
    const ReadInBox whole{0, 5, 0, 3};
    EXPECT_EQ(findStartPixel(g, b.palette, whole, {0, 0}, r), (Pixel{0, 0}));
    EXPECT_EQ(findStartPixel(g, b.palette, whole, {1, 0}, r), (Pixel{5, 1})); // the grey G is skipped
    // The pixel at x 1 on row 2 lies before from.x and is not looked at.
    EXPECT_EQ(findStartPixel(g, b.palette, whole, {2, 2}, r), (Pixel{4, 3})); // the rest of the row first
    // Row 1 is scanned from column 2, and its pixel at x 5 lies outside the box; so does row 2's
    // pixel at x 1.
    EXPECT_EQ(findStartPixel(g, b.palette, ReadInBox{2, 4, 0, 3}, {0, 1}, r), (Pixel{4, 3}));
    // The from row lies below the box's bottom row, so no row is scanned.
    EXPECT_EQ(findStartPixel(g, b.palette, ReadInBox{0, 3, 0, 2}, {0, 3}, r), std::nullopt);
}

} // namespace
} // namespace varnock
