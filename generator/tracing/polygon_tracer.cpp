#include "generator/tracing/polygon_tracer.h"

#include "generator/tracing/break_search.h"
#include "generator/model/elevation_bitmap.h"

#include <vector>

namespace varnock {

bool isInsideTracedPolygon(const PixelGrid& grid, Pixel start) {
    const int h = grid.height();
    const int y0 = start.y;
    if (!grid.inside(start.x, y0))
        return false;
    // Plain rows, as this walk runs for every polygon: x + 1 never passes the start, which lies
    // inside the bitmap.
    const PixelGrid::Row row = grid.row(y0);
    const bool hasAbove = y0 > 0;
    const bool hasBelow = y0 < h - 1;
    const PixelGrid::Row rowAbove = hasAbove ? grid.row(y0 - 1) : PixelGrid::Row{};
    const PixelGrid::Row rowBelow = hasBelow ? grid.row(y0 + 1) : PixelGrid::Row{};
    bool above = false;
    bool below = false;
    int crossings = 0;
    for (int x = 0; x < start.x; ++x) {
        if (row[x] <= 255) {
            above = below = false;
            continue;
        }
        for (int xx = x - 1; xx <= x + 1; ++xx) {
            if (hasAbove && xx >= 0 && rowAbove[xx] > 1000)
                above = true;
            if (hasBelow && xx >= 0 && rowBelow[xx] > 1000)
                below = true;
            if (above && below) {
                ++crossings;
                above = below = false;
            }
        }
    }
    return crossings % 2 == 1;
}

std::optional<int> surroundingElevation(const PixelGrid& grid, Pixel start) {
    bool insideIsland = false;
    for (int x = start.x - 1; x >= 0; --x) {
        const int v = grid.at(x, start.y);
        if (v == kIslandMark)
            insideIsland = !insideIsland;
        else if (v > 1000 && !insideIsland)
            return v - kTracedBase;
    }
    return std::nullopt;
}

namespace {

int sameColourNeighbours(const TraceContext& ctx, Pixel p, int colour) {
    int n = 0;
    for (int d = 0; d < 8; ++d) {
        const Pixel q = p.step(d);
        const int v = ctx.at(q);
        if (ctx.inside(q) && (v == colour || v == kNodeColour))
            ++n;
    }
    return n;
}

// An outline whose outside is water encloses land. The outside of a start pixel is the area
// above it (the scan found no pixel of the outline higher up), else the area to its left. Where
// the water and land are not known there, the crossings on the start row decide.
bool startsAnIsland(const TraceContext& ctx, Pixel start) {
    if (ctx.waterSides) {
        if (const auto water = ctx.waterSides->waterBeside(start.x, start.y, 0, -1))
            return *water;
        if (const auto water = ctx.waterSides->waterBeside(start.x, start.y, -1, 0))
            return *water;
    }
    return isInsideTracedPolygon(ctx.grid, start);
}

// Whether the water lies right of the way a trace went, by the votes of its steps: the area a few
// pixels to the right of each step of one pixel. Nothing when no step found a known area.
std::optional<bool> waterOnTheRight(const WaterSides& sides, const std::vector<Pixel>& path) {
    int water = 0;
    int land = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int dx = path[i].x - path[i - 1].x;
        const int dy = path[i].y - path[i - 1].y;
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || (dx == 0 && dy == 0))
            continue; // a bridged break: no direction to speak of
        // Right of a step (dx, dy), rows growing downward: (-dy, dx).
        if (const auto w = sides.waterBeside(path[i].x, path[i].y, -dy, dx))
            ++(*w ? water : land);
    }
    if (water == land)
        return std::nullopt;
    return water > land;
}

// An outline that ended at a fatal break encloses nothing, so no island test can tell its water
// side, and the writers take the water to lie right of it. When the water and land between the
// outlines say the water lies left of the way the trace went, the points are turned round; an
// open outline taken for an island goes back to its own colour.
void orientOpenOutline(TraceContext& ctx, int first, const std::vector<Pixel>& path, bool island, int colour) {
    const auto right = waterOnTheRight(*ctx.waterSides, path);
    const int last = ctx.state.next - 1;
    MapPointStore& s = ctx.store;
    if (island) {
        for (int i = first; i <= last; ++i)
            if (s.type[static_cast<std::size_t>(i)] == kIslandColour)
                s.type[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(colour);
    }
    if (!right || *right)
        return;
    struct Entry {
        double longitude;
        double latitude;
        std::int16_t type;
    };
    std::vector<Entry> entries;
    for (int i = first; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        entries.push_back({s.longitude[k], s.latitude[k], s.type[k]});
    }
    int i = first;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e, ++i)
        s.storePointAt(i, e->longitude, e->latitude, e->type);
}

} // namespace

void tracePolygon(TraceContext& ctx, Pixel start, int c) {
    ctx.reporter.pumpEvents();
    TraceState& st = ctx.state;
    const int first = st.next;
    int height = ctx.heightOf(c);
    st.restart = start;
    int d = 4;
    if (start.y == 0 && start.x < ctx.grid.width() - 1 && ctx.at({start.x + 1, 0}) != c)
        d = 1;
    if (sameColourNeighbours(ctx, start, c) == 0) {
        ctx.set(start, kTracedBase);
        return;
    }
    bool island = ctx.settings.islands && startsAnIsland(ctx, start);
    if (island)
        d = 7;
    if (ctx.settings.bmpElev && !island) {
        const LonLat pos = ctx.frame.pixelPosition(start.x, start.y);
        std::optional<int> e;
        if (ctx.elevation)
            e = ctx.elevation->lakeElevation(pos.longitude, pos.latitude);
        st.lakeElevation = e.value_or(height);
    }
    if (island) {
        if (const auto ei = surroundingElevation(ctx.grid, start))
            st.islandElevation = *ei;
    }
    const int pointType = island ? kIslandColour : c;
    for (int k = 0; k < 8; ++k) {
        const Pixel q = start.step(k);
        if (q.x >= 0 && q.y >= 0 && ctx.at(q) == kNodeColour) {
            ctx.storePixel(q, pointType);
            ctx.advance();
            break;
        }
    }
    ctx.storePixel(start, pointType);
    ctx.advance();
    ++st.polygonCount;
    ctx.printProgress(start);

    auto markFor = [&]() -> int {
        if (island)
            return kIslandMark;
        return tracedMark(ctx.settings.bmpElev ? st.lakeElevation : height);
    };

    Pixel current = start;
    bool closed = false;
    // The pixels the trace went through, for the water side of an outline that stays open.
    std::vector<Pixel> path;
    if (ctx.waterSides)
        path.push_back(start);
    for (;;) {
        const int sweepStart = (d + 5) % 8;
        std::optional<Pixel> next;
        int value = 0;
        for (int i = 0; i < 7 && !next; ++i) {
            const int dir = (sweepStart + i) % 8;
            const Pixel q = current.step(dir);
            if (!ctx.inside(q))
                continue;
            const int v = ctx.at(q);
            if (v == c || v == kNoVtpColour) {
                next = q;
            } else if (c == kNoVtpColour && v >= 1 && v <= 249 && ctx.targetOf(v) != LineTarget::Vtp) {
                // A no-VTP polygon takes the colour of the first lake it meets.
                c = v;
                if (!island)
                    ctx.store.type[static_cast<std::size_t>(first)] = static_cast<std::int16_t>(v);
                height = ctx.heightOf(v);
                next = q;
            }
            if (next) {
                value = v;
                d = dir;
            }
        }
        if (!next) {
            next = bridgePolygonBreak(ctx, current, c);
            if (!next)
                break;
            value = c;
            // The direction is left where the failed sweep ended, one past its last candidate.
            d = (sweepStart + 7) % 8;
        }
        if (value != kNodeColour)
            ctx.set(*next, markFor());
        ctx.storePixel(*next, island ? kIslandColour : value);
        if (ctx.waterSides)
            path.push_back(*next);
        if (*next == start) {
            closed = true;
            break;
        }
        if (!ctx.isGrey(value) || value == kNoVtpColour || value == kStopPointColour || value == kNodeColour)
            ctx.keepReduced(ctx.settings.lwmReduction);
        current = *next;
    }
    ctx.set(start, tracedMark(ctx.settings.bmpElev ? st.lakeElevation : height));
    if (!closed && ctx.waterSides) {
        orientOpenOutline(ctx, first, path, island, c);
        island = false;
    }
    double separatorValue = kTracedBase + (ctx.settings.bmpElev ? st.lakeElevation : height);
    if (island)
        separatorValue = kTracedBase + st.islandElevation;
    ctx.storeSeparator(separatorValue, c);
    ctx.advance();
    if (!closed)
        ctx.store.openOutlines.push_back(st.polygonCount);
}

} // namespace varnock
