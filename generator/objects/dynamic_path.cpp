/*
 * Turns a run of the map point store into a dynamic object path. `pathWalk` picks the entries to
 * visit, and `pathPosition` turns each into a position shifted sideways. `pathMove` and
 * `headingLine` give the distance, steps and heading between two points. `writeSpawnNodes` writes
 * one spawn node per step of the walk into the source text. Node numbers continue from
 * `firstSpawn`, so the caller has to count the nodes that earlier paths used.
 */
#include "generator/objects/dynamic_path.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/objects/dynamic_numbers.h"
#include "generator/objects/line_direction.h"
#include "generator/objects/store_runs.h"

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// A stride below 1 would never leave the first point; densities above 2 ask for every point.
int pathStride(double density) {
    // The negated test also sends a NaN density to the sparsest stride.
    if (!(density > 0.000001))
        return 10000;
    // Example: density 0.3 gives Int(3.33 + 0.5) = 3, so every third entry is visited. Density 3
    // gives Int(0.83) = 0, which is raised to 1.
    return static_cast<int>(std::max(1.0, R(Int(1 / density + 0.5))));
}

bool hasPosition(const MapPointStore& store, int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    return store.x13[k] != 0 && store.y13[k] != 0;
}

// The cell position of entry p in degrees, as the static placement takes it too.
LonLat cellPosition(const MapPointStore& store, int p) {
    const std::size_t k = static_cast<std::size_t>(p);
    LonLat at;
    // Latitude counts down from 90 over 512 rows of 32 steps, and longitude counts on from 180
    // over 768 columns of 32 steps. y13 and x13 add fractions of 255 of a step. Longitudes past
    // 180 wrap into the negative half.
    at.latitude = 90 - (store.py[k] + store.y13[k] / 255.0) * 180 / 512 / 32;
    at.longitude = 180 + (store.px[k] + store.x13[k] / 255.0) * 360 / 768 / 32;
    if (at.longitude > 180)
        at.longitude -= 360;
    return at;
}

void line(std::string& out, const std::string& l) {
    out += l;
    out += "\r\n";
}

std::string t(double v) {
    return formatNumberTrimmed(v);
}

} // namespace

std::vector<int> pathWalk(const MapPointStore& store, const StoreRun& run, bool forward, double density) {
    std::vector<int> walk;
    const int first = run.start + 2;
    // The first two and last thirteen entries of a run are never start points, and the last index
    // is also cut to the store's capacity.
    const int last = std::min(run.end - 13, store.capacity());
    const int stride = pathStride(density);
    const int direction = forward ? 1 : -1;
    const auto visit = [&](int v) {
        // An entry without a position slides on in the walking direction, stopping at the run's
        // ends or where the store holds nothing. Two visits can slide onto the same entry, so the
        // walk may hold it twice.
        while (v >= run.start && v < run.end && store.holds(v) && !hasPosition(store, v))
            v += direction;
        if (v < run.start || v >= run.end || !store.holds(v) || store.isSeparator(v))
            return;
        walk.push_back(v);
    };
    if (first > last)
        return walk;
    if (forward) {
        // The counter is long long, so stepping a stride of up to 10000 past `last` cannot
        // overflow int.
        for (long long v = first; v <= last; v += stride)
            visit(static_cast<int>(v));
    } else {
        for (long long v = last; v >= first; v -= stride)
            visit(static_cast<int>(v));
    }
    return walk;
}

LonLat pathPosition(const MapPointStore& store, int p, double offset) {
    LonLat at = cellPosition(store, p);
    // The direction comes from lineDirection for p and p - 1. The offset is applied across it:
    // east by -cos(theta) and north by sin(theta), scaled from hundred-thousandths of a degree.
    const LineDirection d = lineDirection(store, p, p, p - 1);
    at.longitude += std::cos(d.theta) * -offset / 100000;
    at.latitude += std::sin(d.theta) * offset / 100000;
    return at;
}

PathMove pathMove(LonLat from, LonLat to, double speed) {
    PathMove m;
    // dx scales the longitude difference by the metres per degree at the destination's latitude,
    // times two correction factors. dy uses a fixed number of metres per degree of latitude. Both
    // are cut by Int.
    m.dx = Int(111873.7125 * std::cos(to.latitude * kDegree) * 1.00542299 * 1.0075349 *
               (to.longitude - from.longitude));
    m.dy = Int(110675.8139003824 * (to.latitude - from.latitude));
    const double distance = std::sqrt(m.dx * m.dx + m.dy * m.dy);
    // Example: 100 m at speed 5 gives R(100 / 5 / 10) = 2 steps.
    m.steps = speed > 0 ? R(distance / speed / 10) : kSlowestMove;
    if (!std::isfinite(m.steps)) // a speed too small to divide by
        m.steps = kSlowestMove;
    return m;
}

std::string headingLine(const PathMove& m) {
    if (m.dx == 0)
        return m.dy > 0 ? "  SET_HEADING  0" : m.dy < 0 ? "  SET_HEADING  32768" : "";
    // pi/2 minus atan(dy / dx), converted to degrees, turns an angle from east into a compass
    // heading. Westward moves add 180. Example: dx 10, dy 10 gives 45 degrees, which angle16 makes
    // 8192; dx -10, dy 10 gives 135 + 180 = 315.
    double heading = (1.5707963 - std::atan(m.dy / m.dx)) * 57.29578049;
    if (m.dx < 0)
        heading += 180;
    if (heading > 360)
        heading -= 360;
    return "  SET_HEADING " + t(angle16(heading));
}

int writeSpawnNodes(std::string& out, const MapPointStore& store, const std::vector<int>& walk, double offset,
                    double altitude, double speed, int firstSpawn) {
    if (walk.empty())
        return 0;
    LonLat previous = pathPosition(store, walk.front(), offset);
    int n = firstSpawn;
    // n and w advance together, so node n moves from walk[w - 1] to walk[w]. A walk of one entry
    // writes nothing and returns 0.
    for (std::size_t w = 1; w < walk.size(); ++w, ++n) {
        const LonLat at = pathPosition(store, walk[w], offset);
        // SET_LLA is given the previous point, so each node places the object at the start of its
        // move and MOVE_XYZ carries it to `at`.
        const Words48 lat = latitude48(previous.latitude);
        const Words48 lon = longitude48(previous.longitude);
        line(out, "spawn" + t(n) + " label word");
        line(out, "  SET_LLA " + t(lat.high) + ", " + t(lat.low) + ", " + t(lon.high) + ", " + t(lon.low) +
                      ", " + formatNumber(altitude) + ", 0");
        line(out, "  ANTI_COLLISION_OFF TRUE");
        const PathMove move = pathMove(previous, at, speed);
        if (const std::string heading = headingLine(move); !heading.empty())
            line(out, heading);
        line(out,
             "  MOVE_XYZ " + t(move.steps) + ", " + formatNumber(move.dx) + ",0," + formatNumber(move.dy));
        line(out, "");
        previous = at;
    }
    return n - firstSpawn;
}

} // namespace varnock
