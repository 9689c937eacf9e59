/*
 * Checks the map view against worked cases. storeOfRuns builds a store of identical red runs at
 * one cell, and RecordingCanvas records every draw call so each test counts points and lines or
 * reads their colours, pens and positions. Navigation is driven through navigate and then turned
 * into a transform with MapTransform::of.
 */
#include "generator/display/map_view.h"

#include "generator/display/navigation.h"
#include "generator/display/recording_canvas.h"
#include "generator/model/map_point_store.h"
#include "generator/display/view_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

using Kind = RecordingCanvas::Kind;

constexpr DisplayColours kColours{{10, 20, 30}, {40, 40, 40}, {50, 50, 50}};

// Entry 0 is the placeholder, then `runs` of `points` points each ended by a separator, all at
// global cell (1000, 500) position (100, 100) and colour index 7 (palette red).
MapPointStore storeOfRuns(int runs, int points) {
    // Each run needs points + 1 entries, its separator included; the extra 10 leave room for the
    // placeholder at entry 0.
    MapPointStore store(runs * (points + 1) + 10);
    store.setPlaceholder();
    store.palette[7] = {255, 0, 0};
    int i = 0;
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < points; ++k) {
            ++i;
            store.n8x[std::size_t(i)] = 31;
            store.px[std::size_t(i)] = 1000;
            store.py[std::size_t(i)] = 500;
            store.x13[std::size_t(i)] = 100;
            store.y13[std::size_t(i)] = 100;
            store.type[std::size_t(i)] = 7;
        }
        ++i;
        store.n8x[std::size_t(i)] = MapPointStore::kSeparatorMark;
        store.x13[std::size_t(i)] = 255;
        store.y13[std::size_t(i)] = 255;
        store.type[std::size_t(i)] = 7;
    }
    // lastIndex equals readInCount, so every entry is a line entry and no fill point is drawn.
    store.lastIndex = store.readInCount = i;
    return store;
}

std::size_t pointsDrawn(const RecordingCanvas& canvas) {
    return canvas.of(Kind::Point).size();
}

TEST(MapView, ZoomButtonsScaleTheMap) {
    ViewSettings view;
    navigate(ViewMode::Map, view, NavigationButton::ZoomInFast);
    navigate(ViewMode::Map, view, NavigationButton::ZoomInFast);
    // Two fast zooms multiply zoom by 16, so scale 1600 means the start scale was 100.
    EXPECT_DOUBLE_EQ(MapTransform::of(view).scale, 1600);
    navigate(ViewMode::Map, view, NavigationButton::ZoomOutFast);
    navigate(ViewMode::Map, view, NavigationButton::ZoomOutFast);
    EXPECT_DOUBLE_EQ(MapTransform::of(view).scale, 100);
    navigate(ViewMode::Map, view, NavigationButton::ZoomIn);
    EXPECT_DOUBLE_EQ(MapTransform::of(view).scale, 200);
    // Moves are picture units turned into cells by the scale.
    navigate(ViewMode::Map, view, NavigationButton::RightFast);
    navigate(ViewMode::Map, view, NavigationButton::Up);
    // After ZoomIn the scale is 200: RightFast moves 4500 / 200 = 22.5 cells right and Up moves
    // 900 / 200 = 4.5 cells up, starting from centre 0.
    EXPECT_DOUBLE_EQ(view.centreX, 22.5);
    EXPECT_DOUBLE_EQ(view.centreY, -4.5);
}

TEST(MapView, TransformPutsTheCentreAtTheOriginAndCompressesY) {
    MapPointStore store = storeOfRuns(1, 1);
    const MapTransform t{200, 999, 499};
    const PicturePosition at = t.pictureOf(store, 1);
    // Entry 1 lies at px 1000 plus 100 / 255, one cell and a fraction right of centre 999, so x is
    // 7446 + 200 times that; y carries the extra 0.8.
    EXPECT_NEAR(at.x, 7446 + 200 * (1 + 100 / 255.0), 1e-9);
    EXPECT_NEAR(at.y, 3656 + 0.8 * 200 * (1 + 100 / 255.0), 1e-9);
}

TEST(MapView, PointStepAndPenWidthFollowScale) {
    struct Case {
        bool small, reduced;
        double scale;
        int step, pen;
    };
    // With REDUCED, scale 100 gives step 2000 / 100 = 20 and scale 400 gives 5, while 1999 still
    // gives 1. Scale 3000.5 raises SMALL's pen 1 to 2, and 25001 gives 3.
    const Case cases[] = {
        {false, false, 100, 1, 2}, {false, true, 100, 20, 2},  {true, true, 400, 5, 1},
        {true, true, 2000, 1, 1},  {true, true, 3000.5, 1, 2}, {true, false, 25001, 1, 3},
        {false, true, 1999, 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointStep(c.reduced, c.scale), c.step) << c.scale;
        EXPECT_EQ(pointPenWidth(c.small, c.scale), c.pen) << c.scale;
    }
}

TEST(MapView, ReducedDrawsEveryTwentiethPointOfARunAtScale100) {
    MapPointStore store = storeOfRuns(2, 100);
    const MapTransform t{100, 1000, 500};
    RecordingCanvas all, reduced, close;
    redrawMap(all, store, t, {false, false}, kColours);
    redrawMap(reduced, store, t, {false, true}, kColours);
    redrawMap(close, store, {2000, 1000, 500}, {false, true}, kColours);
    EXPECT_EQ(pointsDrawn(all), 200u);
    // With step 20 each run of 100 points shows 5 of them; at scale 2000 the step is 1 again and
    // all 200 appear.
    EXPECT_EQ(pointsDrawn(reduced), 10u); // points 0, 20, 40, 60, 80 of each run
    EXPECT_EQ(pointsDrawn(close), 200u);
    for (const auto& p : all.of(Kind::Point)) {
        EXPECT_EQ(p.colour, (Rgb{255, 0, 0}));
        // Pen 2, since SMALL is off and scale 100 is below 3000.
        EXPECT_EQ(p.penWidth, 2);
    }
}

TEST(MapView, EmptySlotsAreSkippedAndOutOfPicturePointsNotDrawn) {
    MapPointStore store = storeOfRuns(1, 6);
    store.x13[1] = 0;   // a dummy slot
    store.px[3] = 2000; // far right of the picture
    RecordingCanvas canvas;
    redrawMap(canvas, store, {100, 1000, 500}, {false, false}, kColours);
    // Of 6 points, entry 1 is an empty slot and entry 3 lands near 7446 + 100 * 1000 units, far
    // beyond the picture width, so 4 are drawn.
    EXPECT_EQ(pointsDrawn(canvas), 4u);
}

TEST(MapView, FillPointsAreBlueWithoutRangeTest) {
    MapPointStore store = storeOfRuns(1, 3);
    store.readInCount = 2; // entries 3 and 4 become fill points
    store.px[4] = 5000;
    RecordingCanvas canvas;
    redrawMap(canvas, store, {100, 1000, 500}, {true, false}, kColours);
    const auto points = canvas.of(Kind::Point);
    ASSERT_EQ(points.size(), 4u); // 2 line points, fill entry 3, fill entry 4 (a separator too)
    EXPECT_EQ(points[2].colour, kFillPointColour);
    EXPECT_EQ(points[2].penWidth, 2);
    // Entry 4 at px 5000 is drawn although it lies far right of the picture, since fill points get
    // no bounds test.
    EXPECT_GT(points[3].x1, kPictureWidth);
}

TEST(MapView, GridsInTheirColoursAndOnlyOnThePicture) {
    MapPointStore store = storeOfRuns(0, 0);
    RecordingCanvas canvas;
    redrawMap(canvas, store, {100, 1000.5, 500}, {false, false}, kColours);
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front().kind, Kind::Clear);
    EXPECT_EQ(canvas.calls.front().colour, kColours.background);
    // At centre 1000.5 the picture bounds give cells ceil(1000.5 - 74.46) = 927 to floor(1000.5 +
    // 87.54) = 1088, which is 162 columns.
    int vertical13 = 0, vertical8 = 0;
    for (const auto& l : canvas.of(Kind::Line)) {
        if (l.x1 == l.x2) {
            EXPECT_GE(l.x1, 0);
            EXPECT_LE(l.x1, kPictureWidth);
            (l.colour == kColours.lod13Grid ? vertical13 : vertical8)++;
        }
    }
    // 162 cell columns fit across 16200 units at scale 100, and the LOD8 lines of cells 928 to 1088.
    EXPECT_EQ(vertical13, 162);
    // The LOD8 test runs on 1000.5 / 32 = 31.27 with factor 3200; the picture bounds give indexes
    // 29 to 34, six lines.
    EXPECT_EQ(vertical8, 6);
    // Far zoomed out the cells are far narrower than a picture unit: the grid still covers the
    // picture without gaps, but with one line per unit or two rather than millions.
    RecordingCanvas far;
    // Scale 0.001 makes the grid step 1000 cells, so vertical lines come one unit apart from x = 0
    // up to 16200.
    redrawMap(far, store, {0.001, 1000, 500}, {false, false}, kColours);
    std::vector<double> xs;
    for (const auto& l : far.of(Kind::Line))
        if (l.x1 == l.x2 && l.colour == kColours.lod13Grid)
            xs.push_back(l.x1);
    ASSERT_FALSE(xs.empty());
    EXPECT_LE(xs.size(), 16201u);
    EXPECT_LE(xs.front(), 2);
    EXPECT_GE(xs.back(), kPictureWidth - 2);
    for (std::size_t k = 1; k < xs.size(); ++k)
        ASSERT_LE(xs[k] - xs[k - 1], 2) << k;
}

TEST(MapView, NearestPointAndMarks) {
    MapPointStore store = storeOfRuns(1, 3);
    store.px[2] = 1001;
    store.px[3] = 1001;
    const MapTransform t{100, 1000, 500};
    const PicturePosition second = t.pictureOf(store, 2);
    // Entries 2 and 3 share one position, so the square round it holds both and the lower index
    // wins.
    EXPECT_EQ(nearestPoint(store, t, {second.x + 49, second.y - 49}, store.lastIndex),
              2); // first in index order
    // 50 units off in x is outside, since the distance must be strictly below 50.
    EXPECT_EQ(nearestPoint(store, t, {second.x + 50, second.y}, store.lastIndex), std::nullopt);
    EXPECT_EQ(nearestPoint(store, t, second, 1), std::nullopt); // past the last index asked

    DisplayState display;
    RecordingCanvas canvas;
    moveMark(canvas, store, t, 1, display);
    moveMark(canvas, store, t, 2, display);
    const auto points = canvas.of(Kind::Point);
    // The first move has no earlier mark, so only green is drawn; the second paints entry 1 black
    // and then marks entry 2.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].colour, kMarkColour);
    EXPECT_EQ(points[1].colour, kUnmarkColour);
    EXPECT_EQ(points[1].x1, t.pictureOf(store, 1).x);
    EXPECT_EQ(points[2].penWidth, 3);
    store.x13[3] = 0;
    RecordingCanvas none;
    markPoint(none, store, t, 3);
    EXPECT_TRUE(none.calls.empty());

    ViewSettings view;
    centreOnPoint(store, 2, view);
    EXPECT_DOUBLE_EQ(view.centreX, 1001);
    // py 500 plus 0.595; the y13 fraction of entry 2 is not used.
    EXPECT_DOUBLE_EQ(view.centreY, 500.595);
}

} // namespace
} // namespace varnock
