#include "generator/tracing/pixel_repair.h"

namespace varnock {

void repairPixels(PixelGrid& grid, const std::array<PaletteEntry, 256>& palette) {
    std::array<bool, 256> coloured{};
    for (std::size_t k = 0; k < coloured.size(); ++k)
        coloured[k] = palette[k].red != palette[k].green || palette[k].red != palette[k].blue;
    // Marks of an earlier trace are no palette entries and count as coloured.
    const auto isColoured = [&](int v) { return v < 0 || v > 255 || coloured[static_cast<std::size_t>(v)]; };

    for (int y = 1; y <= grid.height() - 2; ++y) {
        const std::int16_t* above = grid.row(y - 1);
        std::int16_t* here = grid.row(y);
        const std::int16_t* below = grid.row(y + 1);
        for (int x = 1; x <= grid.width() - 2; ++x) {
            const std::int16_t c = here[x];
            if (!isColoured(c))
                continue;
            const bool north = above[x] == c;
            const bool east = here[x + 1] == c;
            const bool south = below[x] == c;
            const bool west = here[x - 1] == c;
            if ((north && east) || (east && south) || (south && west) || (west && north))
                here[x] = 0;
        }
    }
}

} // namespace varnock
