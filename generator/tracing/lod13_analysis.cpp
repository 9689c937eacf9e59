/*
 * Drives the LOD13 analysis of a traced store through a fixed order of steps: cells, group
 * numbering, polygon rotation, slot insertion, border points, chain links, polygon marks, fill
 * points, optional reduction, then the VTP point count. The two capacity checks stop the run
 * early, print the memory message and return an outcome with only insufficientMemory set. The
 * count is taken last so it sees the final layout.
 */
#include "generator/tracing/lod13_analysis.h"

#include "generator/linetypes/polygon_records.h"
#include "generator/tracing/lod13_corners.h"
#include "generator/tracing/lod13_groups.h"
#include "generator/tracing/lod13_kinds.h"
#include "generator/tracing/lod13_links.h"
#include "generator/tracing/lod13_slots.h"
#include "generator/tracing/point_reduction.h"
#include "generator/model/reporter.h"

namespace varnock {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

Lod13Outcome outOfMemory(Reporter& reporter) {
    reporter.status(kLod13MemoryMessage);
    Lod13Outcome outcome;
    outcome.insufficientMemory = true;
    return outcome;
}

} // namespace

// Runs of equal grp13 mark groups; letting i reach n + 1 closes the last group. A group of entries
// 10 to 16 adds 7 - 6 = 1 point, and the kind is read from its first entry.
int vtpPointCount(const MapPointStore& store, const LineTypeTable& table, const LineType& current) {
    const KindContext kinds{table, current, 0};
    int count = 0;
    int start = 0;
    const int n = store.lastIndex;
    for (int i = 1; i <= n + 1; ++i) {
        if (i <= n && store.grp13[at(i)] == store.grp13[at(start)])
            continue;
        if (!(kinds.of(store, start) == LineTarget::Lwm))
            count += i - start - 6;
        start = i;
    }
    return count;
}

Lod13Outcome analyseLod13(MapPointStore& store, const LineTypeTable& table, const LineType& current,
                          const Lod13Options& options, Reporter& reporter) {
    // First of all, as read-in's tracers leave every point's cells to this.
    computeAllCells(store);
    // Group numbering looks one entry past N.
    if (store.lastIndex < 0 || store.lastIndex + 1 > store.capacity())
        return outOfMemory(reporter);
    const KindContext kinds{table, current, 0};

    reporter.print("Analysing LOD13 squares....");
    numberGroups(store);
    rotatePolygons(store, kinds);

    // Checked before insertSlots, so a failure leaves the store with cells, groups and rotated
    // polygons only.
    if (slotsLastIndex(store) > store.capacity())
        return outOfMemory(reporter);
    reporter.print("Inserting dummy points....");
    insertSlots(store);

    reporter.print("Adding interpolated points....");
    addBorderPoints(store, kinds);
    linkChains(store, kinds);
    markPolygonStarts(table, store);

    reporter.print("Adding LOD13 fill points....");
    addFillPoints(store, kinds);

    Lod13Outcome outcome;
    // Without AUTO CULL the cull fields and maximumPolygonPoints stay zero.
    if (options.autoCull) {
        const ReductionOutcome r = reducePolygonPoints(store, kinds, reporter);
        outcome.cullError = r.cullError;
        outcome.cullCounter = r.cullCounter;
        outcome.maximumPolygonPoints = r.maximumPoints;
    }
    store.vtpPointCount = vtpPointCount(store, table, current);
    return outcome;
}

} // namespace varnock
