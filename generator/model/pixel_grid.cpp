#include "generator/model/pixel_grid.h"

#include "generator/model/large_arrays.h"

#include <algorithm>

namespace varnock {

void PixelGrid::allocate(int width, int height) {
    const int w = std::max(width, 0);
    const int h = std::max(height, 0);
    // The cells first: when the machine cannot give them, the grid stays as it was.
    assignLarge(cells_, (static_cast<std::size_t>(w) + 1) * (static_cast<std::size_t>(h) + 1), std::int16_t{0});
    width_ = w;
    height_ = h;
}

bool PixelGrid::set(int x, int y, std::int16_t value) {
    if (!allocated(x, y))
        return false;
    cells_[offset(x, y)] = value;
    return true;
}

} // namespace varnock
