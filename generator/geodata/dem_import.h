#pragma once

#include "generator/terrain/terrain_job.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace varnock {

class Reporter;

struct DemRequest {
    std::filesystem::path file; // any raster GDAL opens: GeoTIFF, SRTM .hgt, ...
    GeoBounds frame;            // the terrain mesh
    int width = 0;              // the terrain bitmap's size
    int height = 0;
    double scale = 20; // metres per grey step, the TERRAIN panel's SCALE
};

// The terrain bitmap made from a digital elevation model: the first band sampled (bilinear, in
// the model's own reference system) at the places the terrain INF gives the grid points,
// column x at west + x * X / width and row y at north - y * Y / height, and each height turned
// into the grey level R(height / scale), held to 0 ... 255. Places the model does not cover, or
// marks as no data, get 0 and are counted in the diagnostics list. Nothing (with the message on
// the status line) when the file does not open as a raster, has no place on the earth, does not
// reach the frame, or the size or scale cannot make a terrain bitmap.
std::optional<std::vector<std::uint8_t>> terrainBitmapFromDem(const DemRequest& request, Reporter& reporter);

} // namespace varnock
