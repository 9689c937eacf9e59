#include "generator/display/raster_canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};

// The pixels are what is tested here; text is the window's.
struct PixelCanvas : RasterCanvas {
    void text(double, double, const std::string&, Rgb) override {}
};

TEST(RasterCanvas, PointsAreSquaresOfThePenWidthInPixels) {
    PixelCanvas canvas;
    canvas.clear(kBlack);
    canvas.point(150, 300, kRed, 3); // pixel (10, 20)
    for (int y = 18; y <= 22; ++y)
        for (int x = 8; x <= 12; ++x) {
            const bool inside = x >= 9 && x <= 11 && y >= 19 && y <= 21;
            EXPECT_EQ(canvas.pixel(x, y), inside ? kRed : kBlack) << x << "," << y;
        }
    // Far outside the picture, and on its edge: clipped, never written out of the image.
    canvas.point(-1e12, 1e12, kRed, 3);
    canvas.point(kPictureWidth + 100000, 0, kRed, 3);
    canvas.point(0, 0, kBlue, 2);
    EXPECT_EQ(canvas.pixel(0, 0), kBlue);
    canvas.line(-1e9, 45, 1e9, 45, kBlue, 1); // a level line across the whole image, row 3
    EXPECT_EQ(canvas.pixel(RasterCanvas::kWidth - 1, 3), kBlue);
    EXPECT_EQ(canvas.pixel(500, 4), kBlack);
}

TEST(RasterCanvas, RowsOfPointsLookLikeThePointsDrawnOneByOne) {
    // Rows 2 units apart with points 2 units apart overlap heavily at 15 units to the pixel; the
    // gathered rows must leave exactly the picture that drawing each point in turn would, for
    // both kinds of row, at several spacings and pen widths, with gaps of background.
    std::vector<std::uint8_t> indexes;
    for (int k = 0; k < 900; ++k)
        indexes.push_back(std::uint8_t(k % 7 == 3 ? 0 : 1 + (k * k) % 5));
    Canvas::ColourTable table{};
    for (int c = 1; c <= 4; ++c) // index 5 is drawn as nothing, like a grey entry
        table[std::size_t(c)] = pack({std::uint8_t(60 * c), 0, std::uint8_t(255 - 60 * c)});
    struct Case {
        double x0, dx, dy;
        int pen;
    };
    for (const Case& c : {Case{7, 2, 2, 2}, Case{-30, 3, 5, 3}, Case{100, 15, 15, 4}, Case{0.5, 2.5, 2, 2}}) {
        PixelCanvas indexed, coloured, single;
        for (PixelCanvas* canvas : {&indexed, &coloured, &single})
            canvas->clear(kBlack);
        for (int r = 0; r < 12; ++r) {
            const double y = 600 + r * c.dy;
            // Each row starts further on, so that rows cover different parts of one another.
            const std::span<const std::uint8_t> row(indexes.data() + 13 * r,
                                                    indexes.size() - 13 * std::size_t(r));
            std::vector<PackedColour> colours;
            for (std::uint8_t i : row)
                colours.push_back(table[i]);
            indexed.indexedRow(y, c.x0, c.dx, row, table, c.pen);
            coloured.pointRow(y, c.x0, c.dx, colours, c.pen);
            for (std::size_t k = 0; k < colours.size(); ++k)
                if (colours[k] != kNoColour)
                    single.point(c.x0 + double(k) * c.dx, y, unpack(colours[k]), c.pen);
        }
        const std::uint32_t* a = indexed.pixels();
        const std::uint32_t* b = coloured.pixels();
        const std::uint32_t* e = single.pixels();
        for (int k = 0; k < RasterCanvas::kWidth * RasterCanvas::kHeight; ++k) {
            ASSERT_EQ(a[k], e[k]) << c.dx << " pixel " << k % RasterCanvas::kWidth << ","
                                  << k / RasterCanvas::kWidth;
            ASSERT_EQ(b[k], e[k]) << c.dx << " pixel " << k % RasterCanvas::kWidth << ","
                                  << k / RasterCanvas::kWidth;
        }
    }
}

} // namespace
} // namespace varnock
