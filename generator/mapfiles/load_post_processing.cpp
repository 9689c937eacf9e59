#include "generator/mapfiles/load_post_processing.h"

#include "generator/linetypes/polygon_records.h"
#include "generator/model/reporter.h"
#include "generator/tracing/lod13_analysis.h"
#include "generator/tracing/lod13_corners.h"
#include "generator/tracing/lod13_kinds.h"
#include "generator/tracing/lod13_links.h"
#include "generator/tracing/lod13_slots.h"
#include "generator/tracing/point_reduction.h"
#include "generator/tracing/polygon_fill.h"

#include <algorithm>

namespace varnock {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

void clearPoint(MapPointStore& store, int i) {
    store.x13[at(i)] = 0;
    store.y13[at(i)] = 0;
}

// Each group is its entry slot, its points and five slots (exit and four corners); the slots get
// their points again from the passes below.
void emptySlots(MapPointStore& store) {
    const int n = store.lastIndex;
    int start = 0;
    for (int i = 1; i <= n + 1; ++i) {
        if (i <= n && store.grp13[at(i)] == store.grp13[at(start)])
            continue;
        clearPoint(store, start);
        for (int k = std::max(start + 1, i - 5); k < i; ++k)
            clearPoint(store, k);
        start = i;
    }
}

} // namespace

bool repeatReadInPostProcessing(MapPointStore& store, const LineTypeTable& table, const LineType& current,
                                const PostProcessingOptions& options, Reporter& reporter) {
    store.lastIndex = std::clamp(store.readInCount, 0, store.capacity());
    store.fillStart = 0;
    // The open outlines are counted on a freshly traced store; on a loaded or changed one they
    // would name the wrong traces.
    store.openOutlines.clear();
    emptySlots(store);
    // As in the analysis, no entry counts as a fill point while the passes run.
    const KindContext kinds{table, current, 0};

    reporter.print("Adding interpolated points....");
    addBorderPoints(store, kinds);
    linkChains(store, kinds);
    markPolygonStarts(table, store);

    reporter.print("Adding LOD13 fill points....");
    addFillPoints(store, kinds);
    if (options.autoCull)
        reducePolygonPoints(store, kinds, reporter);
    store.vtpPointCount = vtpPointCount(store, table, current);
    if (options.autoFill && !polygonFill(store, table, current, reporter))
        return false;
    return true;
}

} // namespace varnock
