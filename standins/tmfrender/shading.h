#pragma once

#include <cstdint>
#include <span>

namespace tmf {

// Light values for a cell of 257 x 257 elevations (metres, row-major, north row first) lit from
// the north-west, 45 degrees above the horizon: 128 on flat ground, more on slopes that face the
// light, less on those that turn away, down to 0 in full shade (at most 181, facing the light).
// The slope at a sample comes from its neighbours, `spacing` metres apart (one-sided at the
// cell's edges). Each result is a 16-bit sample with the light value in its high byte.
void shadeCell(std::span<const std::int16_t> elevations, double spacing, std::span<std::uint16_t> light);

// One light value from the slope: rise in metres per metre eastwards and southwards.
int lightValue(double riseEast, double riseSouth);

} // namespace tmf
