#include "standins/tmf/lod_grid.h"

#include <cmath>

namespace tmf {

namespace {

// In cells: far below any sample spacing, far above the rounding of degree arithmetic.
constexpr double kEdgeTolerance = 1e-7;

// A position that is no number, or lies far off the earth, is no cell of any grid: -1.
constexpr double kFarOff = 1e9;

std::int64_t floorOf(double cells) {
    if (!(std::fabs(cells) < kFarOff))
        return -1;
    return static_cast<std::int64_t>(std::floor(cells + kEdgeTolerance));
}

std::int64_t lastOf(double cells) {
    if (!(std::fabs(cells) < kFarOff))
        return -1;
    return static_cast<std::int64_t>(std::ceil(cells - kEdgeTolerance)) - 1;
}

} // namespace

LodGrid::LodGrid(int lod)
    : lod_(lod), width_(120.0 / static_cast<double>(1ll << lod)),
      height_(90.0 / static_cast<double>(1ll << lod)) {}

std::int64_t LodGrid::columnAt(double longitude) const {
    return floorOf((longitude + 180.0) / width_);
}
std::int64_t LodGrid::rowAt(double latitude) const {
    return floorOf((90.0 - latitude) / height_);
}
std::int64_t LodGrid::lastColumnOf(double eastLongitude) const {
    return lastOf((eastLongitude + 180.0) / width_);
}
std::int64_t LodGrid::lastRowOf(double southLatitude) const {
    return lastOf((90.0 - southLatitude) / height_);
}

} // namespace tmf
