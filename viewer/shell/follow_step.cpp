/*
 * One step of following the simulator's aircraft. Its latitude and longitude become a fractional
 * column and row on a 768 x 512 world grid. These decide whether an area is loaded, where the
 * marker goes, whether anything changed since the last step and whether the view is recentred. The
 * memory is rewritten on each step that changed.
 */
#include "viewer/shell/follow_step.h"

#include "viewer/reader/tarnbrook_doc.h"
#include "viewer/simlink/sim_values.h"
#include "viewer/simlink/simulator_link.h"
#include "viewer/view/aircraft_marker.h"
#include "viewer/view/view_geometry.h"

namespace tarnbrook {

namespace {

bool insideLoadedArea(const CTarnbrookDoc& doc, double column, double row) {
    // Column and row are cut to whole cells before they are compared with the inclusive bounds.
    const std::int32_t c = truncToInt32(column);
    const std::int32_t r = truncToInt32(row);
    return c >= doc.m_minCellX && c <= doc.m_maxCellX && r >= doc.m_minCellY && r <= doc.m_maxCellY;
}

void growTrail(CTarnbrookDoc& doc, PixelPoint at) {
    // The trail is a ring created on first use, and m_trailCount is the next slot, reset when out
    // of range. With 3 slots, a fourth point lands in slot 0 and leaves the count at 1.
    if (doc.m_trail.empty())
        doc.StartTrail();
    const auto size = static_cast<std::int32_t>(doc.m_trail.size());
    if (size == 0)
        return;
    if (doc.m_trailCount < 0 || doc.m_trailCount >= size)
        doc.m_trailCount = 0;
    doc.m_trail[static_cast<std::size_t>(doc.m_trailCount)] = {at.x, at.y};
    doc.m_trailCount = (doc.m_trailCount + 1) % size;
}

bool wellInside(int value, int extent) {
    // This is an inclusive band from 10 % to 90 %, so 40 to 360 for a 400-pixel width.
    return value >= extent * 0.1 && value <= extent * 0.9;
}

} // namespace

FollowRepaint followAircraft(CTarnbrookDoc& doc, AircraftMarker& marker, FollowMemory& memory,
                             const AircraftFix& fix, const FollowInputs& inputs, const AreaLoader& loadArea) {
    // 51.5 N 0.25 W gives column 179.75 x 768 / 360 = 383.47 and row 38.5 x 512 / 180 = 109.51.
    const double column = (fix.longitude + 180.0) * 768.0 / 360.0;
    const double row = (90.0 - fix.latitude) * 512.0 / 180.0;
    // The loader is called only with autoload on, the aircraft outside the loaded cells and a
    // loader given.
    const bool loaded = inputs.autoload && !insideLoadedArea(doc, column, row) && loadArea &&
                        loadArea(fix.latitude, fix.longitude);

    const double heading = normalisedBearing(fix.heading);
    marker.place(column, row, heading);
    const PixelPoint at = marker.planeUnits(doc);
    // The heading is cut to whole degrees, so 10.2 and 10.9 count as unchanged.
    const int wholeHeading = static_cast<int>(heading);
    if (memory.any && memory.x == at.x && memory.y == at.y && memory.heading == wholeHeading)
        return FollowRepaint::None;
    memory = {true, at.x, at.y, wholeHeading};
    if (inputs.following && inputs.trails)
        growTrail(doc, at);

    const PixelPoint screen = *marker.position(doc);
    if (wellInside(screen.x, inputs.width) && wellInside(screen.y, inputs.height))
        return loaded ? FollowRepaint::Full : FollowRepaint::MarkerOnly;
    const double s = scaleOf(doc);
    if (s > 0.0) {
        // Half the view in whole pixels, divided by the scale, less the aircraft's offset from the
        // area's first cell. For example, 200 x 32 - 0.4667 x 8192 = 2577.
        doc.m_panX = truncToInt32((inputs.width / 2) / s - (column - doc.m_minCellX) * kUnitsPerCell);
        doc.m_panY = truncToInt32((inputs.height / 2) / s - (row - doc.m_minCellY) * kUnitsPerCell);
    }
    return FollowRepaint::Full;
}

} // namespace tarnbrook
