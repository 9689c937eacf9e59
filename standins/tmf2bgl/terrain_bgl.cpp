/*
 * Builds a terrain-form BGL image from a TmfFile. Each present section is encoded with
 * encodeSection, and its layout widens one shared bounding box. The bytes are a 0xA8-byte BGL
 * header, a 100-byte terrain header, then the elevation and class sections back to back. The
 * terrain header's two offsets count from its own start, so the first section sits at 100 and the
 * second at 100 plus the first's size; a missing section gets offset 0 and takes no space.
 */
#include "standins/tmf2bgl/terrain_bgl.h"

#include "standins/tmf/le_bytes.h"
#include "standins/tmf/lod_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tmf {

namespace {

constexpr std::uint32_t kBglHeaderSize = 0xA8;
constexpr std::uint32_t kTerrainHeaderSize = 100;

// Starts inverted (north at -90, west at 180 and so on) so the first add replaces every edge; with
// no section added it stays that way.
struct Bounds {
    double north = -90, south = 90, east = -180, west = 180;

    void add(const Layout& l) {
        const LodGrid grid(l.lod);
        north = std::max(north, grid.northOf(l.firstRow));
        // South is the north edge of the row past the layout, and east the west edge of the column
        // past it; the int64 casts keep first + count from wrapping in 32 bits.
        south = std::min(south, grid.northOf(static_cast<std::int64_t>(l.firstRow) + l.cellsDown));
        west = std::min(west, grid.westOf(l.firstColumn));
        east = std::max(east, grid.westOf(static_cast<std::int64_t>(l.firstColumn) + l.cellsAcross));
    }
};

// Degrees times the header's scale, rounded; 180 degrees east does not fit the field and takes
// its largest value.
std::uint32_t scaled(double degrees, double scale) {
    // For example 11.25 degrees x 111130.5 = 1250218.125 rounds to 1250218, while 180 x 11930465
    // exceeds 2^31 - 1 and is clamped to it.
    const double v = std::nearbyint(degrees * scale);
    const double clamped = std::clamp(v, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    // A negative degree value keeps its two's-complement bits in the unsigned field, so a reader
    // taking it as int32 gets the sign back.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(clamped));
}

} // namespace

std::vector<std::uint8_t> terrainBgl(const TmfFile& file) {
    Bounds bounds;
    std::vector<std::uint8_t> elevation, landclass;
    if (file.elevation) {
        bounds.add(file.elevation->layout);
        elevation = encodeSection(*file.elevation);
    }
    if (file.landclass) {
        bounds.add(file.landclass->layout);
        landclass = encodeSection(*file.landclass);
    }

    ByteSink out;
    // BGL header: a 16-bit 1, then north, south, east and west at 0x02, 0x06, 0x0A and 0x0E, the
    // header size at 0x36 and 0x87654321 at 0x76, with zeros in between; each zeros call pads from
    // the current size, so these writes must stay in this order.
    out.u16(1);
    out.u32(scaled(bounds.north, 111130.5));
    out.u32(scaled(bounds.south, 111130.5));
    out.u32(scaled(bounds.east, 11930465.0));
    out.u32(scaled(bounds.west, 11930465.0));
    out.zeros(0x36 - out.size());
    out.u32(kBglHeaderSize);
    out.zeros(0x76 - out.size());
    out.u32(0x87654321);
    out.zeros(kBglHeaderSize - out.size());

    // Terrain header: its size, 0x0200, eight zero bytes, then the elevation offset at +0x10 and
    // the class offset at +0x14, both counted from 0xA8 and 0 when the section is absent.
    out.u32(kTerrainHeaderSize);
    out.u32(0x0200);
    out.zeros(8);
    out.u32(elevation.empty() ? 0 : kTerrainHeaderSize);
    out.u32(landclass.empty() ? 0 : static_cast<std::uint32_t>(kTerrainHeaderSize + elevation.size()));
    out.zeros(kBglHeaderSize + kTerrainHeaderSize - out.size());
    // The elevation section comes first, which the class offset of 100 + elevation.size() relies
    // on.
    out.raw(elevation);
    out.raw(landclass);
    return out.take();
}

} // namespace tmf
