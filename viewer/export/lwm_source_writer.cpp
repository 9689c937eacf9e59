/*
 * Turns one LWM section into macro assembler source. It writes a head with the four class
 * constants and the BGL and file headers, then one labelled block per cell in the region, and
 * finally an index that points back at those labels. The records of each block come from
 * walkLwmCell, which calls the fill, group and polygon methods of LwmRecordWriter; startCell must
 * come first so position comments know the cell. The section version picks record names and
 * fields, and 0x0300 adds the group class by name and a position comment per polygon.
 */
#include "viewer/export/lwm_source_writer.h"

#include "viewer/export/cell_block.h"
#include "viewer/export/position_text.h"
#include "viewer/export/source_head.h"
#include "viewer/reader/cell_id.h"
#include "viewer/reader/lwm_walker.h"

#include <cmath>

namespace tarnbrook {

namespace {

// Masking with 3 keeps any value inside the table; the names match the EQU constants the head
// defines.
const char* className(int cellClass) {
    static const char* const names[] = {"_Water_", "_Land_", "_Flatten_", "_Transparent_"};
    return names[cellClass & 3];
}

// Prints the records of one cell block as the walker delivers them.
class LwmRecordWriter : public LwmVisitor {
public:
    LwmRecordWriter(SourceText& out, std::uint16_t version, const CellRegion& region, const PositionStyle& style)
        : out_(out), version_(version), region_(region), style_(style) {}

    void startCell(int column, int row) {
        column_ = column;
        row_ = row;
    }

    // Level 0 is a 1x1 fill at the given place. Level n is a square of side 2^n, with column and
    // row shifted down to that size, so level 2 at column 13 prints a 4x4 fill at 3.
    void fill(const LwmFill& f) override {
        if (f.level == 0) {
            out_ << "\tLWMDataAreaFill1x1\t0, " << className(f.cellClass) << ", 1, " << f.column << ", " << f.row << "\n";
        } else {
            const int side = 1 << f.level;
            out_ << "\tLWMDataAreaFill" << side << "x" << side << "\t0, " << className(f.cellClass) << ", 0, 1, "
                 << (f.column >> f.level) << ", 0, " << (f.row >> f.level) << "\n";
        }
        if (f.hasHeight)
            out_ << "\t\tLWMDataAreaHeight\t" << f.height << ", " << f.value << "\n";
    }

    void group(const LwmGroup& g) override {
        // Version 0x0300 starts each group on a fresh line and names its class; other versions
        // print the number. An extended group prints 7 for the low field, others the low three
        // bits of the word.
        const bool v300 = version_ == kLwmVersion300;
        out_ << (v300 ? "\n\t" : "\t") << (g.extended ? "LWMDataAreaDrawPolygonsEx\t" : "LWMDataAreaDrawPolygons\t")
             << (g.extended ? 7 : (g.word & 7)) << ",";
        if (v300)
            out_ << className(g.groupClass);
        else
            out_ << g.groupClass;
        out_ << "," << static_cast<int>(g.flag) << "," << g.column << "," << g.row;
        if (g.extended)
            out_ << "," << g.extension;
        out_ << "\n";
    }

    void polygon(const LwmGroup&, const LwmPolygon& p) override {
        // The header keeps the point count in its low six bits (63 when extended), a flag in bit 6
        // and the class above it.
        const int count = p.extended ? 63 : (p.header & 63);
        const char* polygonClass = className(p.header >> 7);
        const int flag = (p.header >> 6) & 1;
        const char* ex = p.extended ? "Ex" : "";
        // The Poly form follows the version: no height pair for 0x0100, one for 0x0201, two for
        // any other version.
        if (version_ == kLwmVersion100) {
            out_ << "\tLWMPoly1" << ex << "\t" << count << ", " << flag << ", " << polygonClass;
        } else if (version_ == kLwmVersion201) {
            out_ << "\tLWMPoly2" << ex << "\t" << count << ", " << flag << ", " << polygonClass << ", " << p.heightA
                 << ", " << p.valueA;
        } else {
            out_ << "\tLWMPoly3" << ex << "\t" << count << ", " << flag << ", " << polygonClass << ", " << p.heightA
                 << ", " << p.valueA << ", " << p.heightB << ", " << p.valueB;
        }
        if (p.extended)
            out_ << ", " << p.extension;
        if (version_ == kLwmVersion300)
            positionComment(p);
        out_ << "\n";
        writePoints(p);
    }

private:
    void writePoints(const LwmPolygon& p) {
        const std::uint8_t* bytes = p.pointBytes.data();
        // Points lie pointStride bytes apart in pointBytes; a stride of 3 prints three values per
        // point, any other stride two.
        for (int i = 0; i < p.pointCount; ++i, bytes += p.pointStride) {
            if (p.pointStride == 3)
                Line(out_) << "\t\tLWMPoint3\t" << bytes[0] << ", " << bytes[1] << ", " << bytes[2];
            else
                Line(out_) << "\t\tLWMPoint\t" << bytes[0] << ", " << bytes[1];
        }
    }

    // Where the polygon's first point lands on the export surface, cut to whole pixels and turned
    // back into degrees; a polygon without points has no position.
    void positionComment(const LwmPolygon& p) {
        if (p.pointCount == 0)
            return;
        const LwmPoint first = p.point(0);
        double sx = first.sx;
        double sy = first.sy;
        // With adjustment the point is rebuilt from the group's place, 256 sub-units per group
        // step, plus the adjusted raw bytes, instead of the walker's sx, sy.
        if (style_.adjustMsFiles) {
            sx = p.groupColumn * 256 + adjustedCoordinate(first.x);
            sy = p.groupRow * 256 + adjustedCoordinate(first.y);
        }
        // A cell is 8192 sub-units here, so scale turns sub-units into pixels.
        const double scale = region_.pixelsPerCell * (1.0 / 8192);
        // Truncation snaps the point to the pixel it falls in, so the printed degrees are those of
        // that pixel's corner.
        const double px = std::trunc(((column_ - region_.minCellX) * 8192.0 + region_.panX + sx) * scale);
        const double py = std::trunc(((row_ - region_.minCellY) * 8192.0 + region_.panY + sy) * scale);
        // Back to cells, then 0.46875 degrees per cell column (360/768) and 0.3515625 per row
        // (180/512): cell column 384 gives longitude 0 and row 256 latitude 0.
        const double longitude = ((px / scale - region_.panX) * (1.0 / 8192) + region_.minCellX) * 0.46875 - 180.0;
        const double latitude = 90.0 - ((py / scale - region_.panY) * (1.0 / 8192) + region_.minCellY) * 0.3515625;
        out_ << "\t; " << latitudeText(latitude, style_.inMinutes) << ", " << longitudeText(longitude, style_.inMinutes);
    }

    SourceText& out_;
    std::uint16_t version_;
    const CellRegion& region_;
    const PositionStyle& style_;
    int column_ = 0;
    int row_ = 0;
};

} // namespace

int writeLwmSource(SourceText& out, const TerrainSection& section, const CellRegion& region, const PositionStyle& style,
                   std::string_view createdAt) {
    writeSourceComment(out, createdAt, section);
    out << "\ninclude TDFMacros.inc\ninclude TDFHeaders.inc\n\n";
    for (int c = 0; c < 4; ++c)
        out << className(c) << "\tEQU " << c << "\n";
    const HeaderBounds bounds = headerBounds(section);
    out << "\nBGLHeader\t" << bounds.north << "," << bounds.south << "," << bounds.east << "," << bounds.west
        << ", LWMHeader, TerrainHeaderStart\nLWMHeader\tlabel word\n";
    out << "\tLWMFileHeader\t" << static_cast<int>(section.version)
        << ", LWMIndexStart, LWMStart, LWMEnd\n\nLWMStart\tlabel word\n";

    LwmRecordWriter records(out, section.version, region, style);
    // k numbers the written cells; the labels and the index below both use it, so skipped cells
    // leave no gaps.
    int k = 0;
    for (const CellIndexEntry& entry : section.cells) {
        const LwmCellId cell = decodeLwmCellId(entry.cellId);
        const int n = cell.runLength();
        // The test takes the run length, so a run is written once and whole when any of its cells
        // lies in the region.
        if (!cellInRegion(region, cell.column, cell.row, n))
            continue;
        out << "\n; Start of cell " << cell.column << " x " << cell.row;
        if (cell.run)
            out << " -> " << cell.column + n << " x " << cell.row;
        out << " data\nCELLSTART_" << Padded6{k} << "\tlabel word\n";
        out << "CellID_" << Padded6{k} << "\tEQU LWMCellID " << cell.extension << ", " << static_cast<int>(cell.run)
            << ", " << className(cell.cellClass) << ", " << cell.column << ", " << cell.row << "\n";
        // Position comments measure from this cell; for a run that is its first cell.
        records.startCell(cell.column, cell.row);
        walkLwmCell(section.version, cellBlock(section, entry), records);
        out << "CELLEND_" << Padded6{k} << "\tlabel word\n; End of cell " << cell.column << " x " << cell.row
            << " data\n";
        ++k;
    }

    // The index follows all cells, with k entries whose labels were made in the same order.
    out << "\nLWMIndexStart\tlabel word\n\tLWMIndexHeader\t" << k << ", LWMIndexData\nLWMIndexData\tlabel word\n";
    for (int j = 0; j < k; ++j)
        out << "\tLWMIndexEntry\tCellID_" << Padded6{j} << ", LWMStart, CELLSTART_" << Padded6{j} << ", CELLEND_"
            << Padded6{j} << "\n";
    out << "LWMEnd\tlabel word\n";
    return k;
}

} // namespace tarnbrook
