#include "viewer/view/aircraft_marker.h"

#include "viewer/view/draw_options.h"
#include "viewer/view/view_test_support.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

using testing::pixelAt;

const QColor kWhite(Qt::white);
const QColor kCross(224, 32, 32);
const QColor kArrow(160, 32, 32);
const QColor kTrail(192, 64, 64);

// A document whose minimum cell is (100, 100), shown at 256 pixels per cell (32 units a pixel).
struct MarkerFixture : testing::LoadedDoc {
    DrawOptions options;
    AircraftMarker marker;
    QImage image{400, 300, QImage::Format_RGB32};

    MarkerFixture() {
        EXPECT_EQ(open("one.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 0), {}}})), 1);
        doc.m_pixelsPerCell = 256.0;
        doc.m_panX = 3200; // 100 pixels
        doc.m_panY = 1600; // 50 pixels
        image.fill(Qt::white);
    }
    void draw() {
        QPainter painter(&image);
        marker.drawOverlay(painter, doc, options, image.size(), transformOf(doc));
    }
};

TEST(AircraftMarker, SitsOnItsGroundWhateverThePanAndZoom) {
    MarkerFixture f;
    EXPECT_FALSE(f.marker.position(f.doc));
    f.marker.place(100.5, 100.25, 0.0);
    EXPECT_EQ(f.marker.planeUnits(f.doc), (PixelPoint{4096, 2048}));
    EXPECT_EQ(f.marker.position(f.doc), (PixelPoint{228, 114}));
    f.doc.m_panX = 0;
    f.doc.m_pixelsPerCell = 512.0;
    EXPECT_EQ(f.marker.position(f.doc), (PixelPoint{256, 228}));
}

TEST(AircraftMarker, ArrowAlongTheHeadingAndACrossOnThePosition) {
    MarkerFixture f;
    f.marker.place(100.5, 100.25, 90.0); // centre (228, 114)
    f.draw();
    EXPECT_EQ(pixelAt(f.image, 100, 100), kWhite) << "nothing is drawn until following";

    f.marker.setFollowing(true);
    f.draw();
    EXPECT_EQ(pixelAt(f.image, 228 + 12, 114), kArrow);         // east of the centre
    EXPECT_EQ(pixelAt(f.image, 228 - 12, 114), kWhite);         // nothing behind
    EXPECT_EQ(pixelAt(f.image, 228, 114 - 6), kCross);          // the cross, drawn last
    EXPECT_EQ(pixelAt(f.image, 228 + 16 - 4, 114 - 4), kArrow); // a barb pointing back from the tip
    EXPECT_EQ(pixelAt(f.image, 228 + 16 - 4, 114 + 4), kArrow);
}

TEST(AircraftMarker, TrailRunsFromTheMarkerThroughThePointsNewestFirst) {
    MarkerFixture f;
    f.marker.place(100.5, 100.25, 0.0); // centre (228, 114)
    f.marker.setFollowing(true);
    f.doc.StartTrail();
    // Ring positions: the newest is just before m_trailCount; slot 2 is still empty.
    f.doc.m_trail[0] = {4096 - 3200, 2048}; // (128, 114): 100 pixels west
    f.doc.m_trail[1] = {4096, 2048 + 3200}; // (228, 214): 100 pixels south
    f.doc.m_trailCount = 2;
    f.options.trails = true;
    f.draw();
    EXPECT_EQ(pixelAt(f.image, 228, 170), kTrail); // marker to the newest point
    EXPECT_EQ(pixelAt(f.image, 178, 164), kTrail); // newest to the one before
    EXPECT_EQ(pixelAt(f.image, 178, 114), kWhite); // never marker to the older point
    EXPECT_EQ(pixelAt(f.image, 100, 57), kWhite);  // nor to the empty slots' corner

    f.image.fill(Qt::white);
    f.options.trails = false;
    f.draw();
    EXPECT_EQ(pixelAt(f.image, 228, 170), kWhite);
}

} // namespace
} // namespace tarnbrook
