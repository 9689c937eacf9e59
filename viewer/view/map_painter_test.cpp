#include "viewer/view/map_painter.h"

#include "viewer/view/draw_options.h"
#include "viewer/view/paint_context.h"
#include "viewer/view/view_geometry.h"
#include "viewer/view/view_test_support.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace tarnbrook {
namespace {

using testing::Bytes;
using testing::LoadedDoc;
using testing::method2;
using testing::pixelAt;

QImage render(CTarnbrookDoc& doc, const DrawOptions& options, QSize size, std::vector<NavaidTip>* tips = nullptr,
             bool exporting = false) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    MapPainter map(doc, options);
    map.setExporting(exporting);
    map.paint(painter, size, tips);
    return image;
}

// LOD8 cell (100, 100) drawn at 2048 pixels per cell, so each LOD13 cell is 64 x 64 pixels with
// the cell's north-west corner at the surface's origin.
void placeAtOrigin(CTarnbrookDoc& doc) {
    ASSERT_EQ(doc.m_minCellX, 100);
    ASSERT_EQ(doc.m_minCellY, 100);
    doc.m_pixelsPerCell = 2048.0;
    doc.m_panX = 0;
    doc.m_panY = 0;
}

// A polygon header of a version-0x0201 section and the four corners of its LOD13 cell.
Bytes square0201(std::uint8_t header, std::int16_t height) {
    Bytes b;
    b.u8(header).u16(static_cast<std::uint16_t>(height)).u8(0);
    b.u8(0).u8(0).u8(255).u8(0).u8(255).u8(255).u8(0).u8(255);
    return b;
}

std::uint16_t groupWord(int count, int cellClass, int column, int row) {
    return static_cast<std::uint16_t>(count | (cellClass << 3) | (column << 6) | (row << 11));
}

// A water cell holding a land polygon, a transparent group's water polygon of unset height and a
// flatten fill, and over it a layer-4 line four pixels wide.
struct SmallScene : LoadedDoc {
    SmallScene() {
        Bytes lwm;
        lwm.u16(groupWord(1, 0, 1, 0)).raw(square0201(0x80 | 4, 0).v);     // land polygon at LOD13 (1, 0)
        lwm.u16(groupWord(1, 3, 0, 1)).raw(square0201(4, -9999).v);        // water polygon at LOD13 (0, 1)
        lwm.u16((2 << 3) | 0x20 | (2 << 6)).u16(7).u8(0);                   // flatten fill at LOD13 (2, 0)
        EXPECT_EQ(open("scene_lwm.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 0), lwm.v}})), 1);

        Bytes vtp;
        vtp.u16(1 | (1 << 5)).u8(4).u8(1).u8(0).u8(1); // method-2 area, layer 4, texture 0, one polygon
        vtp.u8(0x20 | 2);                              // a line of two wide points
        vtp.u32(method2(0) | (1u << 14) | (method2(600) << 15)).u8(16 << 3); // 16 units wide from here
        vtp.u32(method2(1280) | (method2(600) << 15));
        EXPECT_EQ(open("scene_vtp.bgl", fixture::vtpFile({{fixture::vtpCellId(100, 100), vtp.v}},
                                                       {Bytes().str("road").v})),
                  1);
        placeAtOrigin(doc);
    }
};

TEST(MapPainter, DrawsCellBackgroundsPolygonsFillsAndLinesInTheirColours) {
    SmallScene scene;
    const QImage image = render(scene.doc, DrawOptions{}, QSize(320, 200));
    EXPECT_EQ(pixelAt(image, 32, 32), QColor(96, 96, 255));    // water cell background
    EXPECT_EQ(pixelAt(image, 96, 32), QColor(64, 160, 64));    // land polygon
    EXPECT_EQ(pixelAt(image, 32, 96), QColor(113, 195, 219));  // transparent water of unset height
    EXPECT_EQ(pixelAt(image, 160, 32), QColor(128, 0, 0));     // flatten fill
    EXPECT_EQ(pixelAt(image, 250, 149), QColor(64, 64, 224));  // layer-4 line, 4 pixels wide
    EXPECT_EQ(pixelAt(image, 250, 152), QColor(96, 96, 255));  // ... and no wider
    EXPECT_EQ(pixelAt(image, 63, 20), QColor(0, 0, 0));       // the land polygon's west outline
    EXPECT_EQ(pixelAt(image, 1, 200 - 1), QColor(96, 96, 255));
}

TEST(MapPainter, SwitchesAndFileRowsLeaveLayersOut) {
    SmallScene scene;
    DrawOptions options;
    options.drawVtp = false;
    options.outlines = false;
    EXPECT_EQ(pixelAt(render(scene.doc, options, QSize(320, 200)), 250, 149), QColor(96, 96, 255));
    // Outlines off: the land polygon's edge shows its fill, and the transparent water the pale brush.
    const QImage plain = render(scene.doc, options, QSize(320, 200));
    EXPECT_EQ(pixelAt(plain, 63, 20), QColor(64, 160, 64));
    EXPECT_EQ(pixelAt(plain, 32, 96), QColor(96, 144, 255));

    scene.doc.fileList().setChecked(0, false); // the LWM file's row
    const QImage vtpOnly = render(scene.doc, DrawOptions{}, QSize(320, 200));
    EXPECT_EQ(pixelAt(vtpOnly, 32, 32), QColor(Qt::white));
    EXPECT_EQ(pixelAt(vtpOnly, 250, 149), QColor(64, 64, 224));
}

TEST(MapPainter, BelowTwelvePixelsACellOnlyBackgroundsAndLargeFillsShow) {
    // Land fills of 4 x 4 LOD13 cells tile the whole water cell.
    Bytes small;
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r)
            small.u16(0x08 | 0x80 | (c << 8) | (r << 13));
    }
    LoadedDoc d;
    ASSERT_EQ(d.open("fills.bgl", fixture::lwmFile(0x0100, {{fixture::lwmCellId(100, 100, 0), small.v}})), 1);
    d.doc.m_panX = 8192;
    d.doc.m_panY = 8192;
    DrawOptions options;
    options.gridlines = false;
    options.outlines = false;
    for (double zoom : {10.0, 11.99}) {
        d.doc.m_pixelsPerCell = zoom;
        EXPECT_EQ(pixelAt(render(d.doc, options, QSize(40, 40)), zoom + 4, zoom + 4), QColor(96, 96, 255)) << zoom;
    }
    d.doc.m_pixelsPerCell = 12.0;
    EXPECT_EQ(pixelAt(render(d.doc, options, QSize(40, 40)), 16, 16), QColor(96, 192, 96));
    d.doc.m_pixelsPerCell = 10.0;
    options.drawAlways = true;
    EXPECT_EQ(pixelAt(render(d.doc, options, QSize(40, 40)), 14, 14), QColor(96, 192, 96));
    // An export draws the small fills too, without "Always Draw".
    options.drawAlways = false;
    EXPECT_EQ(pixelAt(render(d.doc, options, QSize(40, 40), nullptr, true), 14, 14), QColor(96, 192, 96));
}

TEST(MapPainter, FlaggedPointOfAVersion0300PolygonStrokesInTheEdgePen) {
    Bytes lwm;
    lwm.u16(groupWord(1, 0, 0, 0)).u8(0x80 | 3).u16(0).u8(0).u16(0).u8(0);
    lwm.u8(0).u8(0).u8(0).u8(255).u8(0).u8(1).u8(0).u8(255).u8(0); // the second point marks an edge
    LoadedDoc d;
    ASSERT_EQ(d.open("edge.bgl", fixture::lwmFile(0x0300, {{fixture::lwmCellId(100, 100, 0), lwm.v}})), 1);
    placeAtOrigin(d.doc);
    const QImage image = render(d.doc, DrawOptions{}, QSize(100, 100));
    EXPECT_EQ(pixelAt(image, 0, 32), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(image, 10, 32), QColor(64, 160, 64));
}

TEST(MapPainter, Method2AreasAreClippedToTheirCell) {
    Bytes vtp;
    vtp.u16(1 | (1 << 5)).u8(7).u8(1).u8(0).u8(1).u8(0x20 | 2);
    vtp.u32(method2(4096) | (1u << 14) | (method2(4096) << 15)).u8(16 << 3);
    vtp.u32(method2(12000) | (method2(4096) << 15)); // runs on half a cell past the east edge
    LoadedDoc d;
    ASSERT_EQ(d.open("clip.bgl", fixture::vtpFile({{fixture::vtpCellId(100, 100), vtp.v}})), 1);
    d.doc.m_pixelsPerCell = 256.0;
    d.doc.m_panX = 0;
    d.doc.m_panY = 0;
    DrawOptions options;
    options.gridlines = false;
    const QImage image = render(d.doc, options, QSize(400, 256));
    EXPECT_EQ(pixelAt(image, 200, 128), QColor(0, 0, 0)); // layer 7
    EXPECT_EQ(pixelAt(image, 255, 128), QColor(0, 0, 0));
    EXPECT_EQ(pixelAt(image, 256, 128), QColor(Qt::white));
    EXPECT_EQ(pixelAt(image, 300, 128), QColor(Qt::white));
}

TEST(MapPainter, NavaidsGetIconsAndTooltipsInsideTheView) {
    LoadedDoc d;
    ASSERT_EQ(d.open("land.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 1), {}}})), 1);
    const double lat = 90 - 100.5 * 0.3515625;
    const double lon = 100.25 * 0.46875 - 180;
    const std::uint32_t abc = (12 * 38 * 38 * 38 * 38 + 13 * 38 * 38 * 38 + 14 * 38 * 38) * 32u;
    Bytes items;
    items.raw(fixture::vorRecord(1, 113900000, lat, lon, abc)).raw(fixture::nameRecord("TESTVOR"));
    items.raw(fixture::vorRecord(1, 110000000, lat, lon + 2, abc)); // east of the view
    ASSERT_EQ(d.open("nav.bgl", fixture::sectionBgl({{0x13, {{3, items.v}}}})), 1);
    d.doc.m_pixelsPerCell = 256.0;
    d.doc.m_panX = 0;
    d.doc.m_panY = 0;
    DrawOptions options;
    options.gridlines = false;
    options.outlines = false;
    std::vector<NavaidTip> tips;
    const QImage image = render(d.doc, options, QSize(256, 256), &tips);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text.toStdString(), "VOR: TESTVOR (ABC   113.90)");
    EXPECT_EQ(tips[0].rect, QRect(64 - 6, 128 - 6, 12, 12));
    int drawn = 0;
    for (int y = 122; y < 134; ++y) {
        for (int x = 58; x < 70; ++x)
            drawn += pixelAt(image, x, y) != QColor(96, 192, 96);
    }
    EXPECT_GT(drawn, 10); // the icon covers the land there
    EXPECT_EQ(pixelAt(image, 64, 110), QColor(96, 192, 96));

    options.drawNav = false;
    render(d.doc, options, QSize(256, 256), &tips);
    EXPECT_TRUE(tips.empty());
}

// Zoomed out so far that no line can show, a painter keeps skipping cells of only lines; a fan
// must still be drawn, and a reloaded section is looked at afresh.
TEST(MapPainter, ZoomedOutFansShowAndReloadedSectionsAreLookedAtAfresh) {
    const auto fan = [] {
        Bytes b;
        b.u16(1 | (1 << 5)).u8(4).u8(1).u8(0).u8(1).u8(4);
        b.u16(4080).u16(4080).u16(12240).u16(4080).u16(12240).u16(12240).u16(4080).u16(12240);
        return b.v;
    };
    const auto line = [] {
        Bytes b;
        b.u16(1 | (1 << 5)).u8(4).u8(1).u8(0).u8(1).u8(0x20 | 2);
        b.u32(4080 | (1u << 14) | (4080u << 15)).u8(255).u32(12240 | (12240u << 15));
        return b.v;
    };
    LoadedDoc d;
    const std::string path = d.folder.write("v.bgl", fixture::vtpFile({{fixture::vtpCellId(100, 100), line()}}));
    ASSERT_EQ(d.doc.OpenTerrainFile(path, true, false), 1);
    d.doc.m_pixelsPerCell = 6.0;
    d.doc.m_panX = 8192;
    d.doc.m_panY = 8192;
    DrawOptions options;
    options.gridlines = false;
    MapPainter painter(d.doc, options);
    const auto paint = [&] {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paint(p, image.size());
        return image;
    };
    const auto nonWhite = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += pixelAt(image, x, y) != QColor(Qt::white);
        }
        return n;
    };
    EXPECT_EQ(nonWhite(paint()), 0); // the widest line is too thin to show at 6 pixels a cell
    options.drawAlways = true;
    EXPECT_GT(nonWhite(paint()), 0);
    options.drawAlways = false;

    // The same file changed on disk to a fan and reloaded in place.
    fixture::writeFile(path, fixture::vtpFile({{fixture::vtpCellId(100, 100), fan()}}));
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    ASSERT_EQ(d.doc.OpenTerrainFile(path, true, true), 1);
    EXPECT_EQ(pixelAt(paint(), 9, 9), QColor(192, 192, 64));
}

TEST(MapPainter, ZoomBelowOneIsDrawnOnceThenResetBeforeTheGrid) {
    LoadedDoc d;
    ASSERT_EQ(d.open("one.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 0), {}}})), 1);
    d.doc.m_pixelsPerCell = 0.8;
    render(d.doc, DrawOptions{}, QSize(100, 100));
    EXPECT_EQ(d.doc.m_pixelsPerCell, 256.0);
}

// Fill squares are drawn as two rectangles; they must leave the pixels the stroked and filled
// polygon leaves, at every size from two pixels, anywhere inside the surface. (Cut by the
// surface's edge they differ: Qt cuts the outline short there.)
TEST(MapPainter, SquaresFilledAsRectanglesLeaveThePolygonsPixels) {
    const QColor pen(0, 0, 0), brush(64, 160, 64);
    for (const bool outlines : {true, false}) {
        for (int w = 2; w <= 7; ++w) {
            for (int h = 2; h <= 7; ++h) {
                for (const QPoint a : {QPoint(0, 0), QPoint(5, 6), QPoint(15 - w, 15 - h), QPoint(0, 15 - h)}) {
                    const QPoint b = a + QPoint(w, h);
                    QImage polygon(16, 16, QImage::Format_RGB32);
                    polygon.fill(Qt::white);
                    {
                        QPainter p(&polygon);
                        p.setPen(outlines ? QPen(pen, 1) : QPen(Qt::NoPen));
                        p.setBrush(brush);
                        const QPoint corners[] = {a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())};
                        p.drawPolygon(corners, 4, Qt::OddEvenFill);
                    }
                    QImage rects(16, 16, QImage::Format_RGB32);
                    rects.fill(Qt::white);
                    {
                        QPainter p(&rects);
                        fillSquareAsRects(p, a, b, pen, brush, outlines);
                    }
                    EXPECT_EQ(rects, polygon) << w << " x " << h << " at " << a.x() << ", " << a.y()
                                              << (outlines ? " with" : " without") << " outlines";
                }
            }
        }
    }
}

// Random figures over four cells, crossing each other and every band edge at every slope: LWM
// polygons of both height versions (edge points included) on cell backgrounds, VTP lines of
// every style and of several widths, fans, and strips of method-1 areas.
struct RandomScene : LoadedDoc {
    std::mt19937 random{20261213};
    int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    std::vector<std::uint8_t> lwmCell(bool heightPair) {
        Bytes b;
        b.u16(static_cast<std::uint32_t>((1 << 3) | (1 << 6) | (below(16) << 7) | (below(16) << 12))); // 2 x 2 land fill
        for (int g = 0; g < 12; ++g) {
            const int polygons = 1 + below(3);
            b.u16(static_cast<std::uint32_t>(polygons | (below(4) << 3) | (below(32) << 6) | (below(32) << 11)));
            for (int k = 0; k < polygons; ++k) {
                const int points = 3 + below(12);
                b.u8(static_cast<std::uint32_t>((below(2) << 7) | points)).u16(static_cast<std::uint32_t>(below(400))).u8(below(256));
                if (heightPair)
                    b.u16(static_cast<std::uint32_t>(below(400))).u8(below(256));
                for (int i = 0; i < points; ++i) {
                    b.u8(below(256)).u8(below(256));
                    if (heightPair)
                        b.u8(below(4) == 0 ? 1 : 0);
                }
            }
        }
        return b.v;
    }

    std::vector<std::uint8_t> vtpCell() {
        Bytes b;
        // A method-2 area of three layers (solid, dashed, the default look), each a texture of
        // lines of wide and child points and one fan.
        b.u16(3 | (1 << 5));
        for (const int layer : {4, 5, 9}) {
            b.u8(static_cast<std::uint32_t>(layer)).u8(1).u8(below(2)).u8(4);
            for (int line = 0; line < 3; ++line) {
                const int wides = 2 + below(4);
                b.u8(0x20 | static_cast<std::uint32_t>(wides * 2));
                for (int w = 0; w < wides; ++w) {
                    b.u32(method2(below(8192)) | (1u << 14) | (method2(below(8192)) << 15) | (1u << 29))
                        .u8(static_cast<std::uint32_t>(below(24) << 3));
                    b.u24(1u | ((static_cast<std::uint32_t>(below(200)) & 0x7FF) << 1) |
                          ((static_cast<std::uint32_t>(below(200)) & 0x7FF) << 13))
                        .u8(static_cast<std::uint32_t>(below(8) << 3));
                }
            }
            b.u8(5);
            for (int i = 0; i < 5; ++i)
                b.u32(method2(below(8192)) | (method2(below(8192)) << 16));
        }
        // A method-1 area of a strip and a fan in one LOD13 cell.
        b.u16(static_cast<std::uint32_t>(1 | (below(32) << 6) | (below(32) << 11))).u8(6).u8(1).u8(0).u8(2);
        for (const std::uint32_t kind : {0x40u, 0x80u}) {
            b.u8(kind | 6);
            for (int i = 0; i < 6; ++i)
                b.u32(static_cast<std::uint32_t>(below(256) | (below(256) << 8)));
        }
        return b.v;
    }

    // One short line of a wide pen near the corner the four cells share, where the zoomed
    // cases look: the cell's points lie in a small box, which its pen reaches well past.
    std::vector<std::uint8_t> shortWideLine(int column, int row) {
        const int u = column == 100 ? 8192 - 40 - below(300) : 40 + below(300);
        const int v = row == 100 ? 8192 - 40 - below(300) : 40 + below(300);
        Bytes b;
        b.u16(1 | (1 << 5)).u8(4).u8(1).u8(0).u8(1);
        b.u8(0x20 | 2);
        b.u32(method2(u) | (1u << 14) | (method2(v) << 15)).u8(static_cast<std::uint32_t>((20 + below(12)) << 3));
        b.u32(method2(u + 30) | (method2(v + 20) << 15));
        return b.v;
    }

    RandomScene() {
        std::vector<fixture::CellBlock> lwm300, lwm201, vtp, wide;
        for (int column = 100; column < 102; ++column) {
            for (int row = 100; row < 102; ++row) {
                lwm300.push_back({fixture::lwmCellId(column, row, (column + row) % 2), lwmCell(true)});
                lwm201.push_back({fixture::lwmCellId(column, row, 1), lwmCell(false)});
                vtp.push_back({fixture::vtpCellId(column, row), vtpCell()});
                wide.push_back({fixture::vtpCellId(column, row), shortWideLine(column, row)});
            }
        }
        EXPECT_EQ(open("a_lwm.bgl", fixture::lwmFile(0x0201, lwm201)), 1);
        EXPECT_EQ(open("b_lwm.bgl", fixture::lwmFile(0x0300, lwm300)), 1);
        EXPECT_EQ(open("c_vtp.bgl", fixture::vtpFile(vtp, {Bytes().str("road").v})), 1);
        EXPECT_EQ(open("d_vtp.bgl", fixture::vtpFile(wide, {Bytes().str("road").v})), 1);
    }
};

TEST(MapPainter, BandsOnThreadsDrawThePictureOfOnePaint) {
    RandomScene scene;
    DrawOptions plain;
    plain.outlines = false;
    plain.adjustMs = false;
    DrawOptions marked;
    marked.points = true;
    marked.drawAlways = true;
    struct Case {
        const char* what;
        QSize size;
        double pixelsPerCell; // 0: fitted to the picture
        QPoint pan; // sub-cell units added to the pan after the zoom
        const DrawOptions* options;
    };
    const DrawOptions firstRun;
    const Case cases[] = {
        {"fitted", {301, 203}, 0, {}, &firstRun},
        {"fitted, no outlines, plain coordinates", {391, 257}, 0, {}, &plain},
        {"zoomed in on the cells' common corner", {320, 240}, 3000, {70, -30}, &firstRun},
        {"zoomed in, wide lines and marked points", {333, 277}, 6000, {-40, 90}, &marked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fitAll(scene.doc, c.size.width(), c.size.height());
        if (c.pixelsPerCell > 0) {
            zoomAbout(scene.doc, c.pixelsPerCell, c.size.width(), c.size.height());
            scene.doc.m_panX += c.pan.x();
            scene.doc.m_panY += c.pan.y();
        }
        const QImage whole = render(scene.doc, *c.options, c.size);
        for (const int bands : {2, 3, 7}) {
            SCOPED_TRACE(bands);
            QImage banded(c.size, QImage::Format_RGB32);
            banded.fill(Qt::white);
            MapPainter map(scene.doc, *c.options);
            map.paintInBands(banded, bands);
            for (int k = 0; k < bands; ++k) {
                // Every band has something drawn in it, so no band can pass blank.
                const int top = c.size.height() * k / bands;
                const int bottom = c.size.height() * (k + 1) / bands;
                QImage white(c.size.width(), bottom - top, QImage::Format_RGB32);
                white.fill(Qt::white);
                EXPECT_NE(banded.copy(0, top, c.size.width(), bottom - top), white) << "band " << k;
            }
            EXPECT_EQ(banded, whole);
        }
    }
}

} // namespace
} // namespace tarnbrook
