#include "generator/editor/bitmap_edges.h"

#include "generator/editor/bitmap_file.h"
#include "generator/editor/index_targets.h"
#include "generator/editor/repair_passes.h"
#include "generator/tracing/trace_context.h"

#include <vector>

namespace varnock {

namespace {

// The border clockwise: top row, right column, bottom row and left column, as the walk visits it.
std::vector<Pixel> borderWalk(int w, int h) {
    std::vector<Pixel> walk;
    for (int x = 0; x <= w - 1; ++x)
        walk.push_back({x, 0});
    for (int y = 1; y <= h - 2; ++y)
        walk.push_back({w - 1, y});
    for (int x = w - 2; x >= 1; --x)
        walk.push_back({x, h - 1});
    for (int y = h - 2; y >= 1; --y)
        walk.push_back({0, y});
    return walk;
}

} // namespace

void bitmapEdges(EditorBitmap& bitmap, UndoBuffer& undo, LineTypeTable& table, bool pixelZeroWater,
                 const std::string& noVtpColour, Reporter& reporter) {
    IndexTargets targets(table);
    auto boundary = [&](int index) { return bitmap.onLine(index) && !targets.vtpOnly(index); };
    undo.clear();
    bool inside = pixelZeroWater;
    // The first pixel counts as following a shoreline pixel. Each pixel is judged by the index it
    // had, not by the 251 the walk may just have given it.
    bool previousBoundary = true;
    for (const Pixel p : borderWalk(bitmap.width(), bitmap.height())) {
        const bool isBoundary = boundary(bitmap.at(p.x, p.y));
        if (isBoundary && !previousBoundary)
            inside = !inside;
        previousBoundary = isBoundary;
        if (inside) {
            undo.recordPixel(bitmap, p.x, p.y);
            bitmap.set(p.x, p.y, kNoVtpIndex);
        }
    }
    edgeCornerPass(bitmap, reporter);
    table.records[kNoVtpIndex] = kEdgesNoVtpRecord;
    bitmap.setSavedPaletteEntry(kNoVtpIndex, noVtpColourEntry(noVtpColour));
}

} // namespace varnock
