/*
 * Keeps every mask polygon within kPolygonPointLimit points. reducePolygonPoints walks the store
 * for chain heads and assembles each head's cell with assembleCell. It counts every polygon with
 * polygonPointCount and passes those over the limit to thinPolygon, which zeroes x13 of points in
 * a fixed pattern. Joined polygons are handled before the pieces that stand alone. The largest
 * count seen is returned and, when it exceeds the limit, reported as a warning.
 */
#include "generator/tracing/point_reduction.h"

#include "generator/tracing/lod13_links.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"

namespace varnock {

namespace {

// Converts an int index to the size_t the store's and cell's vectors are indexed with.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

} // namespace

// Counts each piece's slots from start to end - 4 whether they hold a point or not, then adds only
// the corner slots that the store holds with a non-zero x13.
int polygonPointCount(const MapPointStore& store, const CellAssembly& cell, const CellPolygon& polygon) {
    int count = 0;
    for (const int i : polygon.pieces) {
        const Piece& p = cell.pieces[at(i)];
        // This part depends only on slot positions, so zeroing x13 during thinning does not lower
        // it.
        count += p.end - 4 - p.start;
        for (int slot = p.firstCornerSlot(); slot < p.end; ++slot)
            if (store.holds(slot) && store.x13[at(slot)] != 0)
                ++count;
    }
    return count;
}

void thinPolygon(MapPointStore& store, const CellAssembly& cell, const CellPolygon& polygon, int count) {
    // For example, count 400 gives r = Int(400 / 300) = 1.
    const int r = static_cast<int>(Int(count / 300.0));
    int q = 0;
    for (const int i : polygon.pieces) {
        const Piece& p = cell.pieces[at(i)];
        // The slots run from start + 1 to end - 6 of each piece, and q is not reset between
        // pieces, so the pattern continues across piece boundaries.
        for (int slot = p.start + 1; slot <= p.end - 6; ++slot) {
            // Before the check, q runs 0, 1, 2, ..., 2 + r, then 1, ..., 2 + r again. After the
            // first two slots, r + 1 slots are zeroed for every one kept. With r = 1 this gives
            // keep, keep, drop, drop, keep, drop, drop, keep.
            if (q > 1)
                store.x13[at(slot)] = 0;
            if (q > 1 + r)
                q = 0;
            ++q;
        }
    }
}

ReductionOutcome reducePolygonPoints(MapPointStore& store, const KindContext& kinds, Reporter& reporter) {
    ReductionOutcome outcome;
    // Thins only above the limit and returns the count taken before thinning.
    const auto countAndThin = [&](const CellAssembly& cell, const CellPolygon& polygon) {
        const int count = polygonPointCount(store, cell, polygon);
        if (count > kPolygonPointLimit)
            thinPolygon(store, cell, polygon, count);
        return count;
    };
    const int n = store.lastIndex;
    // Entries start at 7 so that i - 1 is valid. Only the first entry of a group that heads a
    // chain is taken; separators and line or area kinds are skipped.
    for (int i = 7; i <= n; ++i) {
        if (store.grp13[at(i)] == store.grp13[at(i - 1)] || store.isSeparator(i) ||
            kinds.isLineOrArea(store, i) || !isChainHead(store, i))
            continue;
        const CellAssembly cell = assembleCell(store, kinds, i);
        // Overwritten for every cell assembled, so the outcome keeps only the last cell's counter.
        outcome.cullCounter = cell.cullCounter;
        if (cell.cullError) {
            outcome.cullError = true;
            continue;
        }
        for (const CellPolygon& polygon : cell.polygons) {
            if (polygon.number == 0)
                continue;
            // A polygon that sets a new maximum is counted (and thinned) once more.
            while (true) {
                const int count = countAndThin(cell, polygon);
                if (count <= outcome.maximumPoints)
                    break;
                outcome.maximumPoints = count;
            }
        }
        // Polygons numbered 0 are counted and thinned once; they only raise the maximum.
        for (const CellPolygon& polygon : cell.polygons)
            if (polygon.number == 0)
                outcome.maximumPoints = std::max(outcome.maximumPoints, countAndThin(cell, polygon));
    }
    if (outcome.maximumPoints > kPolygonPointLimit)
        reporter.status("WARNING: More than 317 points (" + formatNumber(outcome.maximumPoints) + ")");
    return outcome;
}

} // namespace varnock
