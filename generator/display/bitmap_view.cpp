/*
 * Draws the bitmap view onto a Canvas. redrawBitmap clears the picture, lays the optional
 * landclass overlay, draws the frame, then draws the visible pixel rows through a per-index colour
 * table. visibleRange limits the rows and columns to those on the picture. colourTable decides
 * once per redraw which indexes get a colour. QUICK DRAW either reads every second row and column
 * or thins points at random.
 */
#include "generator/display/bitmap_view.h"

#include "generator/display/display_colours.h"
#include "generator/model/number_format.h"
#include "generator/model/random_source.h"

#include <algorithm>
#include <vector>

namespace varnock {

namespace {

void drawLandclass(Canvas& canvas, const IndexedBitmap& landclass, const IndexedBitmap& bitmap, int ox,
                   int oy, int p) {
    if (landclass.empty())
        return;
    // Scales overlay cells to picture units. A 2-cell-wide overlay over a 4-pixel bitmap at pixel
    // size 10 places cells 20 units apart.
    const double sx = double(p) * bitmap.width / landclass.width;
    const double sy = double(p) * bitmap.height / landclass.height;
    for (int j = 0; j < landclass.height; ++j)
        for (int i = 0; i < landclass.width; ++i) {
            const int c = landclass.at(i, j);
            if (landclass.isGrey(c))
                continue;
            const PaletteEntry& e = (*landclass.palette)[std::size_t(c)];
            canvas.point(ox + i * sx, oy + j * sy, {e.red, e.green, e.blue}, 10);
        }
}

// The colour each index is drawn in, kNoColour for none. Asking whether an index goes to the VTP
// file only may store a default record for it, so with LWM ONLY only the indexes that the visible
// pixels hold are asked about.
Canvas::ColourTable colourTable(const IndexedBitmap& bitmap, const VisibleRange& v, int step,
                                const BitmapDrawOptions& options) {
    const bool askTargets = options.lwmOnly && options.vtpOnly;
    std::array<bool, 256> present{};
    // The sampling uses the same rows, columns and step as the redraw, so only indexes that are
    // actually drawn reach vtpOnly.
    if (askTargets)
        for (int y = v.firstRow; y <= v.lastRow; y += step) {
            const std::uint8_t* line = bitmap.pixels + std::size_t(y) * bitmap.stride;
            for (int x = v.firstColumn; x <= v.lastColumn; x += step)
                present[line[x]] = true;
        }
    Canvas::ColourTable table{};
    for (int c = 1; c < 256; ++c) {
        // Grey is tested first and vtpOnly comes last, so a grey or absent index is never asked
        // about. Index 0 is never given a colour.
        if (bitmap.isGrey(c) || (askTargets && (!present[std::size_t(c)] || options.vtpOnly(c))))
            continue;
        const PaletteEntry& e = (*bitmap.palette)[std::size_t(c)];
        table[std::size_t(c)] = pack({e.red, e.green, e.blue});
    }
    return table;
}

} // namespace

VisibleRange visibleRange(int width, int height, int ox, int oy, int p) {
    if (p <= 0)
        return {};
    VisibleRange v;
    // The picture edges are divided back into pixel numbers and clamped to the bitmap. A bitmap
    // wholly off the picture yields a last row or column below the first, which empty() reports.
    v.firstRow = std::max(0, int(Int(double(-oy) / p)));
    v.lastRow = std::min(height - 1, int(Int((kPictureHeight - oy) / p)));
    v.firstColumn = std::max(0, int(Int(double(-ox) / p)));
    v.lastColumn = std::min(width - 1, int(Int((kPictureWidth - ox) / p)));
    return v;
}

int bitmapPenWidth(int p) {
    int width = p < 51 ? 2 : 3;
    if (p > 80)
        width = 4;
    return width;
}

void redrawBitmap(Canvas& canvas, const IndexedBitmap& bitmap, int ox, int oy, int p,
                  const BitmapDrawOptions& options) {
    canvas.clear(options.background);
    // A pixel size of 0 would divide by zero below: the redraw stops at the cleared picture.
    if (p <= 0 || bitmap.empty())
        return;
    // The overlay is drawn before the frame and the bitmap pixels, so both are drawn over it.
    if (options.landclass)
        drawLandclass(canvas, *options.landclass, bitmap, ox, oy, p);

    canvas.box(ox, oy, ox + double(bitmap.width - 1) * p, oy + double(bitmap.height - 1) * p,
               frameColour(options.background), 1);

    const VisibleRange v = visibleRange(bitmap.width, bitmap.height, ox, oy, p);
    if (v.empty())
        return;
    const int pen = bitmapPenWidth(p);
    // Below pixel size 4, QUICK DRAW reads every second row and column and spaces the points two
    // pixels apart.
    const int step = (options.quickDraw && p < 4) ? 2 : 1;
    const bool thin = options.quickDraw && p < 10 && options.random != nullptr;
    const Canvas::ColourTable colourOf = colourTable(bitmap, v, step, options);

    std::vector<PackedColour> row;
    row.reserve(std::size_t((v.lastColumn - v.firstColumn) / step + 1));
    for (int y = v.firstRow; y <= v.lastRow; y += step) {
        const std::uint8_t* line = bitmap.pixels + std::size_t(y) * bitmap.stride;
        // Positions are computed in double so that large offsets and pixel sizes cannot overflow
        // int.
        const double rowY = double(oy) + double(y) * p;
        const double x0 = double(ox) + double(v.firstColumn) * p;
        if (step == 1 && !thin) {
            canvas.indexedRow(rowY, x0, p,
                              {line + v.firstColumn, std::size_t(v.lastColumn - v.firstColumn + 1)}, colourOf,
                              pen);
            continue;
        }
        row.clear();
        for (int x = v.firstColumn; x <= v.lastColumn; x += step) {
            // A point is dropped when next() × 12 > p. With next() 0.9 and p 8, 10.8 > 8 drops it,
            // so smaller pixel sizes lose more points.
            const bool skipped = thin && options.random->next() * 12 > p;
            row.push_back(skipped ? kNoColour : colourOf[line[x]]);
        }
        canvas.pointRow(rowY, x0, double(step) * p, row, pen);
    }
}

} // namespace varnock
