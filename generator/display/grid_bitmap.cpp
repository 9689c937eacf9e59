/*
 * Copies the pixel grid row by row into a byte buffer at index y * width + x, turning every value
 * outside 0 to 255 into 0.
 */
#include "generator/display/grid_bitmap.h"

#include "generator/model/pixel_grid.h"

namespace varnock {

GridBitmap gridBitmap(const PixelGrid& grid) {
    GridBitmap b;
    b.width = grid.width();
    b.height = grid.height();
    b.pixels.resize(std::size_t(b.width) * std::size_t(b.height));
    std::size_t k = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const int v = grid.at(x, y);
            b.pixels[k++] = (v >= 0 && v <= 255) ? std::uint8_t(v) : 0;
        }
    return b;
}

} // namespace varnock
