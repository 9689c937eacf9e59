#include "generator/model/terrain_grid.h"

#include "generator/model/number_format.h"

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

// The position inside a LOD13 cell from the leftover degrees `h` of a cell `cellSize` wide.
std::uint8_t positionInCell(double h, double cellSize) {
    const double p = Int(h * 254 / cellSize);
    return static_cast<std::uint8_t>(p == 0 ? 1 : p);
}

} // namespace

CellPosition cellsAt(double longitude, double latitude) {
    CellPosition c;
    // Every cell number must fit its 16-bit field. Positions come from settings boxes and
    // imported files as well as from the bitmap: a latitude past a pole counts as that pole, and
    // a position that is no finite number as 0.
    if (!std::isfinite(longitude))
        longitude = 0;
    latitude = std::isnan(latitude) ? 0 : std::clamp(latitude, -90.0, 90.0);

    const double a = (longitude - 180) * 768 / 360;
    double n8x = Int(a);
    const double fa = a - n8x;
    // Folding by whole turns rather than adding 768 once keeps a longitude a little west of -180
    // (a frame that crosses the date line) in the grid; adding once would give -1, the separator
    // mark, and the point would be taken for the end of its line.
    if (n8x < 0 || n8x >= 768) { // fmod is costly, and leaves a column inside the grid as it is
        n8x = std::fmod(n8x, 768.0);
        if (n8x < 0)
            n8x += 768;
    }

    const double b = (90 - latitude) * 512 / 180;
    const double n8y = Int(b);
    const double fb = b - n8y;

    const double ga = fa * 360 / 768;
    const double gb = fb * 180 / 512;

    const double cx = 32 * ga / 0.46875;
    const double n13x = Int(cx);
    const double ha = (cx - n13x) * 360 / 768 / 32;
    const double dy = 32 * gb / 0.3515625;
    const double n13y = Int(dy);
    const double hb = (dy - n13y) * 180 / 512 / 32;

    c.n8x = static_cast<std::int16_t>(n8x);
    c.n8y = static_cast<std::int16_t>(n8y);
    c.n13x = static_cast<std::int16_t>(n13x);
    c.n13y = static_cast<std::int16_t>(n13y);
    c.x13 = positionInCell(ha, 0.46875 / 32);
    c.y13 = positionInCell(hb, 0.3515625 / 32);
    c.px = static_cast<std::int16_t>(c.n8x * 32 + c.n13x);
    c.py = static_cast<std::int16_t>(c.n8y * 32 + c.n13y);
    return c;
}

LonLat positionOfCells(int px, int py, int x13, int y13) {
    LonLat p;
    p.latitude = 90 - (py + y13 / 255.0) * 180 / 512 / 32;
    p.longitude = 180 + (px + x13 / 255.0) * 360 / 768 / 32;
    if (p.longitude > 180)
        p.longitude -= 360;
    return p;
}

double truncateTo7Decimals(double v) { return Int(v * 10000000) / 10000000; }

DegreesMinutesSeconds toDegreesMinutesSeconds(double v) {
    DegreesMinutesSeconds d;
    d.negative = v < 0;
    const double a = std::fabs(v);
    const double degrees = Int(a);
    const double minutes = Int(60 * (a - degrees));
    d.degrees = static_cast<int>(degrees);
    d.minutes = static_cast<int>(minutes);
    d.seconds = 60 * (60 * (a - degrees) - minutes);
    return d;
}

double vtpCoordinate(int n13, int p13) { return R(4081.5 + 0.996093273 * (p13 + 256 * n13)); }

double vtpCoordinateForPointInfo(int n13, int p13) { return R(4080 + 0.996093273 * (p13 + 256 * n13)); }

} // namespace varnock
