#include "generator/tracing/start_scan.h"

#include <algorithm>

namespace varnock {

ReadInBox clampReadInBox(ReadInBox b, int width, int height) {
    if (b.right > width - 1)
        b.right = width - 1;
    if (b.bottom > height - 1)
        b.bottom = height - 1;
    if (b.left == 0 && b.right == 0)
        b.right = width - 1;
    if (b.top == 0 && b.bottom == 0)
        b.bottom = height - 1;
    return b;
}

bool startsTrace(int v, const std::array<PaletteEntry, 256>& palette) {
    if (v <= 0 || v > 1000 || v == kErasedMark || v == kNodeColour)
        return false;
    if (v == kNoVtpColour || v == kIslandColour)
        return true;
    if (v >= 250)
        return false;
    const PaletteEntry& e = palette[static_cast<std::size_t>(v)];
    return !(e.red == e.green && e.red == e.blue);
}

std::optional<Pixel> findStartPixel(const PixelGrid& grid, const std::array<PaletteEntry, 256>& palette,
                                    const ReadInBox& box, Pixel from, Reporter& reporter) {
    // Columns and rows outside the bitmap hold nothing to find; a negative box edge only widens
    // the scan by pixels that read as background.
    const int left = std::max(box.left, 0);
    const int right = std::min(box.right, grid.width() - 1);
    for (int y = std::max(from.y, 0); y <= std::min(box.bottom, grid.height() - 1); ++y) {
        const PixelGrid::Row row = grid.row(y);
        for (int x = y == from.y ? std::max(from.x, left) : left; x <= right; ++x) {
            // Most pixels are background (0) or traced (above 1000); those are passed at once,
            // stretches of background eight at a time.
            if (x + 8 <= right && row.eightZero(x)) {
                x += 7;
                continue;
            }
            const int v = row[x];
            if (v > 0 && v <= 1000 && startsTrace(v, palette))
                return Pixel{x, y};
        }
        reporter.pumpEvents();
    }
    return std::nullopt;
}

} // namespace varnock
