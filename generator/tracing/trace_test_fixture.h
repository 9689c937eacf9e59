#pragma once

// For tests: a tracing context over a bitmap drawn as text, with pixel positions that read back
// as whole pixels.

#include "generator/linetypes/line_type_table.h"
#include "generator/model/number_format.h"
#include "generator/model/test_bitmap.h"
#include "generator/tracing/trace_context.h"

#include <string>
#include <vector>

namespace varnock::test {

inline LineTypeTable tracingTable() {
    LineTypeTable t;
    t.records[10] = "1050, water, lwm, 35, 7, 3, 3, 0, 0, lake";
    t.records[11] = "1050, water, both, 35, 9, 3, 3, 0, 0, second lake";
    t.records[20] = "1158, water, vtp, 35, 0, 3, 8, 0, 0, road";
    t.records[21] = "1158, water, vtp, 35, 0, 3, 8, 0, 0, other road";
    insertReadInDefaults(t);
    return t;
}

struct TraceFixture {
    explicit TraceFixture(const std::vector<std::string>& rows, TraceSettings s = {}) : settings(s) {
        const TestBitmap b = drawBitmap(rows);
        grid = gridOf(b);
        store.palette = b.palette;
        // One degree per pixel, centred: longitude x - (w - 1) / 2, latitude (h - 1) / 2 - y.
        frame = {0, 0, static_cast<double>(b.width - 1), static_cast<double>(b.height - 1), b.width, b.height};
    }

    TraceContext context() {
        return TraceContext{grid, store, table, current, frame, settings, elevation, junctions, reporter, state};
    }

    // The pixel of stored entry i (a traced point, not a border point).
    Pixel pixelOf(int i) const {
        const auto k = static_cast<std::size_t>(i);
        return {static_cast<int>(R(store.longitude[k] + (frame.width - 1) / 2.0)),
                static_cast<int>(R((frame.height - 1) / 2.0 - store.latitude[k]))};
    }

    // The pixels of entries 1 to the last stored one, separators shown as {-1, -1}.
    std::vector<Pixel> storedPixels() const {
        std::vector<Pixel> out;
        for (int i = 1; i < state.next; ++i)
            out.push_back(store.isSeparator(i) ? Pixel{-1, -1} : pixelOf(i));
        return out;
    }

    PixelGrid grid;
    MapPointStore store{2000};
    LineTypeTable table = tracingTable();
    LineType current;
    BitmapFrame frame;
    TraceSettings settings;
    const ElevationBitmap* elevation = nullptr;
    JunctionList junctions;
    RecordingReporter reporter;
    TraceState state;
};

} // namespace varnock::test
