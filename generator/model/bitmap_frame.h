#pragma once

#include "generator/model/terrain_grid.h"

namespace varnock {

// The rectangle of the earth that the project bitmap covers, and the bitmap's size in pixels.
// Pixel columns run from 0 (west) to width - 1, rows from 0 (north, top) to height - 1.
struct BitmapFrame {
    double centreLatitude = 0;
    double centreLongitude = 0;
    double sizeX = 0; // degrees of longitude
    double sizeY = 0; // degrees of latitude
    int width = 0;
    int height = 0;

    // The position of a traced pixel. No half pixel is added: the first and last pixel centres
    // lie on the frame's edges. A bitmap one pixel wide (or high) has its only pixel at the
    // centre instead of dividing by zero.
    LonLat pixelPosition(int x, int y) const;

    // The position of a point that follows the bitmap's border: the pixel's top-left corner.
    double borderLongitude(int x) const;
    double borderLatitude(int y) const;
    double rightBorderLongitude() const { return centreLongitude + sizeX / 2; }
    double leftBorderLongitude() const { return centreLongitude - sizeX / 2; }
    double topBorderLatitude() const { return centreLatitude + sizeY / 2; }
    double bottomBorderLatitude() const { return centreLatitude - sizeY / 2; }

    // The bitmap pixel (column, row) under a position, as the "BITMAP X, Y" box shows it; the
    // values may lie outside the bitmap.
    struct Pixel {
        double x = 0;
        double y = 0;
    };
    Pixel pixelAt(double longitude, double latitude) const;
};

} // namespace varnock
