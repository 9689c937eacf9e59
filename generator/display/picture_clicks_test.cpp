#include "generator/display/picture_clicks.h"

#include "generator/display/view_settings.h"
#include "generator/model/map_point_store.h"

#include <gtest/gtest.h>

#include <climits>

namespace varnock {
namespace {

// Two polygons: a separator at 0 and 1 before points 2 to 4 of colour 7, a separator at 5
// before points 6 and 7 of colour 9.
MapPointStore twoPolygons() {
    MapPointStore store(20);
    store.lastIndex = 7;
    for (int i : {0, 1, 5})
        store.n8x[std::size_t(i)] = -1;
    for (int i = 2; i <= 4; ++i)
        store.type[std::size_t(i)] = 7;
    for (int i = 6; i <= 7; ++i)
        store.type[std::size_t(i)] = 9;
    return store;
}

TEST(ClickedLineTypeRow, PolygonRecordFirstElseTheEntryAfterTheClickedOne) {
    MapPointStore store = twoPolygons();
    EXPECT_EQ(clickedLineTypeRow(store, 2), 7);
    EXPECT_EQ(clickedLineTypeRow(store, 4), 0); // the separator after it has type 0
    store.x13[5] = 1;                           // the second polygon carries record row 260
    store.y13[5] = 4;
    EXPECT_EQ(clickedLineTypeRow(store, 6), 260);
    EXPECT_EQ(clickedLineTypeRow(store, 2), 7);
    store.type[8] = 301; // past the table
    EXPECT_EQ(clickedLineTypeRow(store, 7), 260);
    store.x13[5] = store.y13[5] = 0;
    EXPECT_EQ(clickedLineTypeRow(store, 7), std::nullopt);
    store.type[8] = -1;
    EXPECT_EQ(clickedLineTypeRow(store, 7), std::nullopt);
}

TEST(PictureClicks, DragAndDiagnosticsJumpMoveTheBitmapView) {
    ViewSettings v;
    v.bitmapOffsetX = 100;
    v.bitmapOffsetY = 100;
    dragBitmapTo(v, {8000.4, 3000.6});
    EXPECT_EQ(v.bitmapOffsetX, 200);
    EXPECT_EQ(v.bitmapOffsetY, 449);

    v.pixelSize = 3;
    jumpToDiagnosticsTarget(v, {100, 50, 773, 774});
    EXPECT_EQ(v.bitmapOffsetX, 7800);
    EXPECT_EQ(v.bitmapOffsetY, 2525);
    v.pixelSize = 1;
    jumpToDiagnosticsTarget(v, {0.5, 0.5, 0, 0}); // halves round to even
    EXPECT_EQ(v.bitmapOffsetX, 8100);
    EXPECT_EQ(v.bitmapOffsetY, 2674);

    // A list line may hold any number; the offsets stop at the ends of their range.
    jumpToDiagnosticsTarget(v, {1e12, -1e12, 0, 0});
    EXPECT_EQ(v.bitmapOffsetX, INT_MIN);
    EXPECT_EQ(v.bitmapOffsetY, INT_MAX);
    dragBitmapTo(v, {0, 0});
    EXPECT_EQ(v.bitmapOffsetY, INT_MAX);
}

} // namespace
} // namespace varnock
