/*
 * Turns mouse positions on the bitmap picture into bitmap pixels and position text. clickedPixel
 * maps a picture position to a pixel, snapToLine and searchLinePixel move from that pixel to
 * nearby line pixels, and pixelPositionText converts a pixel to longitude and latitude. They read
 * the bitmap only through IndexedBitmap's empty, inside, at and isGrey, and keep no state between
 * calls.
 */
#include "generator/display/bitmap_clicks.h"

#include "generator/model/number_format.h"
#include "generator/model/terrain_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varnock {

namespace {

int roundHalfUp(double v) {
    return int(std::floor(v + 0.5));
}

} // namespace

std::optional<BitmapPixel> clickedPixel(PicturePosition mouse, int ox, int oy, int p, int width, int height) {
    if (width <= 0 || height <= 0 || p <= 0)
        return std::nullopt;
    // The division is done in floating point. With offset 100 and pixel size 10, a click at x 145
    // gives 4.5, which rounds to pixel 5. The clamp then moves clicks left of or beyond the bitmap
    // to its edge pixels.
    const int x = roundHalfUp((mouse.x - ox) / p);
    const int y = roundHalfUp((mouse.y - oy) / p);
    return BitmapPixel{std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)};
}

BitmapPixel snapToLine(const IndexedBitmap& bitmap, BitmapPixel pixel) {
    if (bitmap.empty() || !bitmap.inside(pixel.x, pixel.y) || bitmap.at(pixel.x, pixel.y) != 0)
        return pixel;
    static constexpr std::array<std::array<int, 2>, 8> kDirections{
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    for (const auto& d : kDirections) {
        const int x = pixel.x + d[0];
        const int y = pixel.y + d[1];
        if (bitmap.inside(x, y) && bitmap.at(x, y) > 0)
            pixel = {x, y};
    }
    return pixel;
}

PixelSearch searchLinePixel(const IndexedBitmap& bitmap, BitmapPixel pixel) {
    PixelSearch result;
    if (bitmap.empty())
        return result;
    // Each ring rereads the squares already tested. So when nothing is found, lastIndex ends on
    // the last pixel inside the bitmap in row order of the radius-5 square.
    for (int r = 0; r <= 5; ++r)
        for (int y = pixel.y - r; y <= pixel.y + r; ++y)
            for (int x = pixel.x - r; x <= pixel.x + r; ++x) {
                if (!bitmap.inside(x, y))
                    continue;
                result.lastIndex = bitmap.at(x, y);
                if (!bitmap.isGrey(result.lastIndex)) {
                    result.found = BitmapPixel{x, y};
                    return result;
                }
            }
    return result;
}

std::string pixelPositionText(BitmapPixel pixel, int width, int height, double centreLatitude,
                              double centreLongitude, double sizeX, double sizeY) {
    // A bitmap one pixel wide has its only pixel at the centre.
    const double spanX = width > 1 ? double(width - 1) : 1;
    const double spanY = height > 1 ? double(height - 1) : 1;
    // With width 3, sizeX 2 and centre 40, pixel 0 lies one step left of the centre column: 40 + 2
    // × (0 − 1) / 2 = 39. Latitude is subtracted because rows grow southwards.
    const double lon = centreLongitude + sizeX * (pixel.x - (width - 1) / 2.0) / spanX;
    const double lat = centreLatitude - sizeY * (pixel.y - (height - 1) / 2.0) / spanY;
    return std::string(11, ' ') + formatNumber(truncateTo7Decimals(lon)) + "   " +
           formatNumber(truncateTo7Decimals(lat));
}

} // namespace varnock
