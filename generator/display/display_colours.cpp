/*
 * Maps the five Tools scroll bars to picture colours and darkens the background for the bitmap
 * frame.
 */
#include "generator/display/display_colours.h"

#include <algorithm>

namespace varnock {

namespace {

std::uint8_t level(int bar) {
    // Clamping to 0..32767 before dividing by 128 keeps the result in 0..255; 16384 gives 128.
    return static_cast<std::uint8_t>(std::clamp(bar, 0, 32767) / 128);
}

std::uint8_t darker(std::uint8_t c) {
    return static_cast<std::uint8_t>(std::max(0, int(c) - 25));
}

} // namespace

DisplayColours displayColours(const std::array<int, 5>& bars) {
    const std::uint8_t g1 = level(bars[3]);
    const std::uint8_t g2 = level(bars[4]);
    return {{level(bars[0]), level(bars[1]), level(bars[2])}, {g1, g1, g1}, {g2, g2, g2}};
}

Rgb frameColour(Rgb b) {
    return {darker(b.red), darker(b.green), darker(b.blue)};
}

} // namespace varnock
