#include "generator/tracing/border_crossing.h"

#include "generator/model/number_format.h"

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

int floorToInt(double v) { return static_cast<int>(Int(v)); }

} // namespace

BorderCrossing borderCrossing(const CellSample& a, const CellSample& b) {
    // A traced point lies 1 to 254 into its cell. A loaded map may hold anything, and a point on
    // the border itself (0 or 255) would make a divisor below zero: such a point counts as being
    // just inside.
    const auto inside = [](int v) { return static_cast<double>(std::clamp(v, 1, 254)); };
    const double xa = inside(a.at.x);
    const double ya = inside(a.at.y);
    const double xb = inside(b.at.x);
    const double yb = inside(b.at.y);
    const bool north = b.py < a.py;
    const bool south = b.py > a.py;
    const bool east = b.px > a.px;
    const bool west = b.px < a.px;

    if (a.px == b.px) {
        if (north) {
            const int x = floorToInt(xb - (255 - yb) * (xb - xa) / (255 + ya - yb));
            return {{x, 1}, {x, 255}};
        }
        if (south) {
            const int x = floorToInt(xa - (xa - xb) * (255 - ya) / (255 + yb - ya));
            return {{x, 255}, {x, 1}};
        }
        return {}; // the same cell: nothing is crossed
    }
    if (a.py == b.py) {
        if (east) {
            const int y = floorToInt(ya + (255 - xa) * (yb - ya) / (255 + xb - xa));
            return {{255, y}, {1, y}};
        }
        const int y = floorToInt(yb + (255 - xb) * (ya - yb) / (255 + xa - xb));
        return {{1, y}, {255, y}};
    }
    if (west && north)
        return {{2, 1}, {254, 255}};
    if (east && north)
        return {{254, 1}, {2, 255}};
    if (east && south)
        return {{254, 255}, {2, 1}};
    return {{2, 255}, {254, 1}};
}

double borderAngle(int x, int y) {
    if (x == 0)
        return kNoAngle;
    // The slightly short pi and the centre off by .01 are kept: the corner angles and the band
    // limits of the corner insertion were chosen with exactly these values.
    double a = 90 + std::atan((y - 128.01) / (x - 128.01)) * 180 / 3.1415826;
    if (x < 128.01)
        a += 180;
    return a;
}

} // namespace varnock
