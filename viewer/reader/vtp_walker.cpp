/*
 * Decodes VTP cell blocks into visitor calls. walk reads areas back to back; an area word sets how
 * many layers follow, each layer how many textures, each texture how many polygons, and each
 * polygon byte picks a point encoding and count. Area, layer and texture reach the visitor as soon
 * as their bytes are read, a polygon only once its points are complete. Points live in the
 * walker's buffer, which each polygon clears and refills, so a visitor's span is valid only until
 * the next polygon. Any short read returns false at once.
 */
#include "viewer/reader/vtp_walker.h"

#include "viewer/reader/byte_reader.h"
#include "viewer/reader/lwm_walker.h"

namespace tarnbrook {

namespace {

// x is the lowest byte of each word; the position is the area's LOD13 column or row times 256 plus
// lwmCoordinate of that byte.
bool readMethod1Points(ByteReader& in, const VtpArea& area, int count, std::vector<VtpPoint>& points) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t raw = 0;
        if (!in.u32(raw))
            return false;
        // Filled in place: building a point aside and copying it in stalls on the copy.
        VtpPoint& p = points.emplace_back();
        p.kind = VtpPointKind::Method1;
        p.raw = raw;
        p.x = p.raw & 0xFF;
        p.y = (p.raw >> 8) & 0xFF;
        p.u = (p.raw >> 16) & 0xFF;
        p.v = p.raw >> 24;
        p.sx = area.column * 256 + lwmCoordinate(static_cast<std::uint8_t>(p.x));
        p.sy = area.row * 256 + lwmCoordinate(static_cast<std::uint8_t>(p.y));
    }
    return true;
}

// x is the low 16 bits and y the high 16; 12240 maps to (12240 - 4080) x 256 / 255 = 8192.
bool readMethod2Fan(ByteReader& in, int count, std::vector<VtpPoint>& points) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t raw = 0;
        if (!in.u32(raw))
            return false;
        VtpPoint& p = points.emplace_back();
        p.kind = VtpPointKind::Method2;
        p.raw = raw;
        p.x = p.raw & 0xFFFF;
        p.y = p.raw >> 16;
        p.sx = method2Coordinate(p.x);
        p.sy = method2Coordinate(p.y);
    }
    return true;
}

// k counts wide points and children but is tested only before a wide point, so all of a wide
// point's children are read even past count.
bool readMethod2Line(ByteReader& in, int count, std::vector<VtpPoint>& points) {
    int k = 0;
    while (k < count) {
        std::uint32_t d = 0;
        if (!in.u32(d))
            return false;
        ++k;
        VtpPoint& wide = points.emplace_back();
        wide.kind = VtpPointKind::Wide;
        wide.raw = d;
        // d holds x in bits 0 to 13, the width flag in bit 14, y in bits 15 to 28 and a child
        // count of 0 to 7 in bits 29 to 31.
        wide.x = d & 0x3FFF;
        wide.hasWidth = (d >> 14) & 1;
        wide.y = (d >> 15) & 0x3FFF;
        wide.children = static_cast<int>(d >> 29);
        wide.sx = method2Coordinate(wide.x);
        wide.sy = method2Coordinate(wide.y);
        if (wide.hasWidth && !in.u8(wide.width))
            return false;
        // Each child adds its dx and dy to a running position starting at the wide point: 256,
        // then -1 and +3 give 255 and 258.
        double sx = wide.sx;
        double sy = wide.sy;
        const int children = wide.children;
        for (int c = 0; c < children; ++c) {
            std::uint32_t raw = 0;
            if (!in.u24(raw))
                return false;
            ++k;
            const auto b0 = static_cast<std::uint16_t>(raw & 0xFF);
            const auto b1 = static_cast<std::uint16_t>((raw >> 8) & 0xFF);
            const auto b2 = static_cast<std::uint16_t>((raw >> 16) & 0xFF);
            VtpPoint& child = points.emplace_back();
            child.kind = VtpPointKind::Child;
            child.raw = raw;
            child.hasWidth = raw & 1;
            // dx is the 11-bit field in bits 1 to 11 and dy that in bits 13 to 23, sign-extended
            // by moving each to the top of an int16 and shifting back; FE 0F 00 gives dx -1.
            child.x = static_cast<std::int16_t>(static_cast<std::uint16_t>((b0 | b1 << 8) << 4)) >> 5;
            child.y = static_cast<std::int16_t>(static_cast<std::uint16_t>(b1 | b2 << 8)) >> 5;
            sx += child.x;
            sy += child.y;
            child.sx = sx;
            child.sy = sy;
            if (child.hasWidth && !in.u8(child.width))
                return false;
        }
    }
    return true;
}

bool readPolygon(ByteReader& in, const VtpArea& area, VtpPolygon& polygon, std::vector<VtpPoint>& points) {
    // Clearing here frees the items behind the previous polygon's span.
    points.clear();
    if (!in.u8(polygon.raw))
        return false;
    const std::uint8_t p = polygon.raw;
    // Any of bits 6 and 7 means method 1, bit 6 making it a strip; count 63 adds an extension
    // byte, so 0x7F, 3 is a strip of 66.
    if (p & 0xC0) {
        polygon.kind = (p & 0x40) ? VtpPolygonKind::Method1Strip : VtpPolygonKind::Method1Fan;
        polygon.itemCount = p & 63;
        if (polygon.itemCount == 63) {
            std::uint8_t e = 0;
            if (!in.u8(e))
                return false;
            polygon.extended = true;
            polygon.extension = e;
            polygon.itemCount += e;
        }
        if (!readMethod1Points(in, area, polygon.itemCount, points))
            return false;
    } else {
        // Bit 5 makes a line, else a fan; count 31 adds a 16-bit extension, so 0x1F, 1 gives 32.
        polygon.kind = (p & 0x20) ? VtpPolygonKind::Method2Line : VtpPolygonKind::Method2Fan;
        polygon.itemCount = p & 31;
        if (polygon.itemCount == 31) {
            std::uint16_t e = 0;
            if (!in.u16(e))
                return false;
            polygon.extended = true;
            polygon.extension = e;
            polygon.itemCount += e;
        }
        const bool ok = polygon.kind == VtpPolygonKind::Method2Line ? readMethod2Line(in, polygon.itemCount, points)
                                                                   : readMethod2Fan(in, polygon.itemCount, points);
        if (!ok)
            return false;
    }
    // Set only after every point is read, so no polygon is delivered partly filled.
    polygon.points = points;
    return true;
}

bool readTexture(ByteReader& in, const VtpArea& area, VtpVisitor& visitor, std::vector<VtpPoint>& points) {
    VtpTexture texture;
    if (!in.u8(texture.raw) || !in.u8(texture.countRaw))
        return false;
    texture.id = texture.raw & 127;
    texture.flag = texture.raw >> 7;
    texture.polygonCount = texture.countRaw & 127;
    // Bit 7 of the count byte brings an extension byte worth 128 each: 0x85 with 2 gives 5 + 256 =
    // 261.
    if (texture.countRaw & 128) {
        if (!in.u8(texture.extension))
            return false;
        texture.extended = true;
        texture.polygonCount += texture.extension * 128;
    }
    visitor.texture(texture);
    for (int i = 0; i < texture.polygonCount; ++i) {
        VtpPolygon polygon;
        if (!readPolygon(in, area, polygon, points))
            return false;
        visitor.polygon(polygon);
    }
    return true;
}

bool readArea(ByteReader& in, VtpVisitor& visitor, std::vector<VtpPoint>& points) {
    VtpArea area;
    if (!in.u16(area.word))
        return false;
    // Bits 0 to 4 count layers, bit 5 is the method-2 flag, bits 6 to 10 the column and 11 to 15
    // the row. The flag is only passed on; each polygon's byte picks its decoding.
    area.layerCount = area.word & 31;
    area.method2 = (area.word >> 5) & 1;
    area.column = (area.word >> 6) & 31;
    area.row = area.word >> 11;
    visitor.area(area);
    for (int l = 0; l < area.layerCount; ++l) {
        VtpLayer layer;
        if (!in.u8(layer.raw) || !in.u8(layer.textureRaw))
            return false;
        layer.type = layer.raw & 127;
        layer.flag = layer.raw >> 7;
        layer.textureCount = layer.textureRaw & 127;
        layer.textureFlag = layer.textureRaw >> 7;
        visitor.layer(layer);
        for (int t = 0; t < layer.textureCount; ++t) {
            if (!readTexture(in, area, visitor, points))
                return false;
        }
    }
    return true;
}

} // namespace

// An empty block returns true with no calls.
bool VtpWalker::walk(std::span<const std::uint8_t> block, VtpVisitor& visitor) {
    ByteReader in(block);
    while (!in.atEnd()) {
        if (!readArea(in, visitor, points_))
            return false;
    }
    return true;
}

} // namespace tarnbrook
