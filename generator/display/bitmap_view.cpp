#include "generator/display/bitmap_view.h"

#include "generator/display/display_colours.h"
#include "generator/model/number_format.h"
#include "generator/model/random_source.h"

#include <algorithm>
#include <vector>

namespace varnock {

namespace {

// A colour table entry not yet worked out; real entries are either kNoColour or opaque.
constexpr PackedColour kUnknown = 1;

void drawLandclass(Canvas& canvas, const IndexedBitmap& landclass, const IndexedBitmap& bitmap, int ox,
                   int oy, int p) {
    if (landclass.empty())
        return;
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

} // namespace

VisibleRange visibleRange(int width, int height, int ox, int oy, int p) {
    if (p <= 0)
        return {};
    VisibleRange v;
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
    // The original stops at its first arithmetic error; a pixel size of 0 is the one that occurs.
    if (p <= 0 || bitmap.empty())
        return;
    if (options.landclass)
        drawLandclass(canvas, *options.landclass, bitmap, ox, oy, p);

    canvas.box(ox, oy, ox + double(bitmap.width - 1) * p, oy + double(bitmap.height - 1) * p,
               frameColour(options.background), 1);

    const VisibleRange v = visibleRange(bitmap.width, bitmap.height, ox, oy, p);
    if (v.empty())
        return;
    const int pen = bitmapPenWidth(p);
    const int step = (options.quickDraw && p < 4) ? 2 : 1;
    const bool thin = options.quickDraw && p < 10 && options.random != nullptr;

    std::array<PackedColour, 256> colourOf;
    colourOf.fill(kUnknown);
    colourOf[0] = kNoColour;
    auto resolve = [&](int c) {
        if (bitmap.isGrey(c) || (options.lwmOnly && options.vtpOnly && options.vtpOnly(c)))
            return kNoColour;
        const PaletteEntry& e = (*bitmap.palette)[std::size_t(c)];
        return pack({e.red, e.green, e.blue});
    };

    std::vector<PackedColour> row;
    row.reserve(std::size_t((v.lastColumn - v.firstColumn) / step + 1));
    for (int y = v.firstRow; y <= v.lastRow; y += step) {
        row.clear();
        const std::uint8_t* line = bitmap.pixels + std::size_t(y) * bitmap.stride;
        for (int x = v.firstColumn; x <= v.lastColumn; x += step) {
            if (thin && options.random->next() * 12 > p) {
                row.push_back(kNoColour);
                continue;
            }
            const std::uint8_t c = line[x];
            PackedColour colour = colourOf[c];
            if (colour == kUnknown)
                colour = colourOf[c] = resolve(c);
            row.push_back(colour);
        }
        canvas.pointRow(double(oy) + double(y) * p, double(ox) + double(v.firstColumn) * p, double(step) * p,
                        row, pen);
    }
}

} // namespace varnock
