#pragma once

#include "generator/model/number_format.h"

namespace varnock {

// The bitmap view's offset (the picture position of pixel (0, 0)) and pixel size, as the editor
// asks the view to show them.
struct BitmapPlacement {
    int offsetX = 100;
    int offsetY = 100;
    int pixelSize = 10;
    bool operator==(const BitmapPlacement&) const = default;
};

// The view that brings pixel (x, y) to the picture position (8100, 2675), just above the middle of
// the picture, where the guide strokes point.
inline BitmapPlacement placementOn(int x, int y, int pixelSize) {
    return {8100 - pixelSize * x, static_cast<int>(R(2675.0 - static_cast<double>(pixelSize) * y)),
            pixelSize};
}

} // namespace varnock
