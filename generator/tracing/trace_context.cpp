/*
 * Implements the TraceContext helpers the tracers share: pixel writes held to 16 bits, store
 * writes at state.next that throw StoreFullError when refused, per-colour lookups that update
 * current, and point reduction; also a growing-square pixel search and the traced-pixel mark.
 */
#include "generator/tracing/trace_context.h"

#include "generator/linetypes/line_type_table.h"
#include "generator/model/number_format.h"

#include <algorithm>

namespace varnock {

void TraceContext::set(Pixel p, int value) {
    // Clamping first keeps an out-of-range value at the nearest 16-bit limit instead of letting it
    // wrap.
    grid.set(p.x, p.y, static_cast<std::int16_t>(std::clamp(value, -32768, 32767)));
}

void TraceContext::storePoint(double lon, double lat, int type) {
    if (!store.storePointWithoutCellsAt(state.next, lon, lat, static_cast<std::int16_t>(type)))
        throw StoreFullError();
}

void TraceContext::storePixel(Pixel p, int type) {
    const LonLat pos = frame.pixelPosition(p.x, p.y);
    storePoint(pos.longitude, pos.latitude, type);
}

void TraceContext::storeSeparator(double lonValue, int colour) {
    if (!store.storeSeparatorAt(state.next, lonValue, static_cast<std::int16_t>(colour)))
        throw StoreFullError();
}

int TraceContext::heightOf(int colour) {
    if (colour == kIslandColour)
        return state.lastHeight;
    parseRow(table, colour, current);
    state.lastHeight = current.height;
    return current.height;
}

LineTarget TraceContext::targetOf(int colour) {
    return varnock::targetOf(table, colour, current);
}

bool TraceContext::isGrey(int value) const {
    if (value < 0 || value > 255)
        return false;
    const PaletteEntry& e = store.palette[static_cast<std::size_t>(value)];
    return e.red == e.green && e.red == e.blue;
}

void TraceContext::keepReduced(int reduction) {
    if (reduction <= 0) {
        advance();
        return;
    }
    // The counter lives in state, so it carries over between traces; with reduction 3 it runs 1,
    // 2, 3, and only the third call advances and resets it.
    ++state.reductionCounter;
    if (state.reductionCounter > reduction - 1) {
        advance();
        state.reductionCounter = 0;
    }
}

void TraceContext::printProgress(Pixel start) {
    reporter.print("    Polygon " + formatNumberTrimmed(state.polygonCount) + "  " + formatNumberTrimmed(start.x) + ", " +
                   formatNumberTrimmed(start.y));
}

std::optional<Pixel> searchSquares(const PixelGrid& grid, Pixel centre, int radius,
                                   const std::function<bool(Pixel, int)>& accept) {
    // Past the larger side every square holds the whole bitmap; nothing new can turn up.
    radius = std::min(radius, std::max(grid.width(), grid.height()));
    // Each square is scanned whole, so pixels of the smaller squares, the centre among them, are
    // offered to accept again; a radius of 0 or less searches nothing.
    for (int r = 1; r <= radius; ++r) {
        const int y0 = std::max(centre.y - r, 0);
        const int y1 = std::min(centre.y + r, grid.height() - 1);
        const int x0 = std::max(centre.x - r, 0);
        const int x1 = std::min(centre.x + r, grid.width() - 1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (accept(Pixel{x, y}, grid.at(x, y)))
                    return Pixel{x, y};
            }
        }
    }
    return std::nullopt;
}

std::int16_t tracedMark(int elevation) {
    // For elevation 35 the mark is 11035; a sum below 1001 or at 32000 and above is held to 1001
    // or 31999.
    return static_cast<std::int16_t>(std::clamp(kTracedBase + elevation, 1001, kIslandMark - 1));
}

} // namespace varnock
