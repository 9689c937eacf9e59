#pragma once

#include <cstdint>

namespace varnock {

class PixelGrid;

// The editor's line drawing: sets the pixels from (x1, y1) to (x2, y2), both included, to
// `index`, one pixel per row when the line is steep and one per column otherwise. Draws nothing
// when either end lies outside the bitmap or both ends are the same pixel.
void drawBitmapLine(PixelGrid& grid, int x1, int y1, int x2, int y2, std::int16_t index);

} // namespace varnock
