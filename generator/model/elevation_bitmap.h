#pragma once

#include "generator/model/reporter.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varnock {

// Where the elevation bitmap lies on the earth and what its grey levels mean.
struct ElevationFrame {
    double centreLatitude = 0;
    double centreLongitude = 0;
    double sizeX = 0;
    double sizeY = 0;
    double scale = 5100.0 / 255; // elevation per grey level
};

// The lake elevation bitmap: grey levels 0 to 255 on a grid of its own size.
class ElevationBitmap {
public:
    ElevationBitmap(int width, int height, std::vector<std::uint8_t> levels, ElevationFrame frame)
        : width_(width), height_(height), levels_(std::move(levels)), frame_(frame) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // The elevation of a lake whose start pixel lies at the position: the scaled grey level of the
    // elevation pixel there, or nothing when the position falls on the bitmap's first row or
    // column or outside it (the lake then keeps its line type's height).
    std::optional<int> lakeElevation(double longitude, double latitude) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> levels_; // row 0 at the top
    ElevationFrame frame_;
};

// Where to look: the project's own elevation bitmap, and the terrain project's as a fallback.
struct ElevationFiles {
    std::filesystem::path primary;
    std::string primaryShown; // as the status text names it
    std::filesystem::path fallback;
    std::string fallbackShown;
};

// Reads the elevation bitmap, the fallback when the project's own file is missing or shorter
// than 11 bytes. Appends "Elevation read from ..." or "  Elevation file not found!" (or the
// refusal of a damaged file) to `statusText`. `projectHeight` is the project bitmap's height,
// which the progress lines count down from.
std::optional<ElevationBitmap> readElevationBitmap(const ElevationFiles& files, const ElevationFrame& frame,
                                                   int projectHeight, std::string& statusText, Reporter& reporter);

} // namespace varnock
