#pragma once

#include "generator/display/canvas.h"

#include <cstdint>
#include <vector>

namespace varnock {

// The picture as an image of 32-bit pixels (0xFFRRGGBB), 15 logical units to the pixel as on the
// screens the picture was laid out for, so the 16200 x 10700 drawable area is 1080 x 714 pixels.
// Pen widths are in pixels. Points and lines are written straight into the pixels: a full map
// redraw puts a million points and the bitmap view tens of millions, which a general painter
// cannot do in the time of a button press. Text needs fonts and is left to the window's surface.
class RasterCanvas : public Canvas {
public:
    static constexpr double kUnitsPerPixel = 15;
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 714;

    RasterCanvas();

    int width() const { return kWidth; }
    int height() const { return kHeight; }
    // The finished image: rows of points still being gathered are written first.
    const std::uint32_t* pixels();
    Rgb pixel(int x, int y);

    void clear(Rgb background) override;
    void point(double x, double y, Rgb colour, int penWidth) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour, int penWidth) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, int penWidth) override;
    void circle(double x, double y, double radius, Rgb colour, int penWidth) override;
    void pointRow(double y, double x0, double dx, std::span<const PackedColour> colours,
                  int penWidth) override;
    void indexedRow(double y, double x0, double dx, std::span<const std::uint8_t> indexes,
                    const ColourTable& colours, int penWidth) override;

protected:
    // Writes the gathered rows; the window's own drawing calls it before it paints on the image.
    void flushRows();

private:
    // A square of w pixels whose centre pixel is (px, py), clipped to the image.
    void square(int px, int py, std::uint32_t colour, int w);

    // Rows of points are gathered rather than drawn square by square. At small pixel sizes many
    // points of a row fall on the same pixel and several rows on the same pixel row, and only the
    // one drawn last shows: `last_` keeps, for each pixel column where a square starts, the
    // colour of the last point starting there; `cover_` what the squares of the rows gathered so
    // far leave in each column. Rows at the same pixel row and pen width are gathered together.
    void beginRow(int py, int w);
    void endRow();
    void keep(int px, std::uint32_t colour) {
        const int slot = px + kMargin;
        if (slot >= 0 && slot < int(last_.size()))
            last_[std::size_t(slot)] = colour;
    }

    static constexpr int kMargin = 8; // squares starting this far left of the image still show
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint32_t> last_;
    std::vector<std::uint32_t> cover_;
    bool gathering_ = false;
    int rowY_ = 0;
    int rowPen_ = 0;
};

} // namespace varnock
