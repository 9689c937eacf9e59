#pragma once

#include "generator/display/canvas.h"

#include <array>

namespace varnock {

// The picture's colours from the Tools panel's five scroll bars (0 to 32767 each): R, G and B of
// the background, then the grey levels of the LOD13 and the LOD8 grid.
struct DisplayColours {
    Rgb background;
    Rgb lod13Grid;
    Rgb lod8Grid;
};

DisplayColours displayColours(const std::array<int, 5>& scrollBars);

// The bitmap view's frame: the background darkened by 25 in each component.
Rgb frameColour(Rgb background);

inline constexpr Rgb kMarkColour{0, 255, 0};
inline constexpr Rgb kUnmarkColour{0, 0, 0};
inline constexpr Rgb kFillPointColour{0, 0, 200};
inline constexpr Rgb kPixelInfoColour{200, 0, 0};

} // namespace varnock
