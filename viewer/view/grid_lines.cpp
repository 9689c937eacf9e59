/*
 * Turns the loaded area's cell extent, pan and zoom into grid line segments in pixels, grouped
 * into passes that each share one pen. gridPasses picks the spacing and the clip box, then has
 * addLines fill each pass with vertical lines and then horizontal ones.
 */
#include "viewer/view/grid_lines.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/view/view_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarnbrook {

namespace {

// Lines at pan + k x step units, from the first that lies right of (below) 0 up to and including
// stop, each spanning [from, to] across.
void addLines(std::vector<GridLine>& lines, bool vertical, double pan, double step, double s, int stop, int from, int to) {
    if (from > to)
        return;
    // Starts at the last index whose line lies at or left of 0, but never before the area's own
    // edge at k = 0; e.g. pan -12288 with step 8192 gives floor(1.5) = 1.
    double k = std::max(0.0, std::floor(-pan / step));
    for (;; k += 1.0) {
        const int at = truncToInt32((pan + k * step) * s);
        if (at > stop)
            break;
        // Lines at or left of pixel 0 are skipped rather than drawn on the surface edge.
        if (at <= 0)
            continue;
        lines.push_back(vertical ? GridLine{at, from, at, to} : GridLine{from, at, to, at});
    }
}

} // namespace

std::vector<GridPass> gridPasses(const CTarnbrookDoc& doc, int width, int height, bool lod13) {
    std::vector<GridPass> passes;
    const double ppc = doc.m_pixelsPerCell;
    if (!(ppc > 0.0) || width <= 0 || height <= 0)
        return passes;
    const double s = scaleOf(doc);
    std::int64_t spacing = 1;
    // E.g. 2.5 pixels a cell doubles to 4 cells, 10 pixels apart; 1024 cells caps the doubling.
    while (spacing * ppc < 8.0 && spacing < 1024)
        spacing *= 2;

    int divisor = 1;
    GridPen pen = GridPen::Light;
    if (spacing * ppc > 384.0 && lod13) {
        divisor = 32;
        pen = GridPen::Lod13;
    }

    const double columns = static_cast<double>(doc.m_maxCellX) - doc.m_minCellX + 1;
    const double rows = static_cast<double>(doc.m_maxCellY) - doc.m_minCellY + 1;
    const int top = std::max(0, truncToInt32(doc.m_panY * s));
    const int bottom = std::min(height, truncToInt32((rows * kUnitsPerCell + doc.m_panY) * s));
    const int left = std::max(0, truncToInt32(doc.m_panX * s));
    const int right = std::min(width, truncToInt32((columns * kUnitsPerCell + doc.m_panX) * s));
    // Runs twice for a LOD13 grid (divisor 32, then 1 with the Cell pen) and once otherwise; the
    // integer division 1 / 32 gives 0 and ends the loop.
    while (divisor >= 1) {
        GridPass pass;
        pass.pen = pen;
        const double step = static_cast<double>(spacing) * kUnitsPerCell / divisor;
        addLines(pass.lines, true, doc.m_panX, step, s, right, top, bottom);
        addLines(pass.lines, false, doc.m_panY, step, s, bottom, left, right);
        passes.push_back(std::move(pass));
        divisor /= 32;
        pen = GridPen::Cell;
    }
    return passes;
}

} // namespace tarnbrook
