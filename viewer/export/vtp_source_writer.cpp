/*
 * Turns a parsed VTP terrain section into assembler macro source. writeVtpSource prints the head,
 * the equates and the BGL header. writeTextureList then emits a label table whose entries point at
 * consecutive name labels, and TextureWriter prints each texture record as walkTextureList
 * delivers it. Each cell that falls in the region is bracketed by numbered CELLSTART_/CELLEND_
 * labels and a CellID_ equate while VtpWalker feeds its items to VtpItemWriter. The index written
 * last names those labels by the same counter, so both loops must number the cells identically.
 */
#include "viewer/export/vtp_source_writer.h"

#include "viewer/export/cell_block.h"
#include "viewer/export/source_head.h"
#include "viewer/reader/cell_id.h"
#include "viewer/reader/texture_list.h"
#include "viewer/reader/vtp_walker.h"

namespace tarnbrook {

namespace {

// Prints one name-block record per texture under the label VTPTexName<index>; a list entry written
// by writeTextureList spans from label k to label k+1, so the indices delivered have to run
// densely from 0.
class TextureWriter : public TextureVisitor {
public:
    explicit TextureWriter(SourceText& out) : out_(out) {}

    void texture(const TextureRecord& t) override {
        out_ << "VTPTexName" << t.index << "\tlabel word\n\tVTPTextureName\t\"" << t.name << "\"\n";
        if (!t.hasType)
            return;
        // The type byte is split into its low four bits, bit 4, and the bits from 5 up; for
        // example, type 0x35 prints "5, 1, 1". A record without a type ends after its name.
        out_ << "\tVTPTextureType\t" << (t.type & 15) << ", " << ((t.type >> 4) & 1) << ", " << (t.type >> 5) << ", "
             << t.u << "\n";
        // Only when bit 4 is set does a second name follow, written as a zero-terminated byte
        // string.
        if (t.type & 0x10)
            out_ << "\tBYTE\t\"" << t.second << "\",0\n";
    }

private:
    SourceText& out_;
};

// Prints the items of one cell block as the walker delivers them.
class VtpItemWriter : public VtpVisitor {
public:
    explicit VtpItemWriter(SourceText& out) : out_(out) {}

    // The low five bits of the area word are printed as they are, and the method flag picks one of
    // the equates defined in the head: _Method2_ (1) or _Method1_ (0).
    void area(const VtpArea& a) override {
        out_ << "\tVTPDataArea\t" << (a.word & 31) << ", " << (a.method2 ? "_Method2_" : "_Method1_") << ", "
             << a.column << ", " << a.row << "\n";
    }

    void layer(const VtpLayer& l) override {
        // Layer and texture-count values are split at bit 7 into the low seven bits and the rest;
        // for example, raw 300 prints "44, 2".
        out_ << "\tVTPLayer\t" << (l.raw & 127) << ", " << (l.raw >> 7) << "\n";
        out_ << "\tVTPNumTexturesInLayer\t" << (l.textureRaw & 127) << ", " << (l.textureRaw >> 7) << "\n";
    }

    void texture(const VtpTexture& t) override {
        out_ << "\tVTPTextureId\t" << (t.raw & 127) << ", " << (t.raw >> 7) << "\n";
        out_ << "\tVTPPolyCount\t" << (t.countRaw & 127) << ", " << (t.countRaw >> 7) << "\n";
        // An extended count adds a VTPPolyCountEx line holding the extension, with the total the
        // walker computed placed in a trailing assembler comment.
        if (t.extended)
            out_ << "\tVTPPolyCountEx\t" << t.extension << "\t; Total = " << t.polygonCount << "\n";
    }

    void polygon(const VtpPolygon& p) override {
        // Method1 raw values carry the count in bits 0-5, the strip/fan flag in bit 6 and the rest
        // from bit 7; for example, raw 0xC5 prints "5, _IsStrip_, 1". Each point is printed with
        // its texture coordinates.
        if (p.kind == VtpPolygonKind::Method1Fan || p.kind == VtpPolygonKind::Method1Strip) {
            out_ << "\n\tVTPPolyMethod1\t" << (p.raw & 63) << ", " << ((p.raw & 0x40) ? "_IsStrip_" : "_IsFan_")
                 << ", " << (p.raw >> 7) << "\n";
            if (p.extended)
                out_ << "\t\tVTPPolyMethod1Ex\t" << p.extension << "\t; Total = " << p.itemCount << "\n";
            for (const VtpPoint& point : p.points)
                Line(out_) << "\t\tVTPPointXYUV\t" << point.x << ", " << point.y << ", " << point.u << ", " << point.v;
            // Returning here keeps Method1 points out of the Method2 printing below.
            return;
        }
        // Every other kind prints as Method2: count in bits 0-4, line/fan flag in bit 5, the rest
        // from bit 6. The line is left open with a space so that positionComment can finish it.
        out_ << "\n\tVTPPolyMethod2\t" << (p.raw & 31) << ", " << ((p.raw & 0x20) ? "_IsLine_" : "_IsFan_") << ", "
             << (p.raw >> 6) << " ";
        if (p.extended)
            out_ << "\n\t\tVTPPolyMethod2Ex\t" << p.extension << "\t; Total = " << p.itemCount << " ";
        positionComment(p);
        for (const VtpPoint& point : p.points)
            writeMethod2Item(point);
    }

private:
    // Which LOD13 cell and offset the first item lies at, from its raw coordinates; a polygon
    // without items only ends its line.
    void positionComment(const VtpPolygon& p) {
        if (p.points.empty()) {
            out_ << "\n";
            return;
        }
        // For example, a first point at (4590, 4335) gives cx 510 and cy 255, which prints cell 2
        // x 1, offset 0,0. C++ division truncates toward zero, so a coordinate below 4080 prints
        // cell 0 with a negative offset.
        const int cx = p.points.front().x - 4080;
        const int cy = p.points.front().y - 4080;
        out_ << "; Cell " << cx / 255 << " x " << cy / 255 << ", offset " << cx % 255 << "," << cy % 255 << "\n";
    }

    void writeMethod2Item(const VtpPoint& point) {
        // Wide points print their child count, and a width flag adds a separate width line; a
        // point that is neither wide nor child prints as a plain XY pair.
        switch (point.kind) {
        case VtpPointKind::Wide:
            if (point.hasWidth) {
                Line(out_) << "\tVTPWidePoint\t" << point.x << ", _UseWidth_, " << point.y << ", " << point.children;
                Line(out_) << "\t\tVTPWidePointWidth\t" << point.width;
            } else {
                Line(out_) << "\tVTPWidePoint\t" << point.x << ", 0, " << point.y << ", " << point.children;
            }
            break;
        case VtpPointKind::Child:
            if (point.hasWidth) {
                Line(out_) << "\t\tVTPChildPoint\t" << point.x << ", 0, " << point.y << ", _UseWidth_";
                Line(out_) << "\t\t\tVTPWidePointWidth\t" << point.width;
            } else {
                Line(out_) << "\t\tVTPChildPoint\t" << point.x << ", 0, " << point.y << ", 0";
            }
            break;
        default:
            Line(out_) << "\t\tVTPPointXY2\t" << point.x << ", " << point.y;
            break;
        }
    }

    SourceText& out_;
};

// Writes the list header, one entry per texture linking label k to label k+1, and then the names.
// Label t is written last as the closing label of the final entry; with 2 textures, for example,
// VTPTexName0 through VTPTexName2 exist. It finishes by opening VTPDataStart, which the index
// header refers to.
void writeTextureList(SourceText& out, const TerrainSection& section) {
    const int t = section.textureCount;
    out << "\n\tVTPTextureListHeader\t" << t << ",VTPTexListStart, VTPTexNameStart, VTPTexNameEnd\n\n";
    out << "VTPTexListStart\tlabel word\n";
    for (int k = 0; k < t; ++k)
        out << "\tVTPTextureListEntry\tVTPTexNameStart, VTPTexName" << k << ", VTPTexName" << k + 1 << "\n";
    out << "VTPTexNameStart\tlabel word\n";
    TextureWriter names(out);
    walkTextureList(section.textures, t, names);
    out << "VTPTexName" << t << "\tlabel word\nVTPTexNameEnd\tlabel word\n\nVTPDataStart\tlabel word\n";
}

} // namespace

// Returns k, the number of cells written, which is also the count placed in the index header.
int writeVtpSource(SourceText& out, const TerrainSection& section, const CellRegion& region, std::string_view createdAt) {
    writeSourceComment(out, createdAt, section);
    out << "\ninclude TDFHeaders.inc\ninclude TDFMacros.inc\n\n";
    out << "_UseWidth_\tEQU 1\n_IsLine_\tEQU 1\n_IsFan_\tEQU 0\n_IsStrip_\tEQU 1\n_Method1_\tEQU 0\n_Method2_\tEQU 1\n";
    // headerBounds supplies the four bound values that the BGLHeader macro line prints in the
    // order north, south, east, west.
    const HeaderBounds bounds = headerBounds(section);
    out << "\nBGLHeader\t" << bounds.north << "," << bounds.south << "," << bounds.east << "," << bounds.west
        << ", TerrainHeaderStart, VTPHeader\nVTPHeader\tlabel word\n";
    out << "\tVTPFileHeader\t" << static_cast<int>(section.version)
        << ", VTPIndexStart, VTPTexStart, VTPEnd\n\nVTPTexStart\tlabel word\n";
    writeTextureList(out, section);

    VtpWalker walker;
    VtpItemWriter items(out);
    // k counts only cells that pass the region filter, so the labels run from 0 to k-1 without
    // gaps and the index loop can rebuild each name from j alone.
    int k = 0;
    for (const CellIndexEntry& entry : section.cells) {
        // The decoded column and row decide the filter, and the low part is written back in the
        // CellID_ equate.
        const VtpCellId cell = decodeVtpCellId(entry.cellId);
        if (!cellInRegion(region, cell.column, cell.row))
            continue;
        out << "\n; Start of cell " << cell.column << " x " << cell.row << " data\nCELLSTART_" << Padded6{k}
            << "\tlabel word\n";
        out << "CellID_" << Padded6{k} << "\tEQU VTPCellID " << cell.low << ", " << cell.column << ", " << cell.row
            << "\n";
        // The cell's bytes are walked between its two labels, with every item printed through the
        // same VtpItemWriter.
        walker.walk(cellBlock(section, entry), items);
        out << "CELLEND_" << Padded6{k} << "\tlabel word\n; End of cell " << cell.column << " x " << cell.row
            << " data\n";
        ++k;
    }

    // VTPFileHeader already named VTPIndexStart near the top; the index is placed after all cell
    // data and reached through that forward label.
    out << "\nVTPIndexStart\tlabel word\n\tVTPIndexHeader\t" << k << ", VTPIndexData, VTPDataStart\n"
        << "VTPIndexData\tlabel word\n";
    for (int j = 0; j < k; ++j)
        out << "\tVTPIndexEntry\tCellID_" << Padded6{j} << ", VTPDataStart, CELLSTART_" << Padded6{j} << ", CELLEND_"
            << Padded6{j} << "\n";
    out << "VTPEnd\tlabel word\n";
    return k;
}

} // namespace tarnbrook
