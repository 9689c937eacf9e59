#pragma once

#include "generator/model/map_point_store.h"
#include "generator/model/pixel_grid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace varnock {

// What an import changes of the editor bitmap: its pixels (colour indexes, row 0 at the top), the
// file image that the editor's SAVE writes the pixels into (header and palette, then one byte a
// pixel from byte 1078, bottom row first) and the project palette. The editor holds these for
// its bitmap; an import works on them alone.
struct EditorImage {
    PixelGrid pixels;
    std::vector<std::uint8_t> fileImage;
    std::array<PaletteEntry, 256> palette{};
};

} // namespace varnock
