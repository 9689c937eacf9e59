/*
 * Checks TinyPolygons against QPainter itself. One test paints the same random polygons through Qt
 * and through draw with a Qt fallback, then requires identical images. The other gives draw one
 * case per refusal condition and expects false, then a plain case it accepts.
 */
#include "viewer/view/tiny_polygons.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tarnbrook {
namespace {

// Thousands of random polygons in blocks of up to 4 x 4 pixels, overlapping on one picture, with and without
// outlines and in changing colours: written from what was learned, the picture is the one
// QPainter::drawPolygon leaves.
TEST(TinyPolygons, LeaveThePixelsQtLeaves) {
    // A fixed seed makes the random polygons, and so any failure, repeat from run to run.
    std::mt19937 random(24);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    QImage byQt(24, 20, QImage::Format_RGB32);
    QImage byTable(24, 20, QImage::Format_RGB32);
    byQt.fill(Qt::white);
    byTable.fill(Qt::white);
    TinyPolygons tiny;
    int written = 0;
    QPainter qt(&byQt);
    QPainter table(&byTable);
    for (int n = 0; n < 20000; ++n) {
        // The block's corner ranges from -3 to 22 on a 24 x 20 image, so some figures touch or
        // cross the edges and must be refused.
        const QPoint block(below(26) - 3, below(22) - 3); // some cut by the edges
        const int side = 1 + below(4);
        // One to nine corners, duplicates allowed, inside a box of side 1 to 4.
        std::vector<QPoint> corners(static_cast<std::size_t>(1 + below(9)));
        for (QPoint& c : corners)
            c = block + QPoint(below(side), below(side));
        const bool outlines = below(4) != 0;
        const QColor pen = QColor::fromRgb(0xff000000u | static_cast<QRgb>(below(3) * 0x402010));
        const QColor brush = QColor::fromRgb(0xff000000u | static_cast<QRgb>(0x60a040 + below(3) * 0x10));
        qt.setPen(outlines ? QPen(pen, 1) : QPen(Qt::NoPen));
        qt.setBrush(brush);
        qt.drawPolygon(corners.data(), static_cast<int>(corners.size()), Qt::OddEvenFill);
        table.setPen(outlines ? QPen(pen, 1) : QPen(Qt::NoPen));
        table.setBrush(brush);
        // Whatever draw refuses is painted by Qt on the table image, so the images match only if
        // every accepted write equals Qt's pixels.
        if (tiny.draw(table, corners, pen.rgb(), brush.rgb(), outlines))
            ++written;
        else
            table.drawPolygon(corners.data(), static_cast<int>(corners.size()), Qt::OddEvenFill);
    }
    // Ending both painters before comparing makes all their painting land in the images.
    qt.end();
    table.end();
    EXPECT_EQ(byTable, byQt);
    EXPECT_GT(written, 8000); // many were written from the table, not handed to Qt
}

TEST(TinyPolygons, LeaveToQtWhatTheyCannotDraw) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb black = 0xff000000, green = 0xff40a040;
    TinyPolygons tiny;
    const std::vector<QPoint> inside = {{5, 5}, {6, 5}, {6, 6}};
    struct Case {
        const char* what;
        std::vector<QPoint> corners;
        void (*set)(QPainter&);
    };
    // Each case breaks one condition of draw: a span of 4, a corner on column 0, a translation, a
    // clip, or antialiasing.
    const Case cases[] = {
        {"five pixels wide", {{5, 5}, {9, 5}, {6, 6}}, [](QPainter&) {}},
        {"on the image's edge", {{0, 5}, {1, 5}, {1, 6}}, [](QPainter&) {}},
        {"moved", inside, [](QPainter& p) { p.translate(0, -1); }},
        {"clipped", inside, [](QPainter& p) { p.setClipRect(0, 0, 8, 8); }},
        {"smoothed", inside, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing, true); }},
    };
    for (const Case& c : cases) {
        // A fresh painter for each case keeps settings from carrying into the next case; each
        // painter is destroyed before the next begins on the same image.
        QPainter painter(&image);
        c.set(painter);
        EXPECT_FALSE(tiny.draw(painter, c.corners, black, green, true)) << c.what;
    }
    QPainter painter(&image);
    // The same figure on a plain painter is accepted, so the cases above fail only for their own
    // condition.
    EXPECT_TRUE(tiny.draw(painter, inside, black, green, true));
}

} // namespace
} // namespace tarnbrook
