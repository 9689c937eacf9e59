#pragma once

#include "generator/display/indexed_bitmap.h"

#include <cstdint>
#include <vector>

namespace varnock {

class PixelGrid;

// The bitmap view shows the pixel grid as 8-bit colour indexes. Values outside 0 to 255 (the
// marks read-in leaves on traced pixels) are never drawn, so they become background here.
struct GridBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // row 0 at the top

    IndexedBitmap view(const std::array<PaletteEntry, 256>& palette) const {
        return {width, height, pixels.data(), std::size_t(width), &palette};
    }
};

GridBitmap gridBitmap(const PixelGrid& grid);

} // namespace varnock
