/*
 * Feeds hand-built VTP blocks to VtpWalker and checks what a recording visitor receives: area,
 * layer and texture fields, the four polygon kinds with counts and extensions, the positions of
 * method-1, method-2 and child points, and where a damaged block stops. The area helper wraps
 * polygon bytes in one area with one layer and one texture, so most cases spell out only the
 * polygons.
 */
#include "viewer/reader/vtp_walker.h"

#include "viewer/reader/bgl_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnbrook {
namespace {

using fixture::Bytes;

// Points are copied out of each polygon's span at once because the walker reuses the buffer it
// points into.
struct Recorder : VtpVisitor {
    std::vector<VtpArea> areas;
    std::vector<VtpLayer> layers;
    std::vector<VtpTexture> textures;
    std::vector<VtpPolygon> polygons;
    std::vector<std::vector<VtpPoint>> points;
    void area(const VtpArea& a) override { areas.push_back(a); }
    void layer(const VtpLayer& l) override { layers.push_back(l); }
    void texture(const VtpTexture& t) override { textures.push_back(t); }
    void polygon(const VtpPolygon& p) override {
        polygons.push_back(p);
        points.emplace_back(p.points.begin(), p.points.end());
    }
};

// One data area with one layer and one texture around the given polygon bytes.
Bytes area(std::uint16_t word, int polygons, const Bytes& body) {
    // Layer byte 0x84 gives type 4 with its flag, 0x01 one texture, 0x83 texture id 3 with its
    // flag, then the polygon count, which must stay below 128 or bit 7 would make the walker read
    // an extension byte.
    Bytes b;
    b.u16(word).u8(0x84).u8(0x01).u8(0x83).u8(static_cast<std::uint32_t>(polygons));
    b.raw(body.v);
    return b;
}

TEST(VtpWalker, HeaderFieldsOfAreasLayersAndTextures) {
    // Two areas: method 1 at LOD13 (5, 9) and method 2, each with one empty fan.
    Bytes block = area(1 | (5 << 6) | (9 << 11), 1, Bytes().u8(0x80));
    // Word 1 | 1 << 5 is one layer with the method-2 flag at column and row 0; polygon byte 0x00
    // is a method-2 fan of no items.
    block.raw(area(1 | (1 << 5), 1, Bytes().u8(0x00)).v);
    Recorder r;
    ASSERT_TRUE(VtpWalker().walk(block.v, r));
    ASSERT_EQ(r.areas.size(), 2u);
    EXPECT_EQ(r.areas[0].layerCount, 1);
    EXPECT_FALSE(r.areas[0].method2);
    EXPECT_EQ(r.areas[0].column, 5);
    EXPECT_EQ(r.areas[0].row, 9);
    EXPECT_TRUE(r.areas[1].method2);
    ASSERT_EQ(r.layers.size(), 2u);
    EXPECT_EQ(r.layers[0].type, 4);
    EXPECT_TRUE(r.layers[0].flag);
    EXPECT_EQ(r.layers[0].textureCount, 1);
    EXPECT_FALSE(r.layers[0].textureFlag);
    ASSERT_EQ(r.textures.size(), 2u);
    EXPECT_EQ(r.textures[0].id, 3);
    EXPECT_TRUE(r.textures[0].flag);
    EXPECT_EQ(r.textures[0].polygonCount, 1);
}

TEST(VtpWalker, ExtendedPolygonCount) {
    // C = 0x85 and E = 2: 5 + 2 * 128 polygons, here empty method-2 fans of one byte each.
    Bytes block;
    // Word 1 is one method-1 area at column 0, row 0; then layer byte 4, one texture, texture byte
    // 0, count 0x85 and extension 2.
    block.u16(1).u8(4).u8(1).u8(0).u8(0x85).u8(2);
    // Each zero byte is a method-2 fan of no items, so 261 bytes make exactly 261 polygons.
    for (int i = 0; i < 261; ++i)
        block.u8(0);
    Recorder r;
    ASSERT_TRUE(VtpWalker().walk(block.v, r));
    ASSERT_EQ(r.textures.size(), 1u);
    EXPECT_TRUE(r.textures[0].extended);
    EXPECT_EQ(r.textures[0].extension, 2);
    EXPECT_EQ(r.textures[0].polygonCount, 261);
    EXPECT_EQ(r.polygons.size(), 261u);
}

TEST(VtpWalker, PolygonKindsAndCounts) {
    struct Case {
        const char* what;
        Bytes polygon;
        VtpPolygonKind kind;
        int itemCount;
        std::size_t points;
    };
    // 0x1F is a method-2 fan at its escape count of 31; extension 1 lifts it to 32 items of two
    // 16-bit coordinates.
    Bytes fan32 = Bytes().u8(0x1F).u16(1);
    for (int i = 0; i < 32; ++i)
        fan32.u16(4080).u16(4080);
    // 0x40 | 63 is a method-1 strip at its escape count; extension 3 makes 66 four-byte points.
    Bytes strip66 = Bytes().u8(0x40 | 63).u8(3);
    for (int i = 0; i < 66; ++i)
        strip66.u32(0);
    // In the line case each zero word is a wide point with no width and no children, so three
    // items give three points.
    const std::vector<Case> cases = {
        {"method-1 strip", Bytes().u8(0x43).u32(0).u32(0).u32(0), VtpPolygonKind::Method1Strip, 3, 3},
        {"method-1 fan", Bytes().u8(0x83).u32(0).u32(0).u32(0), VtpPolygonKind::Method1Fan, 3, 3},
        {"method-2 fan", Bytes().u8(0x03).u32(0).u32(0).u32(0), VtpPolygonKind::Method2Fan, 3, 3},
        {"method-2 line", Bytes().u8(0x23).u32(0).u32(0).u32(0), VtpPolygonKind::Method2Line, 3, 3},
        {"method-2 extended", fan32, VtpPolygonKind::Method2Fan, 32, 32},
        {"method-1 extended", strip66, VtpPolygonKind::Method1Strip, 66, 66},
    };
    for (const auto& c : cases) {
        Recorder r;
        ASSERT_TRUE(VtpWalker().walk(area(1, 1, c.polygon).v, r)) << c.what;
        ASSERT_EQ(r.polygons.size(), 1u) << c.what;
        EXPECT_EQ(r.polygons[0].kind, c.kind) << c.what;
        EXPECT_EQ(r.polygons[0].itemCount, c.itemCount) << c.what;
        EXPECT_EQ(r.points[0].size(), c.points) << c.what;
    }
}

TEST(VtpWalker, PointFieldsAndPositions) {
    // Method-1 area at LOD13 (2, 3): x = 255, y = 0, u = 7, v = 9.
    Recorder m1;
    ASSERT_TRUE(VtpWalker().walk(area(1 | (2 << 6) | (3 << 11), 1, Bytes().u8(0x81).u8(255).u8(0).u8(7).u8(9)).v, m1));
    const VtpPoint& p = m1.points[0][0];
    EXPECT_EQ(p.x, 255);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.u, 7);
    EXPECT_EQ(p.v, 9);
    // 2 x 256 + 256 and 3 x 256 + 0: lwmCoordinate maps byte 255 to 256 and byte 0 to 0.
    EXPECT_DOUBLE_EQ(p.sx, 768.0);
    EXPECT_DOUBLE_EQ(p.sy, 768.0);

    // Method-2 fan: the west/north edge, the east/south edge and half a cell outside.
    Recorder m2;
    // The points are (4080, 12240), (0, 4081) and (12240, 0); 0 gives -4080 x 256 / 255 = -4096,
    // and 4081 gives 256 / 255, cut to 1.
    ASSERT_TRUE(VtpWalker().walk(area(1, 1, Bytes().u8(0x03).u16(4080).u16(12240).u16(0).u16(4081).u16(12240).u16(0)).v, m2));
    const auto& fan = m2.points[0];
    EXPECT_EQ(fan[0].sx, 0);
    EXPECT_EQ(fan[0].sy, 8192);
    EXPECT_EQ(fan[1].sx, -4096);
    EXPECT_EQ(fan[1].sy, 1);
    EXPECT_EQ(fan[2].sx, 8192);
    EXPECT_EQ(fan[2].sy, -4096);
}

TEST(VtpWalker, WidePointWithChildren) {
    // A line of 3 items: a wide point at (4080 + 255, 4080) with width 0x28 and two children,
    // the first FE 0F 00 (dx = -1, no width), the second dx = +3, dy = -2 with width 0x10.
    const std::uint32_t d = (4080 + 255) | (1u << 14) | (4080u << 15) | (2u << 29);
    // Width flag in bit 0, dx 3 in bits 1 to 11, and 0x7FE in bits 13 to 23, which reads back as
    // -2.
    const std::uint32_t second = 1 | ((3u & 0x7FF) << 1) | ((0x7FEu) << 13);
    Recorder r;
    ASSERT_TRUE(VtpWalker().walk(area(1, 1, Bytes().u8(0x23).u32(d).u8(0x28).u8(0xFE).u8(0x0F).u8(0x00).u24(second).u8(0x10)).v, r));
    const auto& items = r.points[0];
    // Byte 0x23 announces 3 items, which the wide point and its two children fill exactly.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, VtpPointKind::Wide);
    EXPECT_TRUE(items[0].hasWidth);
    EXPECT_EQ(items[0].width, 0x28);
    EXPECT_EQ(items[0].children, 2);
    EXPECT_EQ(items[0].sx, 256);
    EXPECT_EQ(items[0].sy, 0);
    EXPECT_EQ(items[1].kind, VtpPointKind::Child);
    EXPECT_EQ(items[1].x, -1);
    EXPECT_EQ(items[1].y, 0);
    EXPECT_FALSE(items[1].hasWidth);
    EXPECT_EQ(items[1].sx, 255);
    EXPECT_TRUE(items[2].hasWidth);
    EXPECT_EQ(items[2].width, 0x10);
    EXPECT_EQ(items[2].x, 3);
    EXPECT_EQ(items[2].y, -2);
    EXPECT_EQ(items[2].sx, 258);
    EXPECT_EQ(items[2].sy, -2);
}

TEST(VtpWalker, ChildrenAreReadWholeBeyondTheItemCount) {
    // The line announces 1 item, but its wide point has 2 children: all three are read, and the
    // next polygon follows them.
    const std::uint32_t d = 4080 | (4080u << 15) | (2u << 29);
    Recorder r;
    // 0x21 is a line of one item; after its wide point and two zero children, 0x00 is the second
    // polygon, an empty method-2 fan.
    ASSERT_TRUE(VtpWalker().walk(area(1, 2, Bytes().u8(0x21).u32(d).u24(0).u24(0).u8(0x00)).v, r));
    ASSERT_EQ(r.polygons.size(), 2u);
    EXPECT_EQ(r.points[0].size(), 3u);
    EXPECT_EQ(r.polygons[1].kind, VtpPolygonKind::Method2Fan);
}

TEST(VtpWalker, StopsAtTheEndOfADamagedBlock) {
    struct Case {
        const char* what;
        Bytes block;
        std::size_t polygons;
    };
    // Word 31 asks for 31 layers but the first lacks its texture byte; in the third case the
    // one-point fan is delivered and the two-point one is cut; the width and child cases lack the
    // width byte or a whole child; the last has one of two extension bytes.
    const std::vector<Case> cases = {
        {"area word cut", Bytes().u8(1), 0},
        {"layer count beyond the block", Bytes().u16(31).u8(4), 0},
        {"second polygon's points cut", area(1, 2, Bytes().u8(0x81).u32(0).u8(0x82).u32(0)), 1},
        {"width byte missing", area(1, 1, Bytes().u8(0x21).u32(1u << 14)), 0},
        {"child missing", area(1, 1, Bytes().u8(0x21).u32(1u << 29).u16(0)), 0},
        {"extension of method 2 cut", area(1, 1, Bytes().u8(0x1F).u8(1)), 0},
    };
    for (const auto& c : cases) {
        Recorder r;
        EXPECT_FALSE(VtpWalker().walk(c.block.v, r)) << c.what;
        EXPECT_EQ(r.polygons.size(), c.polygons) << c.what;
    }
}

} // namespace
} // namespace tarnbrook
