#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace tarnbrook {

class CTarnbrookDoc;

// Sub-cell units per LOD8 cell side.
inline constexpr double kUnitsPerCell = 8192.0;

// The document's pan and zoom at one moment.
struct ViewTransform {
    std::int32_t panX = 0;
    std::int32_t panY = 0;
    double pixelsPerCell = 0.0;
    bool operator==(const ViewTransform&) const = default;
};
ViewTransform transformOf(const CTarnbrookDoc& doc);

// Pixels per sub-cell unit.
double scaleOf(const CTarnbrookDoc& doc);

// A double cut toward zero into an int32, saturating instead of overflowing: zoom and pan
// arithmetic at extreme zooms must not turn into undefined conversions. NaN gives 0. Every point
// of a paint goes through here, so it stays inline.
inline std::int32_t truncToInt32(double v) {
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (v >= lo && v <= hi)
        return static_cast<std::int32_t>(v);
    if (v > hi)
        return std::numeric_limits<std::int32_t>::max();
    if (v < lo)
        return std::numeric_limits<std::int32_t>::min();
    return 0; // NaN
}

// Whether an LWM, VTP or TMF elevation section is loaded: the keys and the position read-outs
// act only then.
bool hasMapData(const CTarnbrookDoc& doc);

// Screen position of a plane position in sub-cell units measured from the minimum cell's corner
// without the pan (as trail points are stored): (u + pan) x s, cut toward zero.
struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};
PixelPoint unitsToPixel(const CTarnbrookDoc& doc, double ux, double uy);

// Screen position of the point at offset (sx, sy) sub-cell units inside LOD8 cell (column, row).
PixelPoint cellPointToPixel(const CTarnbrookDoc& doc, int column, int row, double sx, double sy);

// Screen position of a latitude and longitude.
PixelPoint earthToPixel(const CTarnbrookDoc& doc, double latitude, double longitude);

// Moves the clicked point (x, y) to the centre of a width x height client area.
void centreOn(CTarnbrookDoc& doc, int x, int y, int width, int height);

// Fits everything loaded into the client area and centres it. An empty client area leaves the
// view alone: a zero zoom would divide by zero at the next step.
void fitAll(CTarnbrookDoc& doc, int width, int height);

// Sets the zoom to pixelsPerCell keeping the client centre on the same ground.
void zoomAbout(CTarnbrookDoc& doc, double pixelsPerCell, int width, int height);

// The zoom after a wheel turn of delta (120 per notch); never below 1.0.
double wheelZoom(double pixelsPerCell, int delta);

// The zoom after a resize from previous (if any) to the new client size. A new size with no area
// (a minimised window) leaves the zoom alone.
struct ViewSize {
    int width = 0;
    int height = 0;
};
double resizedZoom(double pixelsPerCell, std::optional<ViewSize> previous, ViewSize next);

// The keyboard pan step in sub-cell units: 60 pixels.
std::int32_t panStep(double pixelsPerCell);

enum class ViewKey {
    Up, Down, Left, Right,
    Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9,
    PadPlus, PadMinus,
    End, Home, Insert,
};

// What a key asks of the view after the document was changed.
enum class KeyAction {
    None,     // not a map key, or no map data loaded
    Redraw,   // pan or zoom changed
    FlyTo,    // End: the simulator link's fly-to at the client centre
    Follow,   // Home: centre on the aircraft
    Heading,  // Insert: the autopilot heading
};

// Applies a released key to the document's pan and zoom for a width x height client area.
KeyAction applyKey(CTarnbrookDoc& doc, ViewKey key, int width, int height);

} // namespace tarnbrook
