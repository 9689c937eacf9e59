#pragma once

#include "generator/display/canvas.h"
#include "generator/display/indexed_bitmap.h"

#include <functional>

namespace varnock {

class RandomSource;

// Which pixels of the bitmap lie on the picture; empty when none.
struct VisibleRange {
    int firstRow = 0;
    int lastRow = -1;
    int firstColumn = 0;
    int lastColumn = -1;
    bool empty() const { return lastRow < firstRow || lastColumn < firstColumn; }
};

VisibleRange visibleRange(int width, int height, int offsetX, int offsetY, int pixelSize);

// 2 below pixel size 51, else 3; 4 above 80.
int bitmapPenWidth(int pixelSize);

struct BitmapDrawOptions {
    bool quickDraw = false; // Editor panel "QUICK DRAW"
    bool lwmOnly = false;   // Editor panel "LWM ONLY" (display)
    // Whether colour index c goes to the VTP file only; asked once per index a redraw meets, and
    // only with LWM ONLY.
    std::function<bool(int)> vtpOnly;
    Rgb background;
    const IndexedBitmap* landclass = nullptr; // the landclass overlay, when one is loaded
    RandomSource* random = nullptr;           // QUICK DRAW's random thinning below pixel size 10
};

// The bitmap view: background, landclass overlay, frame, then every visible pixel that is not
// background as one point at its picture position. A pixel size below 1 draws nothing but the
// cleared picture.
void redrawBitmap(Canvas& canvas, const IndexedBitmap& bitmap, int offsetX, int offsetY, int pixelSize,
                  const BitmapDrawOptions& options);

} // namespace varnock
