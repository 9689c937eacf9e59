#include "generator/tracing/break_search.h"

#include "generator/model/number_format.h"

namespace varnock {

namespace {

// Follows one border from `from` in steps of `delta` while inside, storing a border point for
// every pixel that is not the colour; returns the first pixel of the colour. On failure the
// border points are dropped again.
std::optional<Pixel> walkBorder(TraceContext& ctx, Pixel from, Pixel delta, int colour, bool vertical, double fixed) {
    const int saved = ctx.state.next;
    for (Pixel p = from; ctx.inside(p); p = {p.x + delta.x, p.y + delta.y}) {
        if (ctx.at(p) == colour)
            return p;
        if (vertical)
            ctx.storePoint(fixed, ctx.frame.borderLatitude(p.y), colour);
        else
            ctx.storePoint(ctx.frame.borderLongitude(p.x), fixed, colour);
        ctx.advance();
    }
    ctx.state.next = saved;
    return std::nullopt;
}

std::string position(Pixel p) { return formatNumber(p.x) + ", " + formatNumber(p.y); }

} // namespace

std::optional<Pixel> bridgePolygonBreak(TraceContext& ctx, Pixel current, int colour) {
    const int w = ctx.grid.width();
    const int h = ctx.grid.height();
    const BitmapFrame& f = ctx.frame;
    if (current.x == w - 1) {
        if (auto p = walkBorder(ctx, current, {0, 1}, colour, true, f.rightBorderLongitude()))
            return p;
    }
    if (current.y == h - 1) {
        if (auto p = walkBorder(ctx, current, {-1, 0}, colour, false, f.bottomBorderLatitude()))
            return p;
    }
    if (current.x == 0) {
        if (auto p = walkBorder(ctx, current, {0, -1}, colour, true, f.leftBorderLongitude()))
            return p;
    }
    if (current.y == 0) {
        if (auto p = walkBorder(ctx, {current.x + 1, current.y}, {1, 0}, colour, false, f.topBorderLatitude()))
            return p;
    }
    ctx.reporter.diagnostic("Line break found at " + position(current));
    if (auto p = searchSquares(ctx.grid, current, ctx.settings.lwmSearchRadius,
                               [colour](Pixel, int v) { return v == colour; }))
        return p;
    ctx.reporter.diagnostic("****** Fatal line break found at " + position(current) + " ******");
    ctx.set(current, kErasedMark);
    return std::nullopt;
}

} // namespace varnock
