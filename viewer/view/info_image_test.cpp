/*
 * Tests the info image end to end: heights survive the colour packing within 15 bits, white reads
 * as the no-data values, and a full map paint fills the image so that readout returns the height
 * or landclass under a point.
 */
#include "viewer/view/info_image.h"

#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/terrain_test_support.h"
#include "viewer/view/view_test_support.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

using testing::Bytes;
using testing::FakeSection;
using testing::FakeTerrain;
using testing::LoadedDoc;

TEST(InfoImage, HeightsRoundTripThroughTheColourIn15Bits) {
    // Each height with the value read back; 16384 and -16385 lie outside 15 bits and wrap.
    const struct {
        int height, read;
    } cases[] = {{0, 0},         {20, 20},         {-1, -1},        {-9999, -9999},
                 {16383, 16383}, {-16384, -16384}, {16384, -16384}, {-16385, 16383}};
    for (const auto& c : cases)
        EXPECT_EQ(heightFromInfo(heightInfoColour(c.height).rgb()), c.read) << c.height;
}

TEST(InfoImage, WhiteBackgroundReadsAsMinusOneMetreAndClass255) {
    EXPECT_EQ(infoText(DrawOptions::kInfoPolyAltitude, qRgb(255, 255, 255)), "-1 m");
    // White's red channel is 255, the class named Invalid.
    EXPECT_EQ(infoText(DrawOptions::kInfoLandclass, qRgb(255, 255, 255)), "255 (Invalid)");
    EXPECT_EQ(infoText(DrawOptions::kInfoLandclass, qRgb(8, 8, 8)), "8 (Bare Desert)");
    // With no choice, infoText returns empty text for any pixel.
    EXPECT_EQ(infoText(DrawOptions::kInfoNone, qRgb(8, 8, 8)), "");
}

// A version-0x0300 polygon over LOD13 cell (column, 0) with heights A and B.
Bytes square0300(int column, std::int16_t a, std::int16_t b) {
    Bytes g;
    // The column sits from bit 6 of the first word; the four corner vertices below span the cell
    // from 0 to 255.
    g.u16(static_cast<std::uint16_t>(1 | (0 << 3) | (column << 6)));
    g.u8(4).u16(static_cast<std::uint16_t>(a)).u8(0).u16(static_cast<std::uint16_t>(b)).u8(0);
    for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {255, 255}, {0, 255}})
        g.u8(static_cast<std::uint8_t>(x)).u8(static_cast<std::uint8_t>(y)).u8(0);
    return g;
}

std::string readAfterPaint(CTarnbrookDoc& doc, const DrawOptions& options, InfoImage& info, QPoint at) {
    // A fresh surface and map painter on each call, so every readout comes from its own full
    // paint.
    QImage surface(200, 200, QImage::Format_RGB32);
    QPainter painter(&surface);
    MapPainter map(doc, options);
    map.setInfoImage(&info);
    map.paint(painter, surface.size());
    return info.readout(at.x(), at.y());
}

TEST(InfoImage, PolyAltitudeReadsTheHeightOfThePolygonUnderThePoint) {
    LoadedDoc d;
    Bytes cell;
    // Column 0 is flat at -9999; column 1 has the heights 10 and 31.
    cell.raw(square0300(0, -9999, -9999).v).raw(square0300(1, 10, 31).v);
    ASSERT_EQ(d.open("heights.bgl", fixture::lwmFile(0x0300, {{fixture::lwmCellId(100, 100, 0), cell.v}})), 1);
    d.doc.m_pixelsPerCell = 2048.0; // 64 pixels a LOD13 cell, the cell's corner at the origin
    d.doc.m_panX = d.doc.m_panY = 0;
    DrawOptions options;
    options.infoType = DrawOptions::kInfoPolyAltitude;
    InfoImage info;
    EXPECT_EQ(readAfterPaint(d.doc, options, info, {32, 32}), "-9999 m");
    // Column 1 starts at pixel 64, and its point reads 20.
    EXPECT_EQ(readAfterPaint(d.doc, options, info, {96, 32}), "20 m");
    // Row 1 has no polygon, so the white background reads -1.
    EXPECT_EQ(readAfterPaint(d.doc, options, info, {32, 96}), "-1 m");
    options.infoType = DrawOptions::kInfoNone;
    // With None the image is dropped and readout gives empty text.
    EXPECT_EQ(readAfterPaint(d.doc, options, info, {32, 32}), "");
}

TEST(InfoImage, LandclassReadsTheClassOfEachLibraryCellAtItsOwnCorner) {
    FakeSection classes;
    classes.lod = 5;
    classes.classes = true;
    classes.cells = {{58, 28}, {59, 28}};
    // Cell index 0, at (58, 28), has class 100 throughout; cell 1 has class 8.
    classes.value = [](int cell, int, int) { return cell == 0 ? 100 : 8; };
    FakeTerrain::reset({classes});
    const TmfRenderApi api = FakeTerrain::api();
    LoadedDoc d;
    d.doc.setTmfRender(&api);
    ASSERT_EQ(d.open("classes.bgl", FakeTerrain::bgl(false, true)), 1);
    // 512 pixels a LOD8 cell; the boundary of the two LOD 5 cells at x = 100.
    d.doc.m_pixelsPerCell = 512.0;
    // Cell 59's west edge sits 1600 units right of the surface edge, which at 512 pixels per 8192
    // units is x = 100.
    d.doc.m_panX = -(59 * 256 * 256 - d.doc.m_minCellX * 8192) + 1600;
    d.doc.m_panY = -(28 * 256 * 256 - d.doc.m_minCellY * 8192);
    DrawOptions options;
    options.infoType = DrawOptions::kInfoLandclass;
    InfoImage info;
    EXPECT_EQ(readAfterPaint(d.doc, options, info, {50, 50}), "100 (Ocean, Sea, Large Lake)");
    EXPECT_EQ(readAfterPaint(d.doc, options, info, {150, 50}), "8 (Bare Desert)");
    d.doc.setTmfRender(nullptr);
}

} // namespace
} // namespace tarnbrook
