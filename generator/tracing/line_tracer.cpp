#include "generator/tracing/line_tracer.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace varnock {

namespace {

bool onBorder(const PixelGrid& grid, Pixel p) {
    return p.x == 0 || p.y == 0 || p.x == grid.width() - 1 || p.y == grid.height() - 1;
}

int neighboursOfColour(const TraceContext& ctx, Pixel p, int colour) {
    int n = 0;
    for (int d = 0; d < 8; ++d) {
        if (ctx.at(p.step(d)) == colour)
            ++n;
    }
    return n;
}

bool isLineValue(int v, int colour) { return v == colour || v == kNoVtpColour || v == kNodeColour; }

// Where a trace found at `found` really starts, and its first direction. Nothing when the pixel
// is a lone dot, which is then consumed.
std::optional<std::pair<Pixel, int>> lineStart(TraceContext& ctx, Pixel found, int colour) {
    if (onBorder(ctx.grid, found))
        return std::pair{found, 1};
    const int n = neighboursOfColour(ctx, found, colour);
    if (n == 0) {
        ctx.set(found, kErasedMark);
        return std::nullopt;
    }
    if (n == 2)
        return std::pair{walkToLineEnd(ctx.grid, found, colour), 0};
    return std::pair{found, 1};
}

// Steps onto node pixels change nothing in the grid, so a line that moves from node to node can
// come back to one it has just taken and go round between them for ever, laying the same
// segments over each other. The line ends at the first return to a node it took in its current
// run of node pixels; a step onto any other pixel ends the run.
class NodeHopGuard {
public:
    bool returnsToNode(const TraceContext& ctx, Pixel next) {
        if (ctx.at(next) != kNodeColour) {
            taken_.clear();
            return false;
        }
        if (std::find(taken_.begin(), taken_.end(), next) != taken_.end())
            return true;
        taken_.push_back(next);
        return false;
    }

private:
    std::vector<Pixel> taken_;
};

// A line that found no continuation: the end may still reach a VTP line a few pixels on, or a
// node or traced line right beside it. Stores that last point when there is one.
void extendEnd(TraceContext& ctx, Pixel current, Pixel previous, int colour) {
    const int ddx = current.x - previous.x;
    const int ddy = current.y - previous.y;
    for (int k = 1; k <= 4; ++k) {
        const Pixel p{current.x + k * ddx, current.y + k * ddy};
        if (!ctx.inside(p) || ctx.at(p) == 0)
            continue;
        const int v = ctx.at(p);
        // Both tests are made, as the target lookup also fills in unset records.
        const bool vtp = ctx.targetOf(v) == LineTarget::Vtp;
        if (vtp || v == kErasedMark) {
            ctx.storePixel(p, colour);
            ctx.advance();
            return;
        }
    }
    for (int d = 0; d < 8; ++d) {
        const Pixel q = current.step(d);
        if (q == previous)
            continue;
        const int v = ctx.at(q);
        if (v == kNodeColour || v == kErasedMark) {
            ctx.storePixel(q, colour);
            ctx.advance();
            return;
        }
    }
}

// Moves the line's first point onto a line or node that its start points at or touches.
void snapStart(TraceContext& ctx, int firstIndex, Pixel s, Pixel t) {
    auto moveTo = [&](Pixel p) {
        const LonLat pos = ctx.frame.pixelPosition(p.x, p.y);
        auto& store = ctx.store;
        store.longitude[static_cast<std::size_t>(firstIndex)] = pos.longitude;
        store.latitude[static_cast<std::size_t>(firstIndex)] = pos.latitude;
        store.computeCells(firstIndex);
    };
    for (int k = 1; k <= 6; ++k) {
        for (int j = -1; j <= 1; ++j) {
            const Pixel p{s.x + k * (s.x - t.x) + j, s.y + k * (s.y - t.y)};
            if (p == s || !ctx.inside(p))
                continue;
            if (ctx.at(p) != 0) {
                moveTo(p);
                return;
            }
        }
    }
    for (int d = 0; d < 8; ++d) {
        const Pixel q = s.step(d);
        if (q == t)
            continue;
        const int v = ctx.at(q);
        if (v == kNodeColour || v == kErasedMark) {
            moveTo(q);
            ctx.state.nodeSkip = true;
            return;
        }
    }
}

} // namespace

Pixel walkToLineEnd(const PixelGrid& grid, Pixel p, int colour) {
    const Pixel walkStart = p;
    int d = 0;
    // Brent's cycle detection: a loop that does not pass p would otherwise be walked for ever.
    Pixel checkpoint = p;
    int checkpointDirection = d;
    long power = 1;
    long length = 0;
    for (;;) {
        const int sweepStart = (d + 5) % 8;
        std::optional<int> found;
        for (int i = 0; i < 7; ++i) {
            const int dir = (sweepStart + i) % 8;
            const Pixel q = p.step(dir);
            if (grid.inside(q.x, q.y) && isLineValue(grid.at(q.x, q.y), colour)) {
                found = dir;
                break;
            }
        }
        if (!found)
            return p;
        const Pixel q = p.step(*found);
        if (q == walkStart)
            return p;
        p = q;
        d = *found;
        if (p == checkpoint && d == checkpointDirection)
            return p;
        if (++length == power) {
            checkpoint = p;
            checkpointDirection = d;
            power *= 2;
            length = 0;
        }
    }
}

void traceLine(TraceContext& ctx, Pixel found, int c) {
    ctx.reporter.pumpEvents();
    TraceState& st = ctx.state;
    st.restart = found;
    const auto begin = lineStart(ctx, found, c);
    if (!begin)
        return;
    const Pixel start = begin->first;
    int d = begin->second;

    ctx.storePixel(start, c);
    const int firstIndex = st.next;
    ctx.advance();
    if (ctx.at(start) != kNodeColour)
        ctx.set(start, kErasedMark);
    ++st.polygonCount;
    ctx.printProgress(start);

    Pixel current = start;
    Pixel previous{start.x - 1, start.y - 1};
    std::optional<Pixel> second;
    NodeHopGuard guard;
    for (;;) {
        std::optional<Pixel> next;
        int value = 0;
        for (int i = 0; i < 8; ++i) {
            const int dir = (d + i) % 8;
            const Pixel q = current.step(dir);
            if (q == previous || !ctx.inside(q))
                continue;
            const int v = ctx.at(q);
            if (v == c || v == kNoVtpColour || (v == kNodeColour && !st.nodeSkip)) {
                next = q;
                value = v;
                d = dir;
                st.nodeSkip = false;
                break;
            }
        }
        if (!next) {
            next = searchSquares(ctx.grid, current, ctx.settings.vtpSearchRadius,
                                 [&](Pixel p, int v) { return p != current && isLineValue(v, c); });
            if (next)
                value = ctx.at(*next);
        }
        if (!next) {
            extendEnd(ctx, current, previous, c);
            break;
        }
        if (guard.returnsToNode(ctx, *next))
            break;
        int others = 0;
        for (int k = 0; k < 8; ++k) {
            const Pixel q = next->step(k);
            if (q != current && ctx.at(q) > 0)
                ++others;
        }
        if (others == 2)
            ctx.junctions.push_back({static_cast<std::int16_t>(next->x), static_cast<std::int16_t>(next->y)});
        if (value != kNodeColour)
            ctx.set(*next, kErasedMark);
        if (!second)
            second = *next;
        ctx.storePixel(*next, value);
        if (ctx.settings.vtpReduction == 0 || value == kNodeColour || ctx.current.bridgeNoReduction)
            ctx.advance();
        else
            ctx.keepReduced(ctx.settings.vtpReduction);
        previous = current;
        current = *next;
    }
    // A line of one pixel has no direction to snap along.
    if (second)
        snapStart(ctx, firstIndex, start, *second);
    if (ctx.at(found) != kNodeColour)
        ctx.set(found, kErasedMark);
    ctx.storeSeparator(kTracedBase, c);
    ctx.advance();
}

void eraseLine(TraceContext& ctx, Pixel found, int c) {
    ctx.reporter.pumpEvents();
    ctx.state.restart = found;
    const auto begin = lineStart(ctx, found, c);
    if (!begin)
        return;
    Pixel current = begin->first;
    int d = begin->second;
    ctx.set(current, kErasedMark);
    for (;;) {
        const int sweepStart = (d + 5) % 8;
        std::optional<int> step;
        for (int i = 0; i < 8; ++i) {
            const int dir = (sweepStart + i) % 8;
            const Pixel q = current.step(dir);
            const int v = ctx.at(q);
            if (ctx.inside(q) && (v == c || v == kNodeColour || v == kNoVtpColour || v == kStopPointColour)) {
                step = dir;
                break;
            }
        }
        if (!step)
            break;
        current = current.step(*step);
        d = *step;
        ctx.set(current, kErasedMark);
    }
    ctx.set(found, kErasedMark);
}

} // namespace varnock
