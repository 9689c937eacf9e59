#include "generator/tracing/pixel_repair.h"

namespace varnock {

void repairPixels(PixelGrid& grid, const std::array<PaletteEntry, 256>& palette) {
    std::array<bool, 256> coloured{};
    for (std::size_t k = 0; k < coloured.size(); ++k)
        coloured[k] = palette[k].red != palette[k].green || palette[k].red != palette[k].blue;
    // Marks of an earlier trace are no palette entries and count as coloured.
    const auto isColoured = [&](int v) { return v < 0 || v > 255 || coloured[static_cast<std::size_t>(v)]; };

    for (int y = 1; y <= grid.height() - 2; ++y) {
        // Writing 0 never changes how the grid holds its values, so the rows stay valid.
        const PixelGrid::Row above = grid.row(y - 1);
        const PixelGrid::Row here = grid.row(y);
        const PixelGrid::Row below = grid.row(y + 1);
        for (int x = 1; x <= grid.width() - 2; ++x) {
            // Background that is no colour is passed eight pixels at a time.
            if (!coloured[0] && here.eightZero(x)) {
                x += 7;
                continue;
            }
            const std::int16_t c = here[x];
            if (!isColoured(c))
                continue;
            const bool north = above[x] == c;
            const bool east = here[x + 1] == c;
            const bool south = below[x] == c;
            const bool west = here[x - 1] == c;
            if ((north && east) || (east && south) || (south && west) || (west && north))
                grid.set(x, y, 0);
        }
    }
}

} // namespace varnock
