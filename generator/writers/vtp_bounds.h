#pragma once

#include "generator/model/map_point_store.h"

#include <optional>
#include <string>

namespace varnock {

// The whole degrees around the data, for the file header.
struct VtpBounds {
    double north = 0;
    double south = 0;
    double east = 0;
    double west = 0;
    bool operator==(const VtpBounds&) const = default;
};

// Rounded bounds of the LOD13 cells of every point entry from entry 7 on (entries 0 to 6 are the
// placeholder and its slots); nothing when the store holds no point.
std::optional<VtpBounds> vtpBounds(const MapPointStore& store);

// The header part, which opens the file: the includes, the BGL header with the bounds widened by
// two degrees each way, and the VTP file header. Without bounds (a store without points) the
// header claims the whole world, as the land/water mask header always does.
std::string vtpHeaderPart(const std::optional<VtpBounds>& bounds);

} // namespace varnock
