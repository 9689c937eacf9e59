#include "generator/objects/line_direction.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"

#include <cmath>

namespace varnock {

namespace {

// The constants the direction has always been computed with, so that orientations come out as
// before to the last digit.
constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;

struct Position {
    double x = 0;
    double y = 0;
};

// x13 and y13 of an entry, or 0 outside the store.
Position local(const MapPointStore& store, int i) {
    if (!store.holds(i))
        return {};
    const std::size_t k = static_cast<std::size_t>(i);
    return {static_cast<double>(store.x13[k]), static_cast<double>(store.y13[k])};
}

// The entry's position counted over the whole terrain grid in steps of 1/255 of a LOD13 cell.
Position global(const MapPointStore& store, int i) {
    if (!store.holds(i))
        return {};
    const std::size_t k = static_cast<std::size_t>(i);
    return {R(store.x13[k] + (store.n13x[k] + 32.0 * store.n8x[k]) * 255),
            R(store.y13[k] + (store.n13y[k] + 32.0 * store.n8y[k]) * 255)};
}

} // namespace

LineDirection lineDirection(const MapPointStore& store, int centre, int ahead, int behind) {
    Position a = local(store, ahead);
    Position b = local(store, behind);
    if (a.x == 0) {
        a = global(store, centre + 7);
        b = global(store, centre - 1);
    }
    if (b.x == 0) {
        a = global(store, centre + 1);
        b = global(store, centre - 7);
    }
    const double dx = a.x - b.x;
    const double dy = b.y - a.y + 0.0001;
    const double angle = dx == 0 ? (dy > 0 ? kPi / 2 : -kPi / 2) : std::atan(dy / dx);

    LineDirection d;
    d.orientation = angle * 180 / kPi + 90;
    if (d.orientation < 0)
        d.orientation += 360;
    d.theta = angle;
    if (dy < 0)
        d.theta += kPi;
    if (d.theta < 0)
        d.theta += kTwoPi;
    return d;
}

} // namespace varnock
