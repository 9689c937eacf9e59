/*
 * Loads the object density bitmap and turns a position into a density factor. `load` decodes the
 * file into a width, a height and grey pixels, or falls back to a neutral map with no pixels.
 * `factor` maps the position to a pixel with the same frame arithmetic as the culling grid and
 * returns (p + 1) / 128, taking an empty pixel vector as 128 everywhere.
 */
#include "generator/objects/density_map.h"

#include "generator/model/bmp_file.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

constexpr std::uint8_t kNeutralPixel = 128;

// Int(v) as an index below limit, or nothing.
bool toIndex(double v, int limit, int& index) {
    // Non-finite values, such as those from a frame of zero size, are refused before anything is
    // cast to int.
    if (!std::isfinite(v) || Int(v) < 0 || Int(v) >= limit)
        return false;
    index = static_cast<int>(Int(v));
    return true;
}

} // namespace

DensityMap DensityMap::neutral(int width, int height) {
    DensityMap map;
    map.width_ = std::max(width, 0);
    map.height_ = std::max(height, 0);
    return map;
}

DensityMap DensityMap::load(const std::filesystem::path& file, const BitmapFrame& frame, Reporter& reporter) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    // Files under 11 bytes skip decoding and go straight to the not-found status without a
    // diagnostic. A decoding refusal adds its reason first, then the same status.
    if (bytes.size() >= 11) {
        BmpDecoding decoded = decodeBmp(bytes);
        if (decoded.image) {
            DensityMap map;
            map.width_ = decoded.image->width;
            map.height_ = decoded.image->height;
            map.pixels_ = std::move(decoded.image->pixels);
            return map;
        }
        reporter.diagnostic("Objects bitmap " + file.string() + ": " + decoded.refusal);
    }
    reporter.status("Objects bitmap not found!");
    return neutral(frame.width, frame.height);
}

double DensityMap::factor(const BitmapFrame& frame, double longitude, double latitude) const {
    int column = 0;
    int row = 0;
    // Rows count down from the north edge, matching pixels_ with row 0 at the top. A position
    // outside either range gives 1, not the neutral 129/128.
    if (!toIndex((longitude - (frame.centreLongitude - frame.sizeX / 2)) * width_ / frame.sizeX, width_,
                 column) ||
        !toIndex((frame.centreLatitude + frame.sizeY / 2 - latitude) * height_ / frame.sizeY, height_, row))
        return 1;
    const std::uint8_t pixel =
        pixels_.empty() ? kNeutralPixel
                        : pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                                  static_cast<std::size_t>(column)];
    // Examples: 127 gives 1, 255 gives 2, 0 gives 1/128, and the neutral 128 gives 129/128.
    return (pixel + 1) / 128.0;
}

} // namespace varnock
