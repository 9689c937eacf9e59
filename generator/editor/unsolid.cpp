/*
 * Hollows out filled polygons in two row-by-row passes over the editor bitmap: the first marks
 * interior pixels 255, the second clears the marks.
 */
#include "generator/editor/unsolid.h"

#include "generator/model/number_format.h"
#include "generator/tracing/trace_context.h"

namespace varnock {

namespace {

constexpr int kInsideMark = 255;

bool surrounded(const EditorBitmap& b, int x, int y, int index) {
    for (int d = 0; d < 8; ++d) {
        const int nx = x + kDirectionDx[d];
        const int ny = y + kDirectionDy[d];
        if (!b.inside(nx, ny))
            return false;
        const int v = b.at(nx, ny);
        // A neighbour already marked still counts as the same index, so marking in place does not
        // hide the next interior pixel. A solid 5 x 5 block keeps only its 16-pixel ring.
        if (v != index && v != kInsideMark)
            return false;
    }
    return true;
}

} // namespace

void unsolid(EditorBitmap& bitmap, Reporter& reporter) {
    reporter.print("Converting solid polygons to lines....");
    for (int y = 0; y < bitmap.height(); ++y) {
        if (y % 200 == 0)
            reporter.print("            Checking line " + formatNumber(y));
        std::uint8_t* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            // Indexes 0 and 250 to 255 are never marked.
            if (row[x] >= 1 && row[x] <= 249 && surrounded(bitmap, x, y, row[x]))
                row[x] = kInsideMark;
        }
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        std::uint8_t* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            if (row[x] == kInsideMark)
                row[x] = 0;
        }
    }
    reporter.status(" Conversion complete.");
}

} // namespace varnock
