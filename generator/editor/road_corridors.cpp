/*
 * Draws road corridors around line pixels, then turns them into outlines, in place on the editor
 * bitmap. makeRoads has to run first: roadEdges works on the 255 corridor pixels it leaves, marks
 * their rims with the temporary indexes 1 and 2, thickens them, and finally maps corridor to
 * background and both marks to 180. Every pass walks the bitmap through forBand, so each pixel
 * sees what earlier rows have already changed.
 */
#include "generator/editor/road_corridors.h"

#include "generator/model/number_format.h"
#include "generator/tracing/trace_context.h"

namespace varnock {

namespace {

constexpr int kBand = 35;      // margin of the corridor passes
constexpr int kFinalBand = 15; // margin of the last ROAD EDGES pass
constexpr int kEdgeMark = 1;
constexpr int kThickMark = 2;

// Calls f(x, y) for every pixel at least `margin` from every edge, rows from the top, printing the
// row every `every` rows.
template <typename F> void forBand(EditorBitmap& b, int margin, int every, Reporter& reporter, F f) {
    for (int y = margin; y <= b.height() - 1 - margin; ++y) {
        if (y % every == 0)
            reporter.print("            Reading line " + formatNumber(y));
        for (int x = margin; x <= b.width() - 1 - margin; ++x)
            f(x, y);
    }
}

// Sets every pixel of the square of radius r around (x, y) that `replace` takes.
template <typename Replace>
void paintSquare(EditorBitmap& b, int x, int y, int r, int index, Replace replace) {
    for (int yy = y - r; yy <= y + r; ++yy) {
        for (int xx = x - r; xx <= x + r; ++xx) {
            if (b.inside(xx, yy) && replace(b.at(xx, yy)))
                b.set(xx, yy, index);
        }
    }
}

} // namespace

bool makeRoads(EditorBitmap& b, int w, Reporter& reporter) {
    if (w > kMaxRoadHalfWidth) {
        reporter.status("  Road width " + formatNumberTrimmed(w) + " is too wide - the largest is " +
                        formatNumberTrimmed(kMaxRoadHalfWidth) + ".");
        return false;
    }
    reporter.status("  Making roads....");
    reporter.print("      Adding line widths....");
    // A pixel already painted 255 by an earlier square is skipped, while other line pixels under a
    // square keep their index and so each grows a square of its own.
    forBand(b, kBand, 500, reporter, [&](int x, int y) {
        const int c = b.at(x, y);
        if (c == 0 || c == kCorridorIndex)
            return;
        paintSquare(b, x, y, w, kCorridorIndex, [](int v) { return v == 0; });
        // The centre is a line pixel, which the background-only test does not take, so it is set
        // here.
        b.set(x, y, kCorridorIndex);
    });
    b.setSavedPaletteEntry(0, {0, 0, 0});
    b.setSavedPaletteEntry(kCorridorIndex, {255, 255, 254});
    reporter.status("  Roads completed.");
    return true;
}

void roadEdges(EditorBitmap& b, int r, Reporter& reporter) {
    reporter.status("  Adding road edges....");
    reporter.print("        Adding edge lines....");
    // Any non-background pixel with a background pixel among its eight neighbours becomes the edge
    // mark; writing 1 creates no background, so marks never spread within this pass.
    forBand(b, kBand, 501, reporter, [&](int x, int y) {
        const int c = b.at(x, y);
        if (c == 0 || c == kEdgeMark)
            return;
        for (int d = 0; d < 8; ++d) {
            if (b.at(x + kDirectionDx[d], y + kDirectionDy[d]) == 0) {
                b.set(x, y, kEdgeMark);
                return;
            }
        }
    });
    reporter.print("   Thickening edge lines....");
    forBand(b, kBand, 501, reporter, [&](int x, int y) {
        if (b.at(x, y) == kEdgeMark)
            paintSquare(b, x, y, r, kThickMark, [](int v) { return v != kEdgeMark; });
    });
    reporter.print("  Converting to single colour index....");
    // This band is 20 pixels wider on each side than the earlier passes', so marks thickened
    // outward past the 35 margin are still converted.
    forBand(b, kFinalBand, 501, reporter, [&](int x, int y) {
        const int c = b.at(x, y);
        if (c == kCorridorIndex)
            b.set(x, y, 0);
        else if (c == kEdgeMark || c == kThickMark)
            b.set(x, y, kRoadEdgeIndex);
    });
    reporter.status("  Road edges completed.");
}

} // namespace varnock
