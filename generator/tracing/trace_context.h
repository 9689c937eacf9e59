#pragma once

#include "generator/linetypes/line_type.h"
#include "generator/linetypes/line_type_table.h"
#include "generator/model/bitmap_frame.h"
#include "generator/tracing/junction_list.h"
#include "generator/model/map_point_store.h"
#include "generator/model/pixel_grid.h"
#include "generator/tracing/water_sides.h"
#include "generator/model/reporter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace varnock {

class ElevationBitmap;

// The eight directions, clockwise from north.
inline constexpr std::array<int, 8> kDirectionDx{0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr std::array<int, 8> kDirectionDy{-1, -1, 0, 1, 1, 1, 0, -1};

struct Pixel {
    int x = 0;
    int y = 0;
    bool operator==(const Pixel&) const = default;
    Pixel step(int direction) const { return {x + kDirectionDx[direction % 8], y + kDirectionDy[direction % 8]}; }
};

// Test failures name pixels as (x, y).
inline void PrintTo(const Pixel& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

// Special colour indexes and pixel marks of tracing.
inline constexpr std::int16_t kErasedMark = 250;
inline constexpr std::int16_t kNoVtpColour = 251;
inline constexpr std::int16_t kStopPointColour = 252;
inline constexpr std::int16_t kNodeColour = 253;
inline constexpr std::int16_t kIslandColour = 254;
inline constexpr std::int16_t kIslandMark = 32000;
inline constexpr int kTracedBase = 11000; // a traced lake pixel holds 11000 + its elevation

// The read-in choices the tracers use.
struct TraceSettings {
    int lwmReduction = 0; // N_L: keep every N_L-th polygon point; 0 keeps all
    int vtpReduction = 0; // N_V, likewise for lines
    int lwmSearchRadius = 0;
    int vtpSearchRadius = 0;
    bool islands = false; // ISLANDS
    bool bmpElev = false; // BMP ELEV: lakes take their elevation from the elevation bitmap
    bool lwmOnly = false; // LWM ONLY: VTP lines are erased instead of traced
};

// What carries over from one trace to the next within one read-in.
struct TraceState {
    int next = 1; // next free index of the store
    int polygonCount = 0;
    int reductionCounter = 0;
    int lastHeight = 0;      // H of the colour computed last; islands painted in 254 use it
    int lakeElevation = 0;   // E of the last lake looked up in the elevation bitmap
    int islandElevation = 0; // Ei of the last island
    bool nodeSkip = false;   // set when a line's start snapped to a neighbour; see the line tracer
    Pixel restart;           // the last start pixel; the scan resumes on its row
};

// Thrown when a trace would store beyond the last index of the store; read-in turns it into the
// memory message. It never leaves read-in.
class StoreFullError : public std::runtime_error {
public:
    StoreFullError() : std::runtime_error("map point store full") {}
};

// Everything a trace reads and writes.
struct TraceContext {
    PixelGrid& grid;
    MapPointStore& store;
    LineTypeTable& table;
    LineType& current; // the line type parsed last
    const BitmapFrame& frame;
    const TraceSettings& settings;
    const ElevationBitmap* elevation; // null when BMP ELEV found no elevation bitmap
    JunctionList& junctions;
    Reporter& reporter;
    TraceState& state;
    // Water and land between the outlines, when read-in worked them out; the island test asks it
    // before counting crossings.
    const WaterSides* waterSides = nullptr;

    std::int16_t at(Pixel p) const { return grid.at(p.x, p.y); }
    bool inside(Pixel p) const { return grid.inside(p.x, p.y); }
    void set(Pixel p, int value);

    // Writes a point (or separator) at the next free index without advancing. Points are stored
    // without their cells: read-in computes every cell once the points have been smoothed.
    void storePoint(double lon, double lat, int type);
    void storePixel(Pixel p, int type);
    void storeSeparator(double lonValue, int colour);
    // Makes the entry at the next free index part of the store.
    void advance() { ++state.next; }

    // H of a colour: field 5 of its record; islands painted in 254 take the last one computed.
    int heightOf(int colour);
    // The target of a colour; sets the bridge-no-reduction flag.
    LineTarget targetOf(int colour);
    // Whether a value's palette entry is grey (red = green = blue).
    bool isGrey(int value) const;
    // One more point passed the keep test: with reduction n > 0 only every n-th advances.
    void keepReduced(int reduction);

    // "    Polygon " lines on the picture.
    void printProgress(Pixel start);
};

// Squares of radius 1 to `radius` around `centre`, each searched rows top to bottom and columns
// left to right over the pixels inside the bitmap, `centre` included. Returns the first pixel whose
// value `accept` takes.
std::optional<Pixel> searchSquares(const PixelGrid& grid, Pixel centre, int radius,
                                   const std::function<bool(Pixel, int)>& accept);

// A mark value held to the 16-bit range and above the colour indexes, so that a marked pixel is
// never taken for a colour again whatever height a record gives.
std::int16_t tracedMark(int elevation);

} // namespace varnock
