// Zoomed in, the painters leave out corners that repeat a pixel and figures or segments that lie
// wholly off the surface. Neither may change a pixel: the map must look exactly as if every
// figure had been handed to Qt whole. The oracle draws the same figures whole with plain QPainter
// calls.

#include "viewer/view/figure_points.h"

#include "viewer/reader/vtp_walker.h"
#include "viewer/view/draw_options.h"
#include "viewer/view/map_painter.h"
#include "viewer/view/view_test_support.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace tarnbrook {
namespace {

using testing::Bytes;
using testing::LoadedDoc;
using testing::method2;

// LOD8 cell (100, 100) at 4096 pixels per cell (half a pixel per unit, 128 pixels per LOD13
// cell), its north-west corner 200 pixels left of and 150 pixels above the 300 x 200 surface.
constexpr QSize kSurface(300, 200);
constexpr double kScale = 0.5;
constexpr int kPanX = -400;
constexpr int kPanY = -300;

void place(CTarnbrookDoc& doc) {
    ASSERT_EQ(doc.m_minCellX, 100);
    ASSERT_EQ(doc.m_minCellY, 100);
    doc.m_pixelsPerCell = 4096.0;
    doc.m_panX = kPanX;
    doc.m_panY = kPanY;
}

QImage blank() {
    QImage image(kSurface, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage paintMap(CTarnbrookDoc& doc) {
    QImage image = blank();
    QPainter painter(&image);
    DrawOptions options;
    options.gridlines = false;
    options.adjustMs = false;
    MapPainter(doc, options).paint(painter, kSurface);
    return image;
}

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

struct LwmFigure {
    int column = 0; // LOD13 cell
    int row = 0;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> points;
};

// A walk of small steps inside the LOD13 cell: neighbouring points often share a pixel, and the
// figure crosses itself.
LwmFigure walk(int column, int row, int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(-6, 6);
    LwmFigure figure{column, row, {}};
    int x = 128;
    int y = 128;
    for (int i = 0; i < count; ++i) {
        x = std::clamp(x + step(random), 0, 255);
        y = std::clamp(y + step(random), 0, 255);
        figure.points.emplace_back(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
    }
    return figure;
}

TEST(FigurePoints, LwmPolygonsDrawAsQtDrawsThemWhole) {
    const std::vector<LwmFigure> figures = {
        walk(1, 1, 120, 1),  // across the west edge
        walk(2, 1, 200, 2),  // inside
        walk(3, 2, 150, 3),  // across the east and south edges
        walk(0, 0, 80, 4),   // wholly north-west of the surface
        walk(10, 10, 80, 5), // wholly south-east of it
        {2, 2, {{10, 10}, {10, 11}, {11, 10}}},        // all on one pixel
        {1, 2, {{0, 0}, {255, 0}, {255, 255}, {0, 0}}}, // the last corner repeats the first
    };
    Bytes lwm;
    for (const LwmFigure& f : figures) {
        lwm.u16(static_cast<std::uint16_t>(1 | (1 << 3) | (f.column << 6) | (f.row << 11)));
        const int n = static_cast<int>(f.points.size());
        lwm.u8(0x80 | std::min(n, 63)).u16(0).u8(0);
        if (n >= 63)
            lwm.u8(static_cast<std::uint32_t>(n - 63));
        for (const auto& [x, y] : f.points)
            lwm.u8(x).u8(y);
    }
    LoadedDoc d;
    // A transparent cell: no background under the polygons.
    ASSERT_EQ(d.open("walk.bgl", fixture::lwmFile(0x0201, {{fixture::lwmCellId(100, 100, 3), lwm.v}})), 1);
    place(d.doc);

    QImage expected = blank();
    {
        QPainter p(&expected);
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(QColor(64, 160, 64));
        for (const LwmFigure& f : figures) {
            std::vector<QPoint> corners;
            for (const auto& [x, y] : f.points)
                corners.emplace_back(static_cast<int>((kPanX + (f.column * 256 + x * 256.0 / 255.0)) * kScale),
                                     static_cast<int>((kPanY + (f.row * 256 + y * 256.0 / 255.0)) * kScale));
            p.drawPolygon(corners.data(), static_cast<int>(corners.size()), Qt::OddEvenFill);
        }
    }
    const QImage drawn = paintMap(d.doc);
    EXPECT_EQ(differingPixels(drawn, expected), 0);
    EXPECT_GT(differingPixels(drawn, blank()), 1000) << "the polygons must show at all";
}

// A dotted one-pixel line that leaves the surface and comes back: the segments out of sight are
// not drawn, and the dots of those that follow must fall where they always did.
TEST(FigurePoints, VtpLineSegmentsOffTheSurfaceLeaveTheRestUnchanged) {
    const std::vector<QPoint> units = {{500, 400}, {900, 500}, {100, 600}, {50, 350},
                                       {700, 700}, {1000, 320}, {2000, 500}, {2200, 510}, {1100, 600}};
    Bytes vtp;
    vtp.u16(1 | (1 << 5)).u8(4).u8(1).u8(0).u8(1).u8(0x20 | static_cast<std::uint32_t>(units.size()));
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t word = method2(units[i].x()) | (method2(units[i].y()) << 15);
        if (i == 0)
            vtp.u32(word | (1u << 14)).u8(2 << 3); // one pixel wide: dotted
        else
            vtp.u32(word);
    }
    LoadedDoc d;
    ASSERT_EQ(d.open("dots.bgl", fixture::vtpFile({{fixture::vtpCellId(100, 100), vtp.v}}, {Bytes().str("1211road").v})), 1);
    place(d.doc);

    QImage expected = blank();
    {
        QPainter p(&expected);
        p.setPen(QPen(QColor(64, 48, 48), 1, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
        std::vector<QLine> segments;
        for (std::size_t i = 1; i < units.size(); ++i) {
            const auto pixel = [](const QPoint& u) {
                const double x = method2Coordinate(method2(u.x()));
                const double y = method2Coordinate(method2(u.y()));
                return QPoint(static_cast<int>((kPanX + x) * kScale), static_cast<int>((kPanY + y) * kScale));
            };
            segments.emplace_back(pixel(units[i - 1]), pixel(units[i]));
        }
        p.drawLines(segments.data(), static_cast<int>(segments.size()));
    }
    EXPECT_EQ(differingPixels(paintMap(d.doc), expected), 0);
}

} // namespace
} // namespace tarnbrook
