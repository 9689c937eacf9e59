#pragma once

#include "generator/display/canvas.h"
#include "generator/display/display_colours.h"
#include "generator/display/display_state.h"

#include <optional>

namespace varnock {

class MapPointStore;
struct ViewSettings;

// Map position to picture position. The view centre is drawn at the fixed map origin; y is
// compressed by 0.8 so that LOD13 cells look about as high as they are on the ground.
struct MapTransform {
    static constexpr double kOriginX = 7446;
    static constexpr double kOriginY = 3656;
    static constexpr double kYFactor = 0.8;

    double scale = 100; // picture units per LOD13 cell: zoom x 100
    double centreX = 0; // global LOD13 cell units
    double centreY = 0;

    static MapTransform of(const ViewSettings& view);

    double pictureX(double mapX) const { return kOriginX + scale * (mapX - centreX); }
    double pictureY(double mapY) const { return kOriginY + kYFactor * scale * (mapY - centreY); }
    // Where entry i of the store is drawn: px + x13 / 255, py + y13 / 255 on the map.
    PicturePosition pictureOf(const MapPointStore& store, int i) const;
};

struct MapDrawOptions {
    bool small = false;   // Main panel "SMALL"
    bool reduced = false; // Main panel "REDUCED"
};

// Pen width of the line points: 1 with SMALL, else 2; 2 above scale 3000, 3 above 25000.
int pointPenWidth(bool small, double scale);
// Every how many points of a run are drawn: 1, or with REDUCED max(1, Int(2000 / scale)).
int pointStep(bool reduced, double scale);

// The full redraw of the map view: background, LOD13 and LOD8 grids, the line points run by run
// in their palette colours, the fill points in blue.
void redrawMap(Canvas& canvas, const MapPointStore& store, const MapTransform& transform,
               const MapDrawOptions& options, const DisplayColours& colours);

// Marks entry i in green; entries whose x13 is 0 are empty slots and are not marked.
void markPoint(Canvas& canvas, const MapPointStore& store, const MapTransform& transform, int i);
// Paints the previous mark black, marks entry i and remembers where.
void moveMark(Canvas& canvas, const MapPointStore& store, const MapTransform& transform, int i,
              DisplayState& display);

// The first entry, in index order up to `last`, that is a point (not a separator, x13 not 0) and
// lies less than 50 units from the mouse in both x and y.
std::optional<int> nearestPoint(const MapPointStore& store, const MapTransform& transform,
                                PicturePosition mouse, int last);

// CENTRE: the view centre moves onto entry i (px, py + 0.595).
void centreOnPoint(const MapPointStore& store, int i, ViewSettings& view);

} // namespace varnock
