#pragma once

#include <cstdint>
#include <functional>

namespace tarnbrook {

class AircraftMarker;
class CTarnbrookDoc;
struct AircraftFix;

// What one follow step remembers of the one before: the aircraft's sub-cell position and
// whole-degree heading, so an aircraft standing still costs no repaint.
struct FollowMemory {
    bool any = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    int heading = 0;
};

struct FollowInputs {
    bool following = false; // Follow is on: only then does the trail grow
    bool autoload = true;   // "Autoload on Follow"
    bool trails = false;    // "Trails when following"
    int width = 0;          // the view's client size
    int height = 0;
};

enum class FollowRepaint {
    None,       // the aircraft has not moved or turned
    MarkerOnly, // it is still well inside the view: move the marker over the map as drawn
    Full,       // the view was centred on it, or an area was loaded
};

// Loads the simulator's scenery around a latitude and longitude; true when anything was loaded.
using AreaLoader = std::function<bool(double latitude, double longitude)>;

// The follow step once the simulator has told where the aircraft is: loads the area around it
// when it has left the loaded cells (with autoload on), places the marker, grows the trail, and
// centres the view on the aircraft when it has come within a tenth of the view's edge.
FollowRepaint followAircraft(CTarnbrookDoc& doc, AircraftMarker& marker, FollowMemory& memory,
                             const AircraftFix& fix, const FollowInputs& inputs, const AreaLoader& loadArea);

} // namespace tarnbrook
