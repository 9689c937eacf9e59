#include "generator/tracing/pixel_repair.h"

namespace varnock {

namespace {

// `rowOf(y)` gives row y as something indexed by x, `coloured(v)` whether a value read from it is
// a colour. Writing 0 never changes how the grid holds its values, so the rows stay valid.
template <class RowOf, class Coloured>
void repairRows(PixelGrid& grid, RowOf rowOf, Coloured coloured) {
    for (int y = 1; y <= grid.height() - 2; ++y) {
        const auto above = rowOf(y - 1);
        const auto here = rowOf(y);
        const auto below = rowOf(y + 1);
        for (int x = 1; x <= grid.width() - 2; ++x) {
            const auto c = here[x];
            if (!coloured(c))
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

} // namespace

void repairPixels(PixelGrid& grid, const std::array<PaletteEntry, 256>& palette) {
    std::array<bool, 256> coloured{};
    for (std::size_t k = 0; k < coloured.size(); ++k)
        coloured[k] = palette[k].red != palette[k].green || palette[k].red != palette[k].blue;
    // Marks of an earlier trace are no palette entries and count as coloured.
    const auto isColoured = [&](int v) { return v < 0 || v > 255 || coloured[static_cast<std::size_t>(v)]; };

    if (grid.holdsWideValues()) {
        repairRows(grid, [&](int y) { return grid.row(y); }, isColoured);
        return;
    }
    // On the codes, a byte a pixel: a code stands for one value, so equal codes are equal values.
    const std::array<bool, 256> colouredCode = grid.tableByCode(isColoured);
    repairRows(grid, [&](int y) { return grid.row(y).codes(); }, [&](std::uint8_t c) { return colouredCode[c]; });
}

} // namespace varnock
