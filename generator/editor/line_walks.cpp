/*
 * Follows lines through the editor bitmap pixel by pixel: walkLine changes a section or a whole
 * line to a new index as it goes, and precedingPixel finds where a whole-line walk should start. A
 * walk moves on because each pixel it passes stops holding the index it follows. The start
 * direction, shared through LineWalk with the editor state, fixes the clockwise order in which
 * neighbours are tried.
 */
#include "generator/editor/line_walks.h"

#include <cmath>
#include <numbers>

namespace varnock {

std::optional<int> directionTowards(Pixel from, Pixel to) {
    if (from == to)
        return std::nullopt;
    // Clockwise from north, with y growing downward.
    const double angle = std::atan2(static_cast<double>(to.x - from.x), static_cast<double>(from.y - to.y));
    // atan2 of (dx, -dy) is 0 for north and grows clockwise within -pi to pi; dividing by 45
    // degrees and rounding gives -4 to 4, so east gives pi/2 and 2, while west gives -2, which the
    // modulo turns into 6.
    const int d = static_cast<int>(std::lround(angle / (std::numbers::pi / 4)));
    return (d + 8) % 8;
}

namespace {

// The first pixel of `index` in the squares of radius 1 to `radius` around `centre` (rows top to
// bottom, columns left to right), centre excluded.
std::optional<Pixel> searchNearby(const EditorBitmap& b, Pixel centre, int radius, int index) {
    for (int r = 1; r <= radius; ++r) {
        for (int y = centre.y - r; y <= centre.y + r; ++y) {
            for (int x = centre.x - r; x <= centre.x + r; ++x) {
                if (b.inside(x, y) && !(x == centre.x && y == centre.y) && b.at(x, y) == index)
                    return Pixel{x, y};
            }
        }
    }
    return std::nullopt;
}

} // namespace

void walkLine(LineWalk walk, Pixel a, std::optional<Pixel> b, int newIndex) {
    EditorBitmap& bitmap = walk.bitmap;
    int target = bitmap.at(a.x, a.y);
    if (target == newIndex)
        return;
    walk.undo.clear();
    // One step anticlockwise of the way to b, so the clockwise sweep meets b's side almost first:
    // with b due east (2) it starts at NE (1).
    if (const auto d = directionTowards(a, b.value_or(Pixel{0, 0})))
        walk.startDirection = (*d + 7) % 8;

    auto next = [&](Pixel from) -> std::optional<Pixel> {
        for (int k = 0; k < 8; ++k) {
            const Pixel q = from.step(walk.startDirection + k);
            if (!bitmap.inside(q.x, q.y))
                continue;
            const int v = bitmap.at(q.x, q.y);
            if (v == 0)
                continue;
            if (v == target)
                return q;
            // The v != newIndex test stops the walk adopting pixels it has already changed and
            // turning back on itself.
            if (target == kNoVtpIndex && v != newIndex && !walk.targets.vtpOnly(v)) {
                target = v;
                return q;
            }
        }
        if (bitmap.onBorder(from.x, from.y))
            return std::nullopt;
        return searchNearby(bitmap, from, 3, target);
    };

    Pixel current = a;
    for (std::int64_t steps = 0; steps < bitmap.pixelCount(); ++steps) {
        const auto q = next(current);
        if (!q)
            break;
        walk.undo.recordPixel(bitmap, q->x, q->y);
        bitmap.set(q->x, q->y, newIndex);
        if (b && *q == *b)
            break;
        current = *q;
    }
    // A walk round a closed line has come back over a already; recording it again would make
    // UNDO give it the new index back.
    if (bitmap.at(a.x, a.y) != newIndex) {
        walk.undo.recordPixel(bitmap, a.x, a.y);
        bitmap.set(a.x, a.y, newIndex);
    }
}

Pixel precedingPixel(const EditorBitmap& bitmap, Pixel p) {
    const int index = bitmap.at(p.x, p.y);
    auto onLine = [&](Pixel q) {
        const int v = bitmap.at(q.x, q.y);
        return bitmap.inside(q.x, q.y) && (v == index || v == kNoVtpIndex || v == kNodeIndex);
    };
    Pixel before = p;
    Pixel current = p;
    int d = 0;
    for (std::int64_t steps = 0; steps < bitmap.pixelCount(); ++steps) {
        // Starting three steps anticlockwise of the last direction and trying seven, every
        // direction but straight back is tried, sharpest left turn first.
        const int sweep = (d + 5) % 8;
        std::optional<int> found;
        for (int k = 0; k < 7 && !found; ++k) {
            if (onLine(current.step(sweep + k)))
                found = (sweep + k) % 8;
        }
        if (!found || current.step(*found) == p)
            break;
        before = current;
        current = current.step(*found);
        d = *found;
    }
    return bitmap.at(current.x, current.y) == kNodeIndex ? before : current;
}

} // namespace varnock
