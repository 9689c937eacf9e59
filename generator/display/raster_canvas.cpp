/*
 * Draws into a fixed image of packed pixels, mapping logical units to pixels by floor division by
 * kUnitsPerPixel. Points, lines, boxes and circles stamp clipped squares of the pen width straight
 * into pixels_. Rows from pointRow and indexedRow are gathered instead: beginRow, keep and endRow
 * collect each column's top colour in cover_, and flushRows writes it later. Direct drawing and
 * every read of the image flush first; clear drops pending rows.
 */
#include "generator/display/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varnock {

namespace {

// Logical units to a pixel index, held within int range so that far-off positions stay far off
// instead of overflowing.
int toPixel(double units) {
    // Floor, not truncation: -1 unit falls in pixel -1 and 150 units in pixel 10.
    const double p = std::floor(units / RasterCanvas::kUnitsPerPixel);
    constexpr double kLimit = 1 << 28;
    return int(std::clamp(p, -kLimit, kLimit));
}

} // namespace

// last_ has kMargin extra slots on each side, for square centres from -kMargin to kWidth + kMargin
// - 1.
RasterCanvas::RasterCanvas()
    : pixels_(std::size_t(kWidth) * kHeight, pack({})), last_(std::size_t(kWidth + 2 * kMargin), kNoColour),
      cover_(std::size_t(kWidth), kNoColour) {}

const std::uint32_t* RasterCanvas::pixels() {
    flushRows();
    return pixels_.data();
}

Rgb RasterCanvas::pixel(int x, int y) {
    flushRows();
    return unpack(pixels_[std::size_t(y) * kWidth + std::size_t(x)]);
}

void RasterCanvas::clear(Rgb background) {
    // Pending rows are dropped, else a later flush would paint them over the new background.
    gathering_ = false;
    std::fill(pixels_.begin(), pixels_.end(), pack(background));
}

void RasterCanvas::square(int px, int py, std::uint32_t colour, int w) {
    // An even width puts its extra pixel right: at px 10, w 3 covers 9 to 11 and w 2 covers 10 and
    // 11.
    w = std::max(w, 1);
    const int x0 = std::max(px - (w - 1) / 2, 0);
    const int y0 = std::max(py - (w - 1) / 2, 0);
    const int x1 = std::min(px - (w - 1) / 2 + w - 1, kWidth - 1);
    const int y1 = std::min(py - (w - 1) / 2 + w - 1, kHeight - 1);
    for (int y = y0; y <= y1; ++y) {
        std::uint32_t* row = pixels_.data() + std::size_t(y) * kWidth;
        for (int x = x0; x <= x1; ++x)
            row[x] = colour;
    }
}

void RasterCanvas::point(double x, double y, Rgb colour, int penWidth) {
    // Flushing first keeps gathered rows under what is drawn after them.
    flushRows();
    square(toPixel(x), toPixel(y), pack(colour), penWidth);
}

void RasterCanvas::line(double x1, double y1, double x2, double y2, Rgb colour, int penWidth) {
    flushRows();
    const int ax = toPixel(x1), ay = toPixel(y1), bx = toPixel(x2), by = toPixel(y2);
    const std::uint32_t c = pack(colour);
    // Grid lines are upright or level and usually longer than the image: clip them first.
    if (ax == bx || ay == by) {
        // Clipped one pen width beyond the image, so squares centred just outside still reach its
        // edge.
        const int xlo = std::max(std::min(ax, bx), -penWidth),
                  xhi = std::min(std::max(ax, bx), kWidth + penWidth);
        const int ylo = std::max(std::min(ay, by), -penWidth),
                  yhi = std::min(std::max(ay, by), kHeight + penWidth);
        for (int y = ylo; y <= yhi; ++y)
            for (int x = xlo; x <= xhi; ++x)
                if (penWidth <= 1) {
                    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight)
                        pixels_[std::size_t(y) * kWidth + std::size_t(x)] = c;
                } else {
                    square(x, y, c, penWidth);
                }
        return;
    }
    // Here x and y both differ, so steps is at least 1: one square per pixel along the longer
    // axis.
    const int steps = std::max(std::abs(bx - ax), std::abs(by - ay));
    for (int k = 0; k <= steps; ++k) {
        const int x = ax + int(std::lround(double(bx - ax) * k / steps));
        const int y = ay + int(std::lround(double(by - ay) * k / steps));
        square(x, y, c, penWidth);
    }
}

void RasterCanvas::box(double x1, double y1, double x2, double y2, Rgb colour, int penWidth) {
    line(x1, y1, x2, y1, colour, penWidth);
    line(x2, y1, x2, y2, colour, penWidth);
    line(x2, y2, x1, y2, colour, penWidth);
    line(x1, y2, x1, y1, colour, penWidth);
}

void RasterCanvas::circle(double x, double y, double radius, Rgb colour, int penWidth) {
    flushRows();
    // Radius in whole pixels, at least 1, sampled 8r times: 45 units give r 3 and 24 squares.
    const int r = std::max(1, int(radius / kUnitsPerPixel));
    const int cx = toPixel(x), cy = toPixel(y);
    const std::uint32_t c = pack(colour);
    const int steps = 8 * r;
    for (int k = 0; k < steps; ++k) {
        const double a = 2 * 3.14159265358979323846 * k / steps;
        square(cx + int(std::lround(r * std::cos(a))), cy + int(std::lround(r * std::sin(a))), c, penWidth);
    }
}

void RasterCanvas::beginRow(int py, int w) {
    // cover_ holds one pixel row and pen width only, since flushRows copies it to every row of
    // that square's height.
    if (gathering_ && (py != rowY_ || w != rowPen_))
        flushRows();
    if (!gathering_) {
        std::fill(cover_.begin(), cover_.end(), kNoColour);
        gathering_ = true;
        rowY_ = py;
        rowPen_ = w;
    }
    std::fill(last_.begin(), last_.end(), kNoColour);
}

void RasterCanvas::endRow() {
    // A square at column s covers s - h to s - h + w - 1; the column's colour is that of
    // the rightmost square over it, which this row drew after the others.
    const int w = rowPen_, h = (w - 1) / 2;
    for (int c = 0; c < kWidth; ++c)
        for (int s = c + h; s >= c + h - w + 1; --s) {
            const std::uint32_t colour = last_[std::size_t(s + kMargin)];
            if (colour != kNoColour) {
                cover_[std::size_t(c)] = colour;
                break;
            }
        }
}

void RasterCanvas::flushRows() {
    if (!gathering_)
        return;
    gathering_ = false;
    const int h = (rowPen_ - 1) / 2;
    // Every pixel row of the pen's square around rowY_, clipped to the image.
    for (int y = std::max(rowY_ - h, 0); y <= std::min(rowY_ - h + rowPen_ - 1, kHeight - 1); ++y) {
        std::uint32_t* row = pixels_.data() + std::size_t(y) * kWidth;
        for (int c = 0; c < kWidth; ++c)
            if (cover_[std::size_t(c)] != kNoColour)
                row[c] = cover_[std::size_t(c)];
    }
}

void RasterCanvas::pointRow(double y, double x0, double dx, std::span<const PackedColour> colours,
                            int penWidth) {
    const int py = toPixel(y);
    // Pens above kMargin are drawn kMargin wide here; rows whose squares cannot reach the image
    // are skipped.
    const int w = std::clamp(penWidth, 1, kMargin);
    if (py + w < 0 || py - w >= kHeight)
        return;
    beginRow(py, w);
    for (std::size_t k = 0; k < colours.size(); ++k)
        if (colours[k] != kNoColour)
            keep(toPixel(x0 + double(k) * dx), colours[k]);
    endRow();
}

void RasterCanvas::indexedRow(double y, double x0, double dx, std::span<const std::uint8_t> indexes,
                              const ColourTable& colours, int penWidth) {
    const int py = toPixel(y);
    const int w = std::clamp(penWidth, 1, kMargin);
    if (py + w < 0 || py - w >= kHeight)
        return;
    // The bitmap view places its points at whole units: the pixel column then follows by adding
    // instead of dividing, which matters at tens of millions of points a redraw.
    if (x0 != std::floor(x0) || dx != std::floor(dx) || dx <= 0 || std::abs(x0) > 1e9) {
        Canvas::indexedRow(y, x0, dx, indexes, colours, penWidth);
        return;
    }
    beginRow(py, w);
    // px is the pixel column and rest the units into it, 0 to 14: x0 7, dx 2 start at pixel 0,
    // rest 7; four points later rest 15 carries to pixel 1, rest 0.
    const auto step = std::int64_t(dx);
    const auto units = std::int64_t(kUnitsPerPixel);
    std::int64_t px = std::int64_t(std::floor(x0 / kUnitsPerPixel));
    std::int64_t rest = std::int64_t(x0) - px * units;
    // px only grows, so the loop stops where keep would drop every later point.
    const std::int64_t lastSlot = std::int64_t(last_.size()) - kMargin;
    for (std::size_t k = 0; k < indexes.size() && px < lastSlot; ++k) {
        const PackedColour colour = colours[indexes[k]];
        if (colour != kNoColour)
            keep(int(px), colour);
        rest += step;
        if (rest >= units) {
            px += rest / units;
            rest %= units;
        }
    }
    endRow();
}

} // namespace varnock
