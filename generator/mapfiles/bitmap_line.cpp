#include "generator/mapfiles/bitmap_line.h"

#include "generator/model/number_format.h"
#include "generator/model/pixel_grid.h"

#include <cstdlib>

namespace varnock {

void drawBitmapLine(PixelGrid& grid, int x1, int y1, int x2, int y2, std::int16_t index) {
    if (!grid.inside(x1, y1) || !grid.inside(x2, y2) || (x1 == x2 && y1 == y2))
        return;
    // Walks from the second end towards the first, as the editor does; the position across is
    // interpolated from the first end, so each end lands on its own pixel.
    if (std::abs(y2 - y1) >= std::abs(x2 - x1)) {
        const int step = y2 > y1 ? -1 : 1;
        for (int y = y2;; y += step) {
            const int x = static_cast<int>(Int(static_cast<double>(y - y1) * (x2 - x1) / (y2 - y1) + x1));
            if (grid.inside(x, y))
                grid.set(x, y, index);
            if (y == y1)
                break;
        }
    } else {
        const int step = x2 > x1 ? -1 : 1;
        for (int x = x2;; x += step) {
            const int y = static_cast<int>(Int(static_cast<double>(x - x1) * (y2 - y1) / (x2 - x1) + y1));
            if (grid.inside(x, y))
                grid.set(x, y, index);
            if (x == x1)
                break;
        }
    }
}

} // namespace varnock
