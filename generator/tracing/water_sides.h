#pragma once

#include "generator/model/bitmap_frame.h"
#include "generator/model/large_arrays.h"
#include "generator/model/pixel_grid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace varnock {

// Which of the areas between the outlines of a bitmap are water, decided once for the whole
// bitmap before tracing.
//
// The tracer learns the water side of an outline from the outline alone: its direction, and the
// number of outlines crossed on the start row to its left. On a clean bitmap both are right, but
// one outline that breaks or runs into another (a channel one pixel wide, a bay cut by the frame)
// turns the parity of everything east of it on its rows, and whole coasts come out as land.
// Here the areas themselves are coloured: every region of pixels joined north, south, east or
// west without crossing an outline pixel is one area, two areas facing each other across an
// outline one to three pixels thick are neighbours, and the colours alternate from the area of
// the top-left pixel (the PIXEL 0, 0 setting says whether it is water). Where outlines run into
// each other an area can face another of its own kind; the colouring follows the neighbours that
// share the longest stretches of outline first, so a short channel cannot overrule a coast.
class WaterSides {
public:
    WaterSides() = default;

    // boundary[v] tells whether a pixel value 0..255 is an outline pixel; joining[v] whether it is
    // one where it lies on a run of such values that touches an outline pixel (no-VTP sections,
    // nodes: on a shore they are shore, on a road they are road).
    static WaterSides compute(const PixelGrid& grid, const std::array<bool, 256>& boundary,
                              const std::array<bool, 256>& joining, bool topLeftWater);

    int width() const { return width_; }
    int height() const { return height_; }

    // Water or land at a pixel; nothing on an outline pixel or outside the bitmap.
    std::optional<bool> waterAt(int x, int y) const;

    // The side of the first pixel off the outline met going from the outline pixel (x, y) in the
    // direction (dx, dy), a few pixels at most; nothing when the frame or a wide outline comes
    // first.
    std::optional<bool> waterBeside(int x, int y, int dx, int dy) const;

    // The side of the nearest non-outline pixel around (x, y), looking up to `radius` pixels
    // away (the nearest ring first, rows top to bottom).
    std::optional<bool> waterNear(int x, int y, int radius) const;

    // Water or land at a position, through the pixel whose centre lies nearest (pixel centres on
    // the frame's edges, as read-in places its points); nothing outside the bitmap.
    std::optional<bool> waterAtPosition(const BitmapFrame& frame, double longitude, double latitude) const;

private:
    enum : std::uint8_t { kOutline = 0, kLand = 1, kWater = 2 };

    // A stretch of one row between widened outlines, columns [start, end).
    struct Run {
        std::int32_t start;
        std::int32_t end;
    };

    static constexpr std::size_t kNoRun = ~std::size_t{0};
    // The run holding pixel (x, y), or kNoRun on an outline or outside the bitmap.
    std::size_t runAt(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    // The areas are kept as the runs of each row with the side of each, not as a value per
    // pixel: a bitmap of 8000 x 6000 has a few million runs against 48 million pixels.
    // In memory of their own, given back whole when they go (growing to millions of elements
    // would otherwise leave tens of megabytes of old copies in the heap).
    LargeArray<Run> runs_;
    LargeArray<std::uint8_t> runSide_;
    std::vector<std::size_t> rowFirst_; // runs of row y: rowFirst_[y] to rowFirst_[y + 1]
};

} // namespace varnock
