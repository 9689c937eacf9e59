#include "viewer/view/view_geometry.h"

#include "viewer/view/view_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarnbrook {
namespace {

using testing::LoadedDoc;

// A document with one water cell at LOD8 (100, 100), so the keys act and the position read-outs
// answer.
struct OneCell : LoadedDoc {
    OneCell() { EXPECT_EQ(open("one.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 0), {}}})), 1); }
};

TEST(ViewGeometry, PlaneToScreenAndBack) {
    OneCell d;
    CTarnbrookDoc& doc = d.doc;
    ASSERT_EQ(doc.m_minCellX, 100);
    ASSERT_EQ(doc.m_minCellY, 100);
    doc.m_pixelsPerCell = 256.0;
    // Half a cell east in column 101, top of row 102.
    EXPECT_EQ(cellPointToPixel(doc, 101, 102, 4096, 0), (PixelPoint{384, 512}));
    EXPECT_DOUBLE_EQ(doc.PixelToLongitude(384), 101.5 * 0.46875 - 180);
    EXPECT_DOUBLE_EQ(doc.PixelToLatitude(512), 90 - 102 * 0.3515625);
    EXPECT_EQ(earthToPixel(doc, 90 - 102 * 0.3515625, 101.5 * 0.46875 - 180), (PixelPoint{384, 512}));
    // The pan moves everything by its units times the scale; positions are cut toward zero.
    doc.m_panX = -8192;
    doc.m_panY = 100;
    EXPECT_EQ(cellPointToPixel(doc, 101, 102, 4096, 0), (PixelPoint{128, 515}));
    EXPECT_EQ(cellPointToPixel(doc, 100, 100, 0, -101), (PixelPoint{-256, 0}));
}

TEST(ViewGeometry, NothingLoadedGivesZeroPositionsAndOnlyHomeActs) {
    CTarnbrookDoc doc;
    EXPECT_EQ(doc.PixelToLatitude(100), 0.0);
    EXPECT_EQ(doc.PixelToLongitude(100), 0.0);
    for (ViewKey key : {ViewKey::Up, ViewKey::Pad5, ViewKey::PadPlus, ViewKey::End, ViewKey::Insert})
        EXPECT_EQ(applyKey(doc, key, 400, 300), KeyAction::None);
    EXPECT_EQ(doc.m_panX, 0);
    EXPECT_EQ(doc.m_pixelsPerCell, 256.0);
    EXPECT_EQ(applyKey(doc, ViewKey::Home, 400, 300), KeyAction::Follow);
}

TEST(ViewGeometry, CentreOnClickBringsTheClickedGroundToTheCentre) {
    OneCell d;
    CTarnbrookDoc& doc = d.doc;
    doc.m_pixelsPerCell = 256.0;
    const double lon = doc.PixelToLongitude(300);
    const double lat = doc.PixelToLatitude(100);
    centreOn(doc, 300, 100, 400, 300);
    EXPECT_EQ(doc.m_panX, -3200); // 100 pixels at 32 units a pixel
    EXPECT_EQ(doc.m_panY, 1600);
    EXPECT_DOUBLE_EQ(doc.PixelToLongitude(200), lon);
    EXPECT_DOUBLE_EQ(doc.PixelToLatitude(150), lat);
}

TEST(ViewGeometry, FitAllSizesAndCentresTheLoadedArea) {
    CTarnbrookDoc doc;
    doc.m_minCellX = 100;
    doc.m_maxCellX = 102;
    doc.m_minCellY = 100;
    doc.m_maxCellY = 101;
    fitAll(doc, 400, 300);
    // Three columns in the smaller side of 300 pixels, centred both ways.
    EXPECT_EQ(doc.m_pixelsPerCell, 100.0);
    EXPECT_EQ(doc.m_panX, 4096);
    EXPECT_EQ(doc.m_panY, 4096);

    doc.m_maxCellX = 100;
    doc.m_maxCellY = 100;
    fitAll(doc, 400, 300);
    EXPECT_EQ(doc.m_pixelsPerCell, 300.0); // one cell: d = 1

    // An empty client area has nothing to fit to; a zoom of 0 would be divided by later.
    fitAll(doc, 0, 0);
    EXPECT_EQ(doc.m_pixelsPerCell, 300.0);
}

TEST(ViewGeometry, ZoomAboutTheCentreKeepsTheCentreOnTheSameGround) {
    for (double factor : {1.5, 2.0 / 3.0, 4.0, 0.01}) {
        OneCell d;
        CTarnbrookDoc& doc = d.doc;
        doc.m_pixelsPerCell = 256.0;
        doc.m_panX = 5000;
        doc.m_panY = -3000;
        const double lon = doc.PixelToLongitude(200);
        const double lat = doc.PixelToLatitude(150);
        zoomAbout(doc, 256.0 * factor, 400, 300);
        EXPECT_EQ(doc.m_pixelsPerCell, 256.0 * factor);
        // The pan is cut to whole units: the centre stays within one unit of its ground.
        EXPECT_NEAR(doc.PixelToLongitude(200), lon, 0.46875 / 8192) << factor;
        EXPECT_NEAR(doc.PixelToLatitude(150), lat, 0.3515625 / 8192) << factor;
    }
}

TEST(ViewGeometry, WheelZoomSteps) {
    struct Case {
        double zoom;
        int delta;
        double expected;
    };
    const Case cases[] = {
        {256, 60, 256},    // under one notch: no change
        {256, -60, 256},   //
        {256, 120, 384},   // one notch in: x 1.5
        {256, 240, 512},   // two notches: x 2
        {256, -120, 256 / 1.5},
        {256, -240, 128},  // two notches out: / 2
        {1.2, -120, 1.0},  // never below 1.0
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(wheelZoom(c.zoom, c.delta), c.expected) << c.zoom << " " << c.delta;
}

TEST(ViewGeometry, ResizeScalesTheZoomWithTheAreaAndIgnoresAnEmptyArea) {
    struct Case {
        std::optional<ViewSize> previous;
        ViewSize next;
        double expected;
    };
    const Case cases[] = {
        {std::nullopt, {800, 600}, 100},       // the first size only sets the size
        {ViewSize{400, 300}, {800, 600}, 400}, // twice as wide and high: four times the zoom
        {ViewSize{800, 600}, {400, 300}, 25},
        {ViewSize{400, 300}, {400, 150}, 50},  // half the area: half the zoom
        {ViewSize{400, 300}, {0, 0}, 100},     // minimised: the zoom stays
        {ViewSize{400, 300}, {400, 0}, 100},
        {ViewSize{0, 0}, {400, 300}, 100},     // restored from minimised: the zoom still stays
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(resizedZoom(100.0, c.previous, c.next), c.expected) << c.next.width << "x" << c.next.height;
}

TEST(ViewGeometry, KeysPanBySixtyPixelsAndZoom) {
    struct Case {
        ViewKey key;
        int dx; // pan change in steps
        int dy;
        KeyAction action;
    };
    const Case cases[] = {
        {ViewKey::Up, 0, 1, KeyAction::Redraw},     {ViewKey::Pad8, 0, 1, KeyAction::Redraw},
        {ViewKey::Down, 0, -1, KeyAction::Redraw},  {ViewKey::Pad2, 0, -1, KeyAction::Redraw},
        {ViewKey::Left, 1, 0, KeyAction::Redraw},   {ViewKey::Pad4, 1, 0, KeyAction::Redraw},
        {ViewKey::Right, -1, 0, KeyAction::Redraw}, {ViewKey::Pad6, -1, 0, KeyAction::Redraw},
        // The diagonals move as the two arrows beside them on the pad.
        {ViewKey::Pad7, 1, 1, KeyAction::Redraw},   {ViewKey::Pad9, -1, 1, KeyAction::Redraw},
        {ViewKey::Pad1, 1, -1, KeyAction::Redraw},  {ViewKey::Pad3, -1, -1, KeyAction::Redraw},
        {ViewKey::End, 0, 0, KeyAction::FlyTo},     {ViewKey::Insert, 0, 0, KeyAction::Heading},
        {ViewKey::Home, 0, 0, KeyAction::Follow},
    };
    for (const Case& c : cases) {
        OneCell d;
        d.doc.m_pixelsPerCell = 256.0;
        d.doc.m_panX = 1000;
        d.doc.m_panY = -1000;
        EXPECT_EQ(applyKey(d.doc, c.key, 400, 300), c.action) << static_cast<int>(c.key);
        EXPECT_EQ(d.doc.m_panX, 1000 + c.dx * 1920) << static_cast<int>(c.key); // 60 pixels at 32 units each
        EXPECT_EQ(d.doc.m_panY, -1000 + c.dy * 1920) << static_cast<int>(c.key);
    }
}

TEST(ViewGeometry, PadZoomHasNoLowerBoundAndPadFiveFits) {
    OneCell d;
    CTarnbrookDoc& doc = d.doc;
    doc.m_pixelsPerCell = 1.2;
    applyKey(doc, ViewKey::PadMinus, 400, 300);
    EXPECT_DOUBLE_EQ(doc.m_pixelsPerCell, 0.8);
    applyKey(doc, ViewKey::PadPlus, 400, 300);
    EXPECT_DOUBLE_EQ(doc.m_pixelsPerCell, 1.2);
    applyKey(doc, ViewKey::Pad5, 400, 300);
    EXPECT_EQ(doc.m_pixelsPerCell, 300.0);
}

TEST(ViewGeometry, PanStepIsSixtyPixels) {
    EXPECT_EQ(panStep(256.0), 1920);
    EXPECT_EQ(panStep(491520.0), 1);
    EXPECT_EQ(panStep(1e-9), std::numeric_limits<std::int32_t>::max()); // saturates, never wraps
}

TEST(ViewGeometry, PanArithmeticSaturatesInsteadOfOverflowing) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {-2.7, -2}, {2.7, 2}, {1e12, std::numeric_limits<std::int32_t>::max()},
        {-1e12, std::numeric_limits<std::int32_t>::min()}, {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(truncToInt32(c.value), c.expected) << c.value;

    OneCell d;
    d.doc.m_pixelsPerCell = 1e-6;
    d.doc.m_panX = std::numeric_limits<std::int32_t>::max() - 5;
    applyKey(d.doc, ViewKey::Left, 400, 300);
    EXPECT_EQ(d.doc.m_panX, std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace tarnbrook
