/*
 * Sets to background 0 every interior pixel with a coloured value (a non-grey palette entry or a
 * mark) when two of its neighbours at right angles hold the same value.
 */
#include "generator/model/pixel_repair.h"

namespace varnock {

namespace {

bool isColoured(int value, const std::array<PaletteEntry, 256>& palette) {
    if (value < 0 || value > 255)
        return true; // marks of an earlier trace are no palette entries
    const PaletteEntry& e = palette[static_cast<std::size_t>(value)];
    // Equal red, green and blue is grey, e.g. (128, 128, 128), which is never erased.
    return e.red != e.green || e.red != e.blue;
}

} // namespace

void repairPixels(PixelGrid& grid, const std::array<PaletteEntry, 256>& palette) {
    // The outermost bitmap rows and columns are never tested or changed.
    for (int y = 1; y <= grid.height() - 2; ++y) {
        for (int x = 1; x <= grid.width() - 2; ++x) {
            const std::int16_t c = grid.at(x, y);
            if (!isColoured(c, palette))
                continue;
            const bool north = grid.at(x, y - 1) == c;
            const bool east = grid.at(x + 1, y) == c;
            const bool south = grid.at(x, y + 1) == c;
            const bool west = grid.at(x - 1, y) == c;
            // The grid changes in place, so pixels later in the scan compare against zeros already
            // written above and to the left.
            if ((north && east) || (east && south) || (south && west) || (west && north))
                grid.set(x, y, 0);
        }
    }
}

} // namespace varnock
