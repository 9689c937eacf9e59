/*
 * Turns a geographic position into a pixel of the lake elevation bitmap and scales that pixel's
 * grey level into an elevation. It also loads the bitmap from the project file, or from the
 * terrain fallback, and appends to the status text what happened. The decoded pixel grid is moved
 * into the ElevationBitmap, so the lookups work on the decoder's own rows with row 0 at the top.
 */
#include "generator/model/elevation_bitmap.h"

#include "generator/model/bmp_file.h"
#include "generator/model/number_format.h"

#include <algorithm>
#include <cmath>

namespace varnock {

std::optional<int> ElevationBitmap::lakeElevation(double longitude, double latitude) const {
    // The centre longitude falls on column width/2, and each degree spans (width - 1)/sizeX
    // columns. With width 4, sizeX 3 and longitude 1 this gives 2 + 1 * 3 / 3 = 3. Rows grow
    // downward while latitude grows upward, so the row uses the centre minus the latitude: height
    // 3, sizeY 2 and latitude -1 give row 1 + 1 = 2.
    const double xe = R(width_ / 2.0 + (longitude - frame_.centreLongitude) * (width_ - 1) / frame_.sizeX);
    const double ye = R((height_ - 1) / 2.0 + (frame_.centreLatitude - latitude) * (height_ - 1) / frame_.sizeY);
    // NaN from a zero-sized frame fails these tests as well.
    if (!(xe > 0 && xe < width_ && ye > 0 && ye < height_))
        return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(ye) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(xe);
    // Level 12 at 2 metres a level gives 24; the rounded value is held to the int16 range before
    // the cast.
    const double e = R(frame_.scale * levels_[at]);
    return static_cast<int>(std::clamp(e, -32768.0, 32767.0));
}

std::optional<ElevationBitmap> readElevationBitmap(const ElevationFiles& files, const ElevationFrame& frame,
                                                   int projectHeight, std::string& statusText, Reporter& reporter) {
    std::vector<std::uint8_t> bytes = readFileBytes(files.primary);
    std::string shown = files.primaryShown;
    // A read of 10 bytes or fewer counts as no file: the fallback is tried, and its name replaces
    // the one the status will show.
    if (bytes.size() <= 10) {
        bytes = readFileBytes(files.fallback);
        shown = files.fallbackShown;
    }
    if (bytes.size() <= 10) {
        statusText += "  Elevation file not found!";
        return std::nullopt;
    }
    // The file is named before it is decoded, so a refusal is appended after the "read from" text.
    statusText += "Elevation read from " + shown;
    BmpDecoding decoded = decodeBmp(bytes);
    if (!decoded.image) {
        statusText += "  " + decoded.refusal;
        return std::nullopt;
    }
    BmpImage& image = *decoded.image;
    // The grid is copied in one pass; the progress line only says it happened.
    reporter.print("        Reading line " + formatNumber(projectHeight));
    // The decoded pixels are moved, not copied.
    return ElevationBitmap(image.width, image.height, std::move(image.pixels), frame);
}

} // namespace varnock
