#pragma once

#include "generator/model/map_point_store.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace varnock {

// A read-only look at an 8-bit colour-indexed bitmap (the editor bitmap, a landclass bitmap):
// row 0 at the top, `stride` bytes from one row to the next. The display never owns the pixels.
struct IndexedBitmap {
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;
    std::size_t stride = 0;
    const std::array<PaletteEntry, 256>* palette = nullptr;

    bool empty() const { return width <= 0 || height <= 0 || pixels == nullptr || palette == nullptr; }
    bool inside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * stride + std::size_t(x)]; }
    // Grey palette entries (red = green = blue) count as background everywhere in the display.
    bool isGrey(int index) const {
        const PaletteEntry& p = (*palette)[std::size_t(index)];
        return p.red == p.green && p.green == p.blue;
    }
};

} // namespace varnock
