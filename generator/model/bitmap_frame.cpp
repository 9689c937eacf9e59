/*
 * Maps between bitmap pixels and longitude, latitude with two models. Tracing spreads pixel
 * centres from edge to edge over width - 1 steps, while border points and pixelAt use width equal
 * cells counted from the left and top edges.
 */
#include "generator/model/bitmap_frame.h"

#include "generator/model/number_format.h"

namespace varnock {

LonLat BitmapFrame::pixelPosition(int x, int y) const {
    LonLat p{centreLongitude, centreLatitude};
    if (width > 1)
        p.longitude = centreLongitude + sizeX * (x - (width - 1) / 2.0) / (width - 1);
    if (height > 1)
        p.latitude = centreLatitude - sizeY * (y - (height - 1) / 2.0) / (height - 1);
    return p;
}

// x equal to width gives the right border.
double BitmapFrame::borderLongitude(int x) const { return leftBorderLongitude() + x * sizeX / width; }

double BitmapFrame::borderLatitude(int y) const { return topBorderLatitude() - y * sizeY / height; }

BitmapFrame::Pixel BitmapFrame::pixelAt(double longitude, double latitude) const {
    return {Int((longitude - leftBorderLongitude()) * width / sizeX),
            Int((topBorderLatitude() - latitude) * height / sizeY)};
}

} // namespace varnock
