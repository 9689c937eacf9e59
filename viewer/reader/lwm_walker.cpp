/*
 * Walks an LWM cell block as a run of 16-bit record words: a word whose low three bits are zero is
 * a fill, and any other word opens a polygon group whose polygons follow at once. Each reader
 * pulls its optional extension bytes from the one ByteReader and hands a record to the visitor
 * only after all its bytes were read, and any short read ends the whole walk with false. The
 * version decides which fills carry a height, how many heights a polygon header holds, and whether
 * points take two bytes or three.
 */
#include "viewer/reader/lwm_walker.h"

#include "viewer/reader/byte_reader.h"
#include "viewer/reader/cell_id.h"


namespace tarnbrook {

namespace {

LwmFill decodeFill(std::uint16_t w) {
    LwmFill fill;
    fill.word = w;
    fill.cellClass = (w >> 3) & 3;
    // The level is the lowest set bit among bits 5 to 9; with none set the fill covers the whole
    // LOD8 cell at level 5, and its column and row then both come out zero.
    fill.level = 5;
    for (int bit = 0; bit < 5; ++bit) {
        if (w & (1u << (5 + bit))) {
            fill.level = bit;
            break;
        }
    }
    const int l = fill.level;
    // Worked: with bit 7 set the level is 2, the column is bits 8-10 times 4 and the row bits
    // 13-15 times 4, so 3 and 5 give 12 and 20.
    fill.column = ((w >> (6 + l)) & (31 >> l)) << l;
    fill.row = (w >> (11 + l)) << l;
    return fill;
}

bool readFill(std::uint16_t version, std::uint16_t w, ByteReader& in, LwmVisitor& visitor) {
    LwmFill fill = decodeFill(w);
    fill.hasHeight = version != kLwmVersion100 && (fill.cellClass == kWaterClass || fill.cellClass == kFlattenClass);
    if (fill.hasHeight && !(in.i16(fill.height) && in.u8(fill.value)))
        return false;
    visitor.fill(fill);
    return true;
}

bool readPolygonHeader(std::uint16_t version, ByteReader& in, LwmPolygon& polygon) {
    if (!in.u8(polygon.header))
        return false;
    if (version == kLwmVersion201 && !(in.i16(polygon.heightA) && in.u8(polygon.valueA)))
        return false;
    if (version == kLwmVersion300 &&
        !(in.i16(polygon.heightA) && in.u8(polygon.valueA) && in.i16(polygon.heightB) && in.u8(polygon.valueB)))
        return false;
    polygon.pointCount = polygon.header & 63;
    polygon.flag = (polygon.header >> 6) & 1;
    polygon.polygonClass = polygon.header >> 7;
    // A count of 63 in the low six bits means an extension byte follows, adding up to 255 more
    // points.
    if (polygon.pointCount == 63) {
        if (!in.u8(polygon.extension))
            return false;
        polygon.extended = true;
        polygon.pointCount += polygon.extension;
    }
    return true;
}

bool readGroup(std::uint16_t version, std::uint16_t w, ByteReader& in, LwmVisitor& visitor) {
    LwmGroup group;
    group.word = w;
    group.polygonCount = w & 7;
    group.groupClass = (w >> 3) & 3;
    group.flag = (w >> 5) & 1;
    group.column = (w >> 6) & 31;
    group.row = w >> 11;
    // A count of 7 in the low three bits likewise reads an extension byte, even when that byte is
    // zero.
    if (group.polygonCount == 7) {
        if (!in.u8(group.extension))
            return false;
        group.extended = true;
        group.polygonCount += group.extension;
    }
    // The group is delivered before any of its polygons is read, so a block cut inside a polygon
    // still leaves its group delivered.
    visitor.group(group);

    const int stride = version == kLwmVersion300 ? 3 : 2;
    for (int i = 0; i < group.polygonCount; ++i) {
        LwmPolygon polygon;
        polygon.pointStride = stride;
        polygon.groupColumn = group.column;
        polygon.groupRow = group.row;
        if (!readPolygonHeader(version, in, polygon))
            return false;
        // A point count that reaches past the block's end fails here, before the polygon goes to
        // the visitor.
        if (!in.take(static_cast<std::size_t>(polygon.pointCount) * stride, polygon.pointBytes))
            return false;
        visitor.polygon(group, polygon);
    }
    return true;
}

} // namespace

bool isLwmVersion(std::uint32_t version) {
    return version == kLwmVersion100 || version == kLwmVersion201 || version == kLwmVersion300;
}

bool walkLwmCell(std::uint16_t version, std::span<const std::uint8_t> block, LwmVisitor& visitor) {
    if (!isLwmVersion(version))
        return false;
    ByteReader in(block);
    // An empty block is a complete walk that delivers nothing.
    while (!in.atEnd()) {
        std::uint16_t w = 0;
        if (!in.u16(w))
            return false;
        const bool ok = (w & 7) == 0 ? readFill(version, w, in, visitor) : readGroup(version, w, in, visitor);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace tarnbrook
