/*
 * Completes each chain's cell outline for the land/water mask. addFillPoints visits every chain
 * head, builds its piece table, has insertCorners write the cell corners each piece passes
 * clockwise from its exit into its corner slots, and only then computes fill_right with
 * chainFillValue, which reads those slots. chainWestInWater reads the same slots for the west
 * border.
 */
#include "generator/tracing/lod13_corners.h"

#include "generator/tracing/border_crossing.h"
#include "generator/tracing/lod13_links.h"
#include "generator/tracing/polygon_assembly.h"

#include <algorithm>
#include <array>

namespace varnock {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct Corner {
    CellPoint point;
    double angle;
    double bandEnd; // the interval test before the corner reaches this far
};

// Clockwise from the north-east corner.
constexpr std::array<Corner, 4> kCorners{{
    {kNorthEast, kNorthEastAngle, 45.2219},
    {kSouthEast, kSouthEastAngle, 135.2266},
    {kSouthWest, kSouthWestAngle, 225.2308},
    {kNorthWest, kNorthWestAngle, 315.2264},
}};

// The bands overlap, so earlier tests win. An exit of 45 passes the first test (45.01 < 45.2219)
// and gives 0, not 1. An angle outside every band, such as 0, also gives 0.
int firstCorner(double e) {
    if ((e > 315.00014 && e < 361) || (e > 0 && e + 0.01 < 45.2219))
        return 0;
    if (e > 44.9953 && e < 135.2266)
        return 1;
    if (e > 135.00014 && e < 225.2308)
        return 2;
    if (e > 225.0043 && e < 315.2265)
        return 3;
    return 0;
}

bool holds(const MapPointStore& store, int i, CellPoint p) {
    return store.x13[at(i)] == p.x && store.y13[at(i)] == p.y;
}

} // namespace

void insertCorners(MapPointStore& store, const std::vector<Piece>& pieces, const Piece& piece) {
    const double e = piece.exitAngle;
    if (e == kNoAngle || e == piece.entryAngle)
        return;
    int c = firstCorner(e);
    double from = e;
    // The walk covers at most four corners, wrapping from 3 to 0. from moves just past each
    // written corner, so the next band test starts after it. The piece's own exit never stops the
    // walk, because pieceBetween excludes an angle equal to from.
    for (int k = 0; k < 4; ++k, c = (c + 1) % 4) {
        if (pieceBetween(pieces, from, kCorners[at(c)].bandEnd))
            return;
        // Corner k goes to the k-th corner slot; slots after a stop are left untouched.
        const int slot = piece.firstCornerSlot() + k;
        store.x13[at(slot)] = static_cast<std::uint8_t>(kCorners[at(c)].point.x);
        store.y13[at(slot)] = static_cast<std::uint8_t>(kCorners[at(c)].point.y);
        from = kCorners[at(c)].angle + 0.01;
    }
}

double chainFillValue(const MapPointStore& store, const std::vector<Piece>& pieces) {
    // An angle in the east band means the east border is crossed, so the value is 0.
    if (pieces.empty() || pieceBetween(pieces, kNorthEastAngle, 135.2266))
        return 0;
    const bool crossesNothing = std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) {
        return p.entryAngle == kNoAngle && p.exitAngle == kNoAngle;
    });
    // An island alone in its cell gives its polygon's elevation + 1, so 5 gives 6.
    if (crossesNothing && pieces.front().type == 254)
        return polygonElevation(store, pieces.front().start) + 1;
    bool northEast = false;
    int southEastSlot = -1;
    for (const Piece& p : pieces) {
        for (int slot = p.firstCornerSlot(); slot < p.end; ++slot) {
            northEast = northEast || holds(store, slot, kNorthEast);
            if (southEastSlot < 0 && holds(store, slot, kSouthEast))
                southEastSlot = slot;
        }
    }
    // Both east corners must sit in corner slots; the first south-east slot found gives the
    // elevation, so 7 gives 8.
    if (northEast && southEastSlot >= 0)
        return polygonElevation(store, southEastSlot) + 1;
    return 0;
}

bool chainWestInWater(const MapPointStore& store, const std::vector<Piece>& pieces) {
    const bool crossesNothing = std::all_of(pieces.begin(), pieces.end(), [](const Piece& p) {
        return p.entryAngle == kNoAngle && p.exitAngle == kNoAngle;
    });
    if (crossesNothing)
        return true;
    // Any angle in the west band means the west border is crossed.
    if (pieceBetween(pieces, kSouthWestAngle, 315.2264))
        return false;
    bool southWest = false;
    bool northWest = false;
    for (const Piece& p : pieces) {
        for (int slot = p.firstCornerSlot(); slot < p.end; ++slot) {
            southWest = southWest || holds(store, slot, kSouthWest);
            northWest = northWest || holds(store, slot, kNorthWest);
        }
    }
    return southWest && northWest;
}

void addFillPoints(MapPointStore& store, const KindContext& kinds) {
    const int n = store.lastIndex;
    for (int i = 7; i <= n; ++i) {
        if (store.grp13[at(i)] == store.grp13[at(i - 1)])
            continue;
        // Separators, lines, areas and groups linked behind a head get 0.
        if (store.isSeparator(i) || kinds.isLineOrArea(store, i) || !isChainHead(store, i)) {
            store.fill_right[at(i)] = 0.0;
            continue;
        }
        const std::vector<Piece> pieces = buildPieceTable(store, kinds, i, PieceSelection::EveryGroup);
        // The order among pieces does not matter here, since insertCorners tests only angles,
        // never corner slots.
        for (const Piece& p : pieces)
            insertCorners(store, pieces, p);
        store.fill_right[at(i)] = chainFillValue(store, pieces);
    }
}

} // namespace varnock
