/*
 * Draws the map view and its point marks on a Canvas and finds the point under the mouse.
 * MapTransform, built from ViewSettings with MapTransform::of, turns a store entry's cell position
 * plus its x13/y13 fraction into picture units and is passed to every drawing function. redrawMap
 * paints background, both grids and all points in one pass; markPoint and moveMark paint over that
 * picture afterwards, and DisplayState remembers the previous mark so it can be painted black
 * again.
 */
#include "generator/display/map_view.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/display/view_settings.h"

#include <algorithm>
#include <cmath>

namespace varnock {

namespace {

constexpr double kNearDistance = 50;

// nearestPoint uses this test, so separators and empty slots are never picked.
bool isPoint(const MapPointStore& store, int i) {
    return !store.isSeparator(i) && store.x13[std::size_t(i)] != 0;
}

// The integers k from first to last whose line at picture coordinate origin + factor * (k - centre)
// lies within [0, extent]. Lines beyond the picture are not drawn at all.
std::pair<double, double> visibleLines(double first, double last, double origin, double factor, double centre,
                                       double extent) {
    // A zero or negative factor would divide by zero or flip the range; {1, 0} is empty, so no
    // line is drawn.
    if (factor <= 0)
        return {1, 0};
    // Solving origin + factor * (k - centre) = 0 and = extent for k gives the lowest and highest
    // visible line; rounding inwards keeps both on the picture.
    const double low = std::ceil(centre + (0 - origin) / factor);
    const double high = std::floor(centre + (extent - origin) / factor);
    return {std::max(first, low), std::min(last, high)};
}

// Every how many grid lines one is drawn. Lines closer than one picture unit cannot be told
// apart, and a far zoomed-out map would otherwise draw millions of them on top of each other;
// every step-th line still leaves no gap wider than two units, so the picture looks the same.
double gridStep(double factor) {
    // At factor 0.001, for example, the step is 1000 lines, which lie 1000 * 0.001 = 1 unit apart.
    return factor >= 1 ? 1 : std::ceil(1 / factor);
}

template <typename DrawLine>
void drawGridLines(std::pair<double, double> range, double factor, DrawLine drawLine) {
    const double step = gridStep(factor);
    for (double k = range.first; k <= range.second; k += step)
        drawLine(k);
}

} // namespace

MapTransform MapTransform::of(const ViewSettings& view) {
    return {view.zoom * 100, view.centreX, view.centreY};
}

PicturePosition MapTransform::pictureOf(const MapPointStore& store, int i) const {
    const auto k = std::size_t(i);
    return {pictureX(store.px[k] + store.x13[k] / 255.0), pictureY(store.py[k] + store.y13[k] / 255.0)};
}

int pointPenWidth(bool small, double scale) {
    int width = small ? 1 : 2;
    if (scale > 3000)
        width = 2;
    if (scale > 25000)
        width = 3;
    return width;
}

int pointStep(bool reduced, double scale) {
    if (!reduced || scale <= 0)
        return 1;
    // Scale 100 gives 20 and scale 400 gives 5; from scale 2000 on the max keeps it at 1. Scale 0
    // or less returns before the division.
    return std::max(1, saturatedInt(Int(2000 / scale)));
}

void redrawMap(Canvas& canvas, const MapPointStore& store, const MapTransform& t,
               const MapDrawOptions& options, const DisplayColours& colours) {
    canvas.clear(colours.background);
    const double scale = t.scale;
    // This also stops a NaN scale, since every comparison with NaN is false.
    if (!(scale > 0))
        return;
    // r is the half width, in cells, of the range the grid loops start from before visibleLines
    // cuts it to the picture.
    const double r = Int(16000 / scale);

    const double yFactor = MapTransform::kYFactor * scale;
    drawGridLines(visibleLines(Int(t.centreX - r), Int(r + t.centreX), MapTransform::kOriginX, scale,
                               t.centreX, kPictureWidth),
                  scale, [&](double i) {
                      const double x = t.pictureX(i);
                      canvas.line(x, 0, x, 16000, colours.lod13Grid, 1);
                  });
    drawGridLines(visibleLines(Int(t.centreY - r), Int(r + t.centreY), MapTransform::kOriginY, yFactor,
                               t.centreY, kPictureHeight),
                  yFactor, [&](double j) {
                      const double y = t.pictureY(j);
                      canvas.line(0, y, 20000, y, colours.lod13Grid, 1);
                  });
    // LOD8 lines come every 32 cells, so the same test runs on cell index / 32 with a factor 32
    // times larger.
    drawGridLines(visibleLines(Int((t.centreX - r) / 32), Int((r + t.centreX) / 32), MapTransform::kOriginX,
                               32 * scale, t.centreX / 32, kPictureWidth),
                  32 * scale, [&](double i) {
                      const double x = t.pictureX(32 * i);
                      canvas.line(x, 0, x, 16000, colours.lod8Grid, 1);
                  });
    drawGridLines(visibleLines(Int((t.centreY - r) / 32), Int((r + t.centreY) / 32), MapTransform::kOriginY,
                               32 * yFactor, t.centreY / 32, kPictureHeight),
                  32 * yFactor, [&](double j) {
                      const double y = t.pictureY(32 * j);
                      canvas.line(0, y, 20000, y, colours.lod8Grid, 1);
                  });

    const int pen = pointPenWidth(options.small, scale);
    const int step = pointStep(options.reduced, scale);
    // Entries up to readInCount are read-in line points, drawn run by run; entries after it up to
    // lastIndex are fill points.
    const int lastLine = std::clamp(store.readInCount, 0, store.capacity());
    const int last = std::clamp(store.lastIndex, 0, store.capacity());

    int s = 0;
    while (s <= lastLine) {
        // A run is its points and the separators after them.
        int e = s + 1;
        // The run ends just before a point that follows a separator: for entries point, point,
        // separator, point, the first run is entries 0 to 2 and the next starts at 3.
        while (e <= lastLine && !(!store.isSeparator(e) && store.isSeparator(e - 1)))
            ++e;
        const int type = store.type[std::size_t(s)];
        // The whole run takes the colour of its first entry's type; a type outside 0 to 255 falls
        // back to a default PaletteEntry.
        const PaletteEntry p = (type >= 0 && type <= 255) ? store.palette[std::size_t(type)] : PaletteEntry{};
        const Rgb colour{p.red, p.green, p.blue};
        for (int i = s; i < e; i += step) {
            // Empty slots are skipped one by one, so the REDUCED step counts on from the first
            // entry with an x13.
            while (i < e && store.x13[std::size_t(i)] == 0)
                ++i;
            if (i >= e)
                break;
            // Separators keep no position of their own; they are not drawn.
            if (store.isSeparator(i))
                continue;
            const PicturePosition at = t.pictureOf(store, i);
            if (at.x >= 0 && at.x <= kPictureWidth && at.y >= 0 && at.y <= kPictureHeight)
                canvas.point(at.x, at.y, colour, pen);
        }
        s = e;
    }

    // Fill points are drawn for every entry after the read-in lines, separators and empty slots
    // included, with no picture bounds test; the surface clips them.
    for (int i = lastLine + 1; i <= last; ++i) {
        const PicturePosition at = t.pictureOf(store, i);
        canvas.point(at.x, at.y, kFillPointColour, 2);
    }
}

void markPoint(Canvas& canvas, const MapPointStore& store, const MapTransform& t, int i) {
    if (!store.holds(i) || store.x13[std::size_t(i)] == 0)
        return;
    const PicturePosition at = t.pictureOf(store, i);
    canvas.point(at.x, at.y, kMarkColour, 3);
}

void moveMark(Canvas& canvas, const MapPointStore& store, const MapTransform& t, int i,
              DisplayState& display) {
    if (display.lastMark)
        canvas.point(display.lastMark->x, display.lastMark->y, kUnmarkColour, 3);
    markPoint(canvas, store, t, i);
    // The position is kept whenever the store holds i, even for an empty slot that markPoint left
    // unmarked.
    if (store.holds(i))
        display.lastMark = t.pictureOf(store, i);
}

std::optional<int> nearestPoint(const MapPointStore& store, const MapTransform& t, PicturePosition mouse,
                                int last) {
    last = std::min(last, store.capacity());
    for (int i = 0; i <= last; ++i) {
        if (!isPoint(store, i))
            continue;
        const PicturePosition at = t.pictureOf(store, i);
        // The test is a strict open square of 100 units round the mouse, and the scan returns the
        // first hit in index order, not the closest one.
        if (std::abs(at.x - mouse.x) < kNearDistance && std::abs(at.y - mouse.y) < kNearDistance)
            return i;
    }
    return std::nullopt;
}

void centreOnPoint(const MapPointStore& store, int i, ViewSettings& view) {
    if (!store.holds(i))
        return;
    // Only the cell position px and py is used; the x13 and y13 fractions are not added.
    view.centreX = store.px[std::size_t(i)];
    view.centreY = store.py[std::size_t(i)] + 0.595;
}

} // namespace varnock
