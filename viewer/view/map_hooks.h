#pragma once

class QPainter;
class QSize;

namespace tarnbrook {

class CTarnbrookDoc;
struct DrawOptions;
struct ViewTransform;

// The parts of the map that other subsystems draw: the terrain tiles under the data and, while
// following the simulator, the aircraft marker and trail over it. The map calls them at their
// place in the paint order; without hooks those layers stay empty.
class MapHooks {
public:
    virtual ~MapHooks() = default;
    // Draws the loaded TMF elevation sections. Called only while terrain drawing is on and such a
    // section is loaded; the LWM cell backgrounds are then left out whether or not this draws.
    virtual void drawTerrain(QPainter&, CTarnbrookDoc&, const DrawOptions&, const QSize&) {}
    // Draws what goes over the grid (the aircraft marker and trail). previous is the pan and zoom
    // of the paint before, from which a marker placed then is carried over to the new transform.
    virtual void drawOverlay(QPainter&, CTarnbrookDoc&, const DrawOptions&, const QSize&, const ViewTransform&) {}
};

} // namespace tarnbrook
