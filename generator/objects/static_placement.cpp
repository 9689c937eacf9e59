/*
 * Walks one store run and places static objects at candidate entries chosen by a random step,
 * writing each object to the .apt files and recording a map mark for it. Each candidate first
 * takes its draws, and then carriesObject decides whether its entry may hold an object. An
 * accepted entry's cell position is turned into degrees, shifted sideways along the line, and
 * converted to file coordinates around the frame centre. When culling is on, the grid then has to
 * admit it. The shared RandomSource fixes the sequence, so the order of the draws matters.
 */
#include "generator/objects/static_placement.h"

#include "generator/linetypes/line_type_table.h"
#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/model/random_source.h"
#include "generator/objects/apt_files.h"
#include "generator/objects/culling_grid.h"
#include "generator/objects/line_direction.h"
#include "generator/objects/store_runs.h"

#include <cmath>

namespace varnock {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

struct Draws {
    double offset = 0;
    std::array<double, 3> sizes{};
    std::array<double, 6> parameters{};
};

// The draws of one candidate point, in their order: offset, three sizes, six parameters.
Draws draw(const StaticDefinition& definition, RandomSource& random) {
    Draws d;
    d.offset = 10 * definition.offset.at(random.next());
    for (double& s : d.sizes)
        s = definition.size.at(random.next());
    // Only the parameters go through Int; the offset and the sizes keep whatever the ranges
    // return.
    for (std::size_t p = 0; p < d.parameters.size(); ++p)
        d.parameters[p] = Int(definition.parameters[p].at(random.next()));
    return d;
}

// Entries outside the store read as type 0, so the neighbour checks at i - 1 and i + 1 need no
// bounds test of their own.
int typeAt(const MapPointStore& store, int i) {
    return store.holds(i) ? store.type[static_cast<std::size_t>(i)] : 0;
}

// An empty slot, a separator, or a point beside a node point carries no object.
bool carriesObject(const MapPointStore& store, int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    return store.x13[k] != 0 && !store.isSeparator(i) && typeAt(store, i - 1) != kNodeIndex &&
           typeAt(store, i) != kNodeIndex && typeAt(store, i + 1) != kNodeIndex;
}

} // namespace

bool placeStaticObjects(const StaticPlacement& pl, const StoreRun& run,
                        const StaticDefinition& definition, double factor, AptFiles& apt,
                        std::vector<ObjectMark>& marks, Reporter& reporter) {
    const MapPointStore& store = pl.store;
    const double referenceLatitude = pl.frame.centreLatitude;
    const double referenceLongitude = pl.frame.centreLongitude;
    const double cosReference = std::cos(referenceLatitude * kDegree);
    // Example: density 100 at factor 1 gives spacing 1 and density 50 gives 2. Density 200 gives
    // Int(0.5), which the tests expect to be 0, so every step is then raised to 1.
    const double spacing = Int(100 / (factor * definition.density));
    // Capping the group at 1 keeps 1 - group * draw from going negative for draws up to 1. Group 0
    // always steps exactly twice the spacing.
    const double group = definition.group > 1 ? 1 : definition.group;
    const std::string type = "@" + pl.objectPath + "\\" + definition.name;

    double i = run.start + 1;
    for (;;) {
        // Example: with spacing 1 and group 1, draw 0 gives step 2 (candidates 10, 12, … from
        // start 7). Draw 0.9 gives 0.2, which is raised to 1 so that i always advances.
        const double step = (1 - group * pl.random.next()) * 2 * spacing;
        i = R(i + (step < 1 ? 1 : step));
        // Also ends on a spacing that is no number (a density of 0 makes it infinite).
        if (!(i <= run.end - 7) || !store.holds(static_cast<int>(i)))
            break;
        // The draws come before the entry is tested, so a candidate that carries no object still
        // uses up its ten draws.
        const Draws d = draw(definition, pl.random);
        const int p = static_cast<int>(i);
        if (!carriesObject(store, p))
            continue;

        const std::size_t k = static_cast<std::size_t>(p);
        // In cell units, 512 * 32 rows span 180 degrees down from the pole and 768 * 32 columns
        // span 360 degrees. For example, a column value of 12288 gives 180 + 180 = 360, which
        // wraps to 0.
        const double lat = 90 - (store.py[k] + store.y13[k] / 255.0) * 180 / 512 / 32;
        double lon = 180 + (store.px[k] + store.x13[k] / 255.0) * 360 / 768 / 32;
        if (lon > 180)
            lon -= 360;
        const LineDirection direction = lineDirection(store, p, p + 1, p - 1);

        double offset = d.offset;
        // "right" always negates the offset. "both" spends one more draw here, only for candidates
        // that carry an object.
        if (definition.side == "right" || (definition.side == "both" && pl.random.next() > 0.5))
            offset = -offset;
        const double ox = std::cos(direction.theta) * -offset;
        const double oy = std::sin(direction.theta) * offset;

        PlacedObject object;
        // POSX and POSY are distances from the frame centre at 927 and 926.11 per minute of arc.
        // The sideways shift is added before the east distance is scaled by the cosine of the
        // point's own latitude.
        object.posX = 1.0007 * std::cos(lat * kDegree) * (ox + 927 * 60 * (lon - referenceLongitude));
        object.posY = oy + 1.0003 * 926.11 * 60 * (lat - referenceLatitude);
        // Culling converts back to degrees with the cosine of the reference latitude instead of
        // the point's latitude.
        const double placedLon = referenceLongitude + object.posX / 60 / 927 / cosReference;
        const double placedLat = referenceLatitude + object.posY / 60 / 926.11;
        if (pl.culling && pl.cullAmount != 0 && !pl.culling->admit(placedLon, placedLat, pl.cullAmount))
            continue;

        object.type = definition.isBuilding() ? std::string() : type;
        object.sizes = d.sizes;
        object.orientation = direction.orientation;
        object.parameters = d.parameters;
        // The sideways shift is converted back into cell units, with factor 4.7 east and twice
        // that north, and added to the entry's own position. With offset 0 the mark lies exactly
        // on its entry.
        const ObjectMark mark{
            store.px[k] + store.x13[k] / 255.0 + 4.7 * (ox * 360 * 32 / 768 / 60 / 927) / cosReference,
            store.py[k] + store.y13[k] / 255.0 - 2 * 4.7 * (oy * 180 * 32 / 512 / 60) / 926.11};
        // A non-finite mark is dropped, but the object is still written.
        if (std::isfinite(mark.x) && std::isfinite(mark.y))
            marks.push_back(mark);
        if (!apt.add(object, definition.isBuilding(), reporter))
            return false;
    }
    return true;
}

} // namespace varnock
