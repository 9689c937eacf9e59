/*
 * Checks outlines in the editor bitmap for breaks, scanning pixels row by row and tracing
 * clockwise from each unvisited line pixel of a colour that is not VTP-only. Tracing marks pixels
 * visited so a traced outline starts no further trace. Gaps are bridged with a straight run of the
 * outline's colour to the nearest unvisited pixel of that colour within the search radius; each
 * gap with no such pixel is collected as a break. Pixels the error rule counts no neighbours for
 * are cleared to 0, and with goOn false the scan stops at the first break.
 */
#include "generator/editor/polygon_check.h"

#include "generator/editor/error_rule.h"
#include "generator/model/number_format.h"

#include <cstdlib>
#include <optional>

namespace varnock {

namespace {

class PolygonCheck {
public:
    PolygonCheck(EditorBitmap& bitmap, LineTypeTable& table, int radius, Reporter& reporter)
        : b_(bitmap), rule_(bitmap, table), radius_(radius), reporter_(reporter),
          visited_(static_cast<std::size_t>(bitmap.pixelCount()), 0) {}

    PolygonCheckResult run(bool goOn) {
        for (int y = 0; y < b_.height(); ++y) {
            for (int x = 0; x < b_.width(); ++x) {
                const int c = b_.at(x, y);
                // Node pixels, and pixels already passed by a trace, never start one.
                if (!b_.onLine(c) || visited(x, y) || c == kNodeIndex)
                    continue;
                // A line pixel for which the error rule counts no neighbours is cleared instead of
                // traced.
                if (rule_.neighbourCount(x, y) == 0) {
                    b_.set(x, y, 0);
                    continue;
                }
                if (!rule_.targets().vtpOnly(c)) {
                    if (const auto broken = trace({x, y}, c)) {
                        result_.breaks.push_back(*broken);
                        if (!goOn)
                            return result_;
                    }
                }
                // The start pixel is marked only after its trace, leaving it unvisited during the
                // trace so the outline can step back onto it and close.
                visit(x, y);
            }
        }
        return result_;
    }

private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(b_.width()) +
               static_cast<std::size_t>(x);
    }
    bool visited(int x, int y) const { return visited_[offset(x, y)] != 0; }
    void visit(int x, int y) { visited_[offset(x, y)] = 1; }

    // Whether the outline of colour c goes on through a pixel of index v; a trace that set off on
    // a no-VTP section takes the colour of the LWM line it runs into, as read-in does.
    bool continues(int v, int& c) {
        if (v == c || v == kNoVtpIndex)
            return true;
        // c is trace's own variable, passed by reference, so the adopted colour holds for the rest
        // of that trace, including its bridges and any break it reports.
        if (c == kNoVtpIndex && v >= 1 && v <= 249 && !rule_.targets().vtpOnly(v)) {
            c = v;
            return true;
        }
        return false;
    }

    std::optional<Pixel> nearestUnvisited(Pixel p, int c) const {
        for (int r = 1; r <= radius_; ++r) {
            for (int y = p.y - r; y <= p.y + r; ++y) {
                for (int x = p.x - r; x <= p.x + r; ++x) {
                    if (b_.inside(x, y) && !(x == p.x && y == p.y) && b_.at(x, y) == c && !visited(x, y))
                        return Pixel{x, y};
                }
            }
        }
        return std::nullopt;
    }

    // A straight run of c from p to f, one pixel per row or column, marked visited.
    void bridge(Pixel p, Pixel f, int c) {
        const int dx = f.x - p.x;
        const int dy = f.y - p.y;
        auto paint = [&](int x, int y) {
            b_.set(x, y, c);
            if (b_.inside(x, y))
                visit(x, y);
        };
        if (std::abs(dy) >= std::abs(dx)) {
            const int step = dy > 0 ? -1 : 1;
            for (int y = f.y;; y += step) {
                paint(static_cast<int>(Int(static_cast<double>(y - p.y) * dx / dy + p.x)), y);
                if (y == p.y)
                    break;
            }
        } else {
            const int step = dx > 0 ? -1 : 1;
            for (int x = f.x;; x += step) {
                paint(x, static_cast<int>(Int(static_cast<double>(x - p.x) * dy / dx + p.y)));
                if (x == p.x)
                    break;
            }
        }
    }

    // Follows the outline from s clockwise; the break it could not close, if any.
    std::optional<UnrepairedBreak> trace(Pixel s, int c) {
        ++result_.polygons;
        reporter_.print("            Polygon " + formatNumber(result_.polygons) + "  " + formatNumber(s.x) +
                        ", " + formatNumber(s.y));
        // With d 4 to start, the first sweep begins at (4 + 5) % 8 = 1 and tries NE round to NW:
        // every direction but north.
        int d = 4;
        Pixel p = s;
        // Every step visits a pixel not visited before, or ends the trace at s.
        for (;;) {
            // Each sweep starts three steps anticlockwise of the last step's direction and tries
            // seven, leaving out only straight back.
            d = (d + 5) % 8;
            std::optional<Pixel> q;
            for (int k = 0; k < 7 && !q; ++k) {
                const Pixel n = p.step(d + k);
                if (b_.inside(n.x, n.y) && !visited(n.x, n.y) && continues(b_.at(n.x, n.y), c)) {
                    q = n;
                    d = (d + k) % 8;
                }
            }
            if (!q) {
                // An outline that ends on the border is taken as open, not broken.
                if (b_.onBorder(p.x, p.y))
                    return std::nullopt;
                q = nearestUnvisited(p, c);
                if (!q)
                    return UnrepairedBreak{p, c};
                // Every pixel of the bridge between p and q is painted c and marked visited.
                bridge(p, *q, c);
            }
            visit(q->x, q->y);
            if (*q == s)
                return std::nullopt;
            p = *q;
        }
    }

    EditorBitmap& b_;
    ErrorRule rule_;
    int radius_;
    Reporter& reporter_;
    std::vector<std::uint8_t> visited_;
    PolygonCheckResult result_;
};

} // namespace

PolygonCheckResult checkPolygons(EditorBitmap& bitmap, LineTypeTable& table, int searchRadius, bool goOn,
                                 Reporter& reporter) {
    return PolygonCheck(bitmap, table, searchRadius, reporter).run(goOn);
}

} // namespace varnock
