#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarnbrook {

struct VtpArea {
    std::uint16_t word = 0;
    int layerCount = 0;
    bool method2 = false; // bit 5; the drawing clips a method-2 area to its LOD8 cell
    int column = 0;       // LOD13 cell used by method-1 points
    int row = 0;
};

// A layer byte L and the texture-count byte T that follows it.
struct VtpLayer {
    std::uint8_t raw = 0;
    int type = 0;
    bool flag = false;
    std::uint8_t textureRaw = 0;
    int textureCount = 0;
    bool textureFlag = false;
};

// A texture byte X and its polygon count C (with E when bit 7 of C is set).
struct VtpTexture {
    std::uint8_t raw = 0;
    int id = 0;
    bool flag = false;
    std::uint8_t countRaw = 0;
    bool extended = false;
    std::uint8_t extension = 0;
    int polygonCount = 0; // (C & 127) + E * 128
};

enum class VtpPolygonKind { Method1Strip, Method1Fan, Method2Fan, Method2Line };

enum class VtpPointKind { Method1, Method2, Wide, Child };

// One point or item of a polygon with its raw fields and its position in sub-cell units from the
// LOD8 cell's north-west corner.
struct VtpPoint {
    VtpPointKind kind = VtpPointKind::Method1;
    // Method1: the bytes x, y, u, v (x lowest); Method2: x | y << 16; Wide: d; Child: the 24-bit c.
    std::uint32_t raw = 0;
    int x = 0; // Method1: byte; Method2: uint16; Wide: 14-bit value; Child: dx
    int y = 0; // likewise; Child: dy
    std::uint8_t u = 0; // Method1 texture coordinates
    std::uint8_t v = 0;
    bool hasWidth = false; // Wide: bit 14 of d; Child: bit 0 of c
    std::uint8_t width = 0;
    int children = 0; // Wide: child points that follow
    double sx = 0.0;
    double sy = 0.0;
};

struct VtpPolygon {
    std::uint8_t raw = 0; // P
    VtpPolygonKind kind = VtpPolygonKind::Method1Fan;
    int itemCount = 0; // the count P announces (63 + e or 31 + e when extended)
    bool extended = false;
    int extension = 0; // uint8 for method 1, uint16 for method 2
    // Method-2 lines: wide points and their children in file order. A wide point's children are
    // read whole, so a line can hold more items than itemCount.
    std::span<const VtpPoint> points;
};

// Receives the contents of one VTP cell block in block order.
class VtpVisitor {
public:
    virtual ~VtpVisitor() = default;
    virtual void area(const VtpArea&) {}
    virtual void layer(const VtpLayer&) {}
    virtual void texture(const VtpTexture&) {}
    virtual void polygon(const VtpPolygon&) {}
};

// Walks VTP cell blocks. The walker keeps its point buffer between blocks so walking a section
// allocates almost nothing. A record that runs past the block's end stops the walk; a polygon is
// delivered only whole. Returns true when the block was walked to exactly its end.
class VtpWalker {
public:
    bool walk(std::span<const std::uint8_t> block, VtpVisitor& visitor);

private:
    std::vector<VtpPoint> points_;
};

// A method-2 coordinate in sub-cell units from the LOD8 cell's corner: 4080 is its west or north
// edge, 12240 its east or south edge.
inline int method2Coordinate(int v) { return ((v - 4080) * 256) / 255; }

} // namespace tarnbrook
