#pragma once

#include <span>
#include <vector>

namespace varnock {

// A position in pixel units of the frame: x from 0 (the west edge) to width - 1 (the east edge),
// y from 0 (north) to height - 1 (south), pixel centres on whole numbers.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

struct RasterPixel {
    int x = 0;
    int y = 0;
    bool operator==(const RasterPixel&) const = default;
};

// The pixels of one drawn piece of a shape, in drawing order.
struct PixelPath {
    std::vector<RasterPixel> pixels;
    bool closed = false; // the last pixel joins the first
};

// Turns a line (or, `closed`, a ring) of pixel positions into the paths read-in can trace: cut to
// the frame [0, width - 1] x [0, height - 1], so a piece that leaves the frame ends on its border
// pixel; each piece one pixel wide with every pixel touching only the one before and the one
// after it (no corner pixels, no steps back), so nothing is left for the error search where the
// data does not touch itself. A ring wholly inside gives one closed path; one cut by the frame
// gives its pieces inside as open paths, the piece through its first point joined up. Rings that
// shrink below four pixels and pieces of a single pixel are left out: the data is finer than the
// bitmap there.
void rasterizePath(std::span<const PixelPoint> points, bool closed, int width, int height,
                   std::vector<PixelPath>& out);

} // namespace varnock
