#include "generator/model/pixel_grid.h"

#include <algorithm>

namespace varnock {

void PixelGrid::allocate(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    cells_.assign((static_cast<std::size_t>(width_) + 1) * (static_cast<std::size_t>(height_) + 1), 0);
}

bool PixelGrid::set(int x, int y, std::int16_t value) {
    if (!allocated(x, y))
        return false;
    cells_[offset(x, y)] = value;
    return true;
}

} // namespace varnock
