#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnbrook {

inline constexpr std::uint16_t kLwmVersion100 = 0x0100;
inline constexpr std::uint16_t kLwmVersion201 = 0x0201;
inline constexpr std::uint16_t kLwmVersion300 = 0x0300;

bool isLwmVersion(std::uint32_t version);

// Every point of every paint is placed through this table: the 256 values b x 256 / 255 in double
// precision, which saves a division per coordinate.
inline constexpr auto kLwmCoordinates = [] {
    std::array<double, 256> values{};
    for (int v = 0; v < 256; ++v)
        values[static_cast<std::size_t>(v)] = v * 256.0 / 255.0;
    return values;
}();

// Position of a coordinate byte within its LOD13 cell in sub-cell units: 0 and 255 are the cell's
// two edges. The adjusted rule is the drawing's "Adjust MS Files" variant.
inline double lwmCoordinate(std::uint8_t b) { return kLwmCoordinates[b]; }
// The adjusted values, (b - 1) x 256 / 254, from a table as well: the division was the largest
// part of placing a point.
inline constexpr auto kAdjustedCoordinates = [] {
    std::array<double, 256> values{};
    for (int v = 0; v < 256; ++v)
        values[static_cast<std::size_t>(v)] = (v - 1) * 256.0 / 254.0;
    return values;
}();
inline double adjustedCoordinate(std::uint8_t b) { return kAdjustedCoordinates[b]; }

// A square of 2^level x 2^level LOD13 cells filled with one class.
struct LwmFill {
    std::uint16_t word = 0;
    int cellClass = 0;
    int level = 0;  // 0 to 5; 5 fills the whole LOD8 cell
    int column = 0; // north-west LOD13 cell of the square, multiples of 2^level
    int row = 0;
    bool hasHeight = false; // water and flatten fills outside version 0x0100
    std::int16_t height = 0;
    std::uint8_t value = 0;
};

struct LwmGroup {
    std::uint16_t word = 0;
    int polygonCount = 0;
    bool extended = false; // the count is 7 + extension
    std::uint8_t extension = 0;
    int groupClass = 0;
    bool flag = false; // bit 5, only written back
    int column = 0;    // LOD13 cell within the LOD8 cell
    int row = 0;
};

struct LwmPoint {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t flag = 0; // version 0x0300: non-zero marks an edge
    double sx = 0.0;       // sub-cell units from the LOD8 cell's north-west corner
    double sy = 0.0;
};

struct LwmPolygon {
    std::uint8_t header = 0; // the raw p byte
    int pointCount = 0;
    bool extended = false; // the count is 63 + extension
    std::uint8_t extension = 0;
    bool flag = false; // bit 6, only written back
    int polygonClass = 0; // 0 water, 1 land
    std::int16_t heightA = 0; // versions 0x0201 (one height, kept in A) and 0x0300
    std::uint8_t valueA = 0;
    std::int16_t heightB = 0; // version 0x0300
    std::uint8_t valueB = 0;
    int groupColumn = 0;
    int groupRow = 0;
    std::span<const std::uint8_t> pointBytes;
    int pointStride = 2;

    LwmPoint point(int index) const {
        const std::uint8_t* p = pointBytes.data() + static_cast<std::size_t>(index) * pointStride;
        LwmPoint point;
        point.x = p[0];
        point.y = p[1];
        point.flag = pointStride == 3 ? p[2] : 0;
        point.sx = groupColumn * 256 + lwmCoordinate(point.x);
        point.sy = groupRow * 256 + lwmCoordinate(point.y);
        return point;
    }
};

// Receives the records of one LWM cell block in block order. A group comes before its polygons.
class LwmVisitor {
public:
    virtual ~LwmVisitor() = default;
    virtual void fill(const LwmFill&) {}
    virtual void group(const LwmGroup&) {}
    virtual void polygon(const LwmGroup&, const LwmPolygon&) {}
};

// Walks one cell block of a section of the given version. A record that runs past the block's
// end is damage: the walk stops there, delivers nothing of that record and returns false. A
// polygon is delivered only whole, with all its points.
bool walkLwmCell(std::uint16_t version, std::span<const std::uint8_t> block, LwmVisitor& visitor);

} // namespace tarnbrook
