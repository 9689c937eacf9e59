/*
 * Draws a straight editor line along its longer axis, from the far end back to the first point;
 * each pixel's old value is recorded before it is set, so UNDO puts back what lay under the line.
 */
#include "generator/editor/line_drawing.h"

#include "generator/model/number_format.h"

#include <cstdlib>

namespace varnock {

void drawEditorLine(EditorBitmap& bitmap, UndoBuffer& undo, Pixel from, Pixel to, int index) {
    if (!bitmap.inside(from.x, from.y) || !bitmap.inside(to.x, to.y) || from == to)
        return;
    undo.clear();
    auto paint = [&](int x, int y) {
        undo.recordPixel(bitmap, x, y);
        bitmap.set(x, y, index);
    };
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (std::abs(dy) >= std::abs(dx)) {
        const int step = dy > 0 ? -1 : 1; // from the far end back to the first point
        for (int y = to.y;; y += step) {
            paint(static_cast<int>(Int(static_cast<double>(y - from.y) * dx / dy + from.x)), y);
            if (y == from.y)
                break;
        }
    } else {
        const int step = dx > 0 ? -1 : 1;
        for (int x = to.x;; x += step) {
            // From (10,10) to (14,12), x 13 gives y 11.5, which Int turns into row 11, as the
            // tests expect.
            paint(x, static_cast<int>(Int(static_cast<double>(x - from.x) * dy / dx + from.y)));
            if (x == from.x)
                break;
        }
    }
}

} // namespace varnock
