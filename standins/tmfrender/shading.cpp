#include "standins/tmfrender/shading.h"

#include "standins/tmf/tmf_format.h"

#include <algorithm>
#include <cmath>

namespace tmf {

namespace {

// The light's direction: from the north-west, 45 degrees up; x east, y north, z up.
constexpr double kLightEast = -0.5;
constexpr double kLightNorth = 0.5;
const double kLightUp = std::sqrt(0.5);
constexpr int kNeutral = 128;
constexpr int kLast = kSamplesPerSide - 1;

} // namespace

int lightValue(double riseEast, double riseSouth) {
    // The surface's normal is (-rise east, -rise north, 1) with rise north = -rise south.
    const double dot = -riseEast * kLightEast + riseSouth * kLightNorth + kLightUp;
    const double cosine = dot / std::sqrt(riseEast * riseEast + riseSouth * riseSouth + 1.0);
    // Scaled so that flat ground, lit at 45 degrees, gives exactly the neutral value.
    const double light = std::nearbyint(kNeutral * cosine / kLightUp);
    return static_cast<int>(std::clamp(light, 0.0, 255.0));
}

void shadeCell(std::span<const std::int16_t> elevations, double spacing, std::span<std::uint16_t> light) {
    const auto at = [&](int i, int j) { return static_cast<double>(elevations[i * kSamplesPerSide + j]); };
    for (int i = 0; i < kSamplesPerSide; ++i) {
        const int north = std::max(i - 1, 0), south = std::min(i + 1, kLast);
        for (int j = 0; j < kSamplesPerSide; ++j) {
            const int west = std::max(j - 1, 0), east = std::min(j + 1, kLast);
            const double riseEast = (at(i, east) - at(i, west)) / ((east - west) * spacing);
            const double riseSouth = (at(south, j) - at(north, j)) / ((south - north) * spacing);
            light[i * kSamplesPerSide + j] = static_cast<std::uint16_t>(lightValue(riseEast, riseSouth) << 8);
        }
    }
}

} // namespace tmf
