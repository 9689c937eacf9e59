#pragma once

#include "generator/model/map_point_store.h"
#include "generator/model/pixel_grid.h"

#include <array>

namespace varnock {

// AUTO FIX PIXELS: clears the inner corner pixel of every L-shaped step of a coloured line so
// that lines become 8-connected and one pixel wide. Works in place, rows from the top, so a pixel
// cleared earlier counts as background for the later tests. The outermost rows and columns are
// left alone.
void repairPixels(PixelGrid& grid, const std::array<PaletteEntry, 256>& palette);

} // namespace varnock
