#pragma once

#include "generator/display/display_state.h"
#include "generator/display/indexed_bitmap.h"

#include <optional>
#include <string>

namespace varnock {

struct BitmapPixel {
    int x = 0;
    int y = 0;
    bool operator==(const BitmapPixel&) const = default;
};

// The pixel under a picture position: (mouse - offset) / pixel size, rounded half up and held to
// the bitmap. Nothing while no bitmap is loaded or the pixel size is not positive.
std::optional<BitmapPixel> clickedPixel(PicturePosition mouse, int offsetX, int offsetY, int pixelSize,
                                        int width, int height);

// A click on background moves onto a neighbouring line pixel: the eight directions N, NE, E, SE,
// S, SW, W, NW are each tried once, and every step that lands on a pixel above 0 moves the
// current pixel there before the next direction is tried.
BitmapPixel snapToLine(const IndexedBitmap& bitmap, BitmapPixel pixel);

// The pixel information search: rings of radius 0 to 5 around the pixel, each the full square
// read row by row, for the first pixel that is not a grey entry.
struct PixelSearch {
    std::optional<BitmapPixel> found;
    int lastIndex = 0; // the colour index read last
};
PixelSearch searchLinePixel(const IndexedBitmap& bitmap, BitmapPixel pixel);

// The main window's position box for a bitmap pixel: 11 blanks, longitude, 3 blanks, latitude,
// each cut to 7 decimals, from the Main panel's centre position and size.
std::string pixelPositionText(BitmapPixel pixel, int width, int height, double centreLatitude,
                              double centreLongitude, double sizeX, double sizeY);

} // namespace varnock
