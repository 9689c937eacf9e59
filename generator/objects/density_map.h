#pragma once

#include "generator/model/bitmap_frame.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace varnock {

class Reporter;

// The object density bitmap ({project}_obj.bmp): grey levels over the project's frame that scale
// how densely objects are placed. A pixel p gives the factor (p + 1) / 128, so 127 keeps the
// density of the assignment and 255 doubles it.
class DensityMap {
public:
    // A map of the given size whose every pixel is 128, as used without a density bitmap.
    static DensityMap neutral(int width, int height);

    // Reads the bitmap. A file that is missing or shorter than 11 bytes gives the neutral map of
    // the bitmap size in `frame`, with "Objects bitmap not found!" on the status line; so does a
    // damaged one, whose reason also goes to the diagnostics list.
    static DensityMap load(const std::filesystem::path& file, const BitmapFrame& frame, Reporter& reporter);

    // The factor at a position of the project's frame; 1 outside the map.
    double factor(const BitmapFrame& frame, double longitude, double latitude) const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_; // row 0 at the top; empty for the neutral map
};

} // namespace varnock
