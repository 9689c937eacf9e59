#include "generator/geodata/outline_raster.h"

#include "generator/model/number_format.h"

#include <cmath>
#include <cstdlib>

namespace varnock {

namespace {

bool adjacent(RasterPixel a, RasterPixel b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// Appends p so that the path stays one pixel wide: a pixel that p also touches makes the one
// between them a corner (or a step back), which goes.
void appendThin(std::vector<RasterPixel>& path, RasterPixel p) {
    while (path.size() >= 2 && adjacent(path[path.size() - 2], p))
        path.pop_back();
    if (!path.empty() && path.back() == p)
        return;
    path.push_back(p);
}

// One pixel per step of the longer axis from a to b, a excluded.
void appendLine(std::vector<RasterPixel>& path, RasterPixel a, RasterPixel b) {
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int error = dx - dy;
    RasterPixel p = a;
    while (!(p == b)) {
        const int e2 = 2 * error;
        if (e2 > -dy && e2 < dx) {
            // Both axes step: one diagonal step, never the two orthogonal ones of a corner.
            error += dx - dy;
            p.x += sx;
            p.y += sy;
        } else if (e2 > -dy) {
            error -= dy;
            p.x += sx;
        } else {
            error += dx;
            p.y += sy;
        }
        appendThin(path, p);
    }
}

RasterPixel pixelOf(PixelPoint p) { return {static_cast<int>(R(p.x)), static_cast<int>(R(p.y))}; }

// Liang-Barsky: the part of a -> b inside [0, maxX] x [0, maxY] as the parameters t0 <= t1, or
// false when nothing of it is inside.
bool clipSegment(PixelPoint a, PixelPoint b, double maxX, double maxY, double& t0, double& t1) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return false;
    t0 = 0;
    t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x, maxX - a.x, a.y, maxY - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    return true;
}

PixelPoint at(PixelPoint a, PixelPoint b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

// The closing of a ring may leave its two ends as a corner or a step back too.
void thinAcrossEnds(std::vector<RasterPixel>& ring) {
    if (ring.size() > 1 && ring.back() == ring.front())
        ring.pop_back();
    std::size_t first = 0;
    bool changed = true;
    while (changed && ring.size() - first >= 4) {
        changed = false;
        if (adjacent(ring.back(), ring[first + 1])) {
            ++first;
            changed = true;
        } else if (adjacent(ring[ring.size() - 2], ring[first])) {
            ring.pop_back();
            changed = true;
        }
    }
    ring.erase(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(first));
}

} // namespace

void rasterizePath(std::span<const PixelPoint> points, bool closed, int width, int height,
                   std::vector<PixelPath>& out) {
    if (points.empty() || width < 1 || height < 1)
        return;
    std::vector<PixelPoint> ring(points.begin(), points.end());
    if (closed && (ring.front().x != ring.back().x || ring.front().y != ring.back().y))
        ring.push_back(ring.front());
    const double maxX = width - 1, maxY = height - 1;

    std::vector<std::vector<RasterPixel>> pieces;
    bool open = false; // the last segment ended inside, so the next goes on with its piece
    bool cut = false;  // some segment left or entered the frame
    const bool firstInside = ring.front().x >= 0 && ring.front().x <= maxX && ring.front().y >= 0 &&
                             ring.front().y <= maxY;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        double t0 = 0, t1 = 1;
        if (!clipSegment(ring[i], ring[i + 1], maxX, maxY, t0, t1)) {
            open = false;
            cut = true;
            continue;
        }
        if (t0 > 0 || t1 < 1)
            cut = true;
        const RasterPixel a = pixelOf(at(ring[i], ring[i + 1], t0));
        if (!open || t0 > 0) {
            pieces.emplace_back();
            pieces.back().push_back(a);
        }
        appendLine(pieces.back(), pieces.back().back(), pixelOf(at(ring[i], ring[i + 1], t1)));
        open = t1 == 1;
    }
    if (ring.size() == 1 && firstInside)
        pieces.push_back({pixelOf(ring.front())});

    if (closed && !cut && pieces.size() == 1) {
        thinAcrossEnds(pieces.front());
        if (pieces.front().size() >= 4)
            out.push_back({std::move(pieces.front()), true});
        return;
    }
    // A cut ring whose first point is inside: its last piece runs on into its first.
    if (closed && firstInside && open && pieces.size() >= 2) {
        std::vector<RasterPixel>& last = pieces.back();
        for (std::size_t k = 1; k < pieces.front().size(); ++k)
            appendThin(last, pieces.front()[k]);
        pieces.front() = std::move(last);
        pieces.pop_back();
    }
    for (auto& piece : pieces)
        if (piece.size() >= 2)
            out.push_back({std::move(piece), false});
}

} // namespace varnock
