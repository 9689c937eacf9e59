#pragma once

#include "viewer/view/map_hooks.h"
#include "viewer/view/view_geometry.h"

#include <QPoint>

#include <optional>

class QPainter;

namespace tarnbrook {

// The aircraft on the map while the viewer follows the simulator: where it is (as an LOD8 column
// and row, so it stays on the same ground when the loaded area grows or the view moves) and its
// heading. Drawn over the grid with its trail, as a 32 x 32 marker: an arrow along the heading
// and a cross on the position.
class AircraftMarker : public MapHooks {
public:
    void setFollowing(bool on) { following_ = on; }
    bool following() const { return following_; }

    // Where the simulator says the aircraft is: a fractional LOD8 column and row, and the heading
    // in degrees (0 north, clockwise, 0 to below 360).
    void place(double column, double row, double heading);
    bool placed() const { return placed_; }
    double heading() const { return heading_; }

    // The aircraft in sub-cell units from the minimum cell's corner, cut toward zero, as the
    // trail stores it.
    PixelPoint planeUnits(const CTarnbrookDoc& doc) const;
    // The marker's centre on the view with the document's pan and zoom; none before the first
    // position.
    std::optional<PixelPoint> position(const CTarnbrookDoc& doc) const;

    // While following: the trail (when trails are on and a trail buffer exists) from the marker
    // back through the stored points, newest first, then the marker.
    void drawOverlay(QPainter& painter, CTarnbrookDoc& doc, const DrawOptions& options, const QSize& surface,
                     const ViewTransform& previous) override;

private:
    void drawTrail(QPainter& painter, const CTarnbrookDoc& doc, PixelPoint from) const;

    bool following_ = false;
    bool placed_ = false;
    double column_ = 0.0;
    double row_ = 0.0;
    double heading_ = 0.0;
};

// The 32 x 32 marker centred on a point: the heading arrow with two 8-pixel barbs, then the
// cross.
void drawMarker(QPainter& painter, QPoint centre, double heading);

} // namespace tarnbrook
