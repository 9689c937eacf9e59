/*
 * Tests walkLwmCell by recording each delivered fill, group and polygon as one text line and
 * comparing the whole list, across the three versions, extended counts, point placement and
 * damaged blocks; a last test decodes LWM and VTP cell ids. The fixture's Bytes writes multi-byte
 * values low byte first, which the expected point values rely on.
 */
#include "viewer/reader/lwm_walker.h"

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/cell_id.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tarnbrook {
namespace {

using fixture::Bytes;

// Writes every delivered item as one line, so a test compares the whole walk at once.
struct Recorder : LwmVisitor {
    std::vector<std::string> items;
    void fill(const LwmFill& f) override {
        std::ostringstream s;
        s << "fill class " << f.cellClass << " L" << f.level << " at " << f.column << "," << f.row;
        if (f.hasHeight)
            s << " h" << f.height << " v" << int(f.value);
        items.push_back(s.str());
    }
    void group(const LwmGroup& g) override {
        std::ostringstream s;
        s << "group " << g.polygonCount << (g.extended ? " ext" : "") << " class " << g.groupClass << " flag "
          << g.flag << " at " << g.column << "," << g.row;
        items.push_back(s.str());
    }
    void polygon(const LwmGroup&, const LwmPolygon& p) override {
        std::ostringstream s;
        s << "polygon " << p.pointCount << (p.extended ? " ext" : "") << " class " << p.polygonClass << " flag "
          << p.flag << " h" << p.heightA << "/" << int(p.valueA) << " h" << p.heightB << "/" << int(p.valueB);
        if (p.pointCount > 0) {
            // Printing only the last point checks both the stride and that every point byte was
            // taken.
            const LwmPoint last = p.point(p.pointCount - 1);
            s << " last " << int(last.x) << "," << int(last.y) << "," << int(last.flag);
        }
        items.push_back(s.str());
    }
};

struct Walk {
    bool complete;
    std::vector<std::string> items;
};

Walk walk(std::uint16_t version, const Bytes& block) {
    Recorder r;
    // complete is false whenever the walk stopped on damage, while items still holds what was
    // delivered before that.
    const bool complete = walkLwmCell(version, block.v, r);
    return {complete, r.items};
}

TEST(LwmWalker, FillRecordsBySizeLevelAndVersion) {
    struct Case {
        std::uint16_t version;
        Bytes block;
        std::vector<std::string> items;
    };
    // Worked: 0xFFF6 read as a signed height is -10; 0xFFF0 has bit 5 set, so level 0, class bits
    // 3-4 give 2 (flatten, so a height follows), and column bits 6-10 and row bits 11-15 are all
    // ones, 31,31; 0xFFF8 differs only in class 3, which carries no height.
    const std::vector<Case> cases = {
        // Bit 5: the smallest square; water outside 0x0100 carries a height extension.
        {0x0100, Bytes().u16(0x0020), {"fill class 0 L0 at 0,0"}},
        {0x0201, Bytes().u16(0x0020).u16(0xFFF6).u8(7), {"fill class 0 L0 at 0,0 h-10 v7"}},
        {0x0300, Bytes().u16(0x0020).u16(300).u8(1), {"fill class 0 L0 at 0,0 h300 v1"}},
        // No size bit: the whole cell.
        {0x0100, Bytes().u16(0x0000), {"fill class 0 L5 at 0,0"}},
        // Land with bit 6: a 2 x 2 square and no extension.
        {0x0201, Bytes().u16(0x0048), {"fill class 1 L1 at 0,0"}},
        // L = 0 at column 31, row 31; flatten carries the extension, transparent does not.
        {0x0201, Bytes().u16(0xFFF0).u16(5).u8(0), {"fill class 2 L0 at 31,31 h5 v0"}},
        {0x0201, Bytes().u16(0xFFF8), {"fill class 3 L0 at 31,31"}},
        // L = 2 (bit 7): column from bits 8-10, row from bits 13-15, both multiples of 4.
        {0x0100, Bytes().u16(0x0080 | (3 << 8) | (5 << 13) | 0x08), {"fill class 1 L2 at 12,20"}},
    };
    for (const auto& c : cases) {
        const Walk w = walk(c.version, c.block);
        EXPECT_TRUE(w.complete);
        // The first expected line names the failing case.
        EXPECT_EQ(w.items, c.items) << c.items.front();
    }
}

TEST(LwmWalker, PolygonGroupsInEachVersion) {
    // Group of 1 land polygon at LOD13 cell (3, 4) with bit 5 set.
    const std::uint16_t word = 1 | (1 << 3) | (1 << 5) | (3 << 6) | (4 << 11);
    struct Case {
        std::uint16_t version;
        Bytes block;
        std::string polygon;
    };
    // Written low byte first, u16(0xFF00) is the point 0,255 and u24(0x010203) the point 3,2 with
    // edge flag 1; 0xD8F1 read signed is the height -9999, and version 0x0201 leaves heightB and
    // valueB zero.
    const std::vector<Case> cases = {
        {0x0100, Bytes().u16(word).u8(0x80 | 0x40 | 2).u16(0x0201).u16(0xFF00), "polygon 2 class 1 flag 1 h0/0 h0/0 last 0,255,0"},
        {0x0201, Bytes().u16(word).u8(0x02).u16(0xD8F1).u8(9).u16(0x0201).u16(0x0403),
         "polygon 2 class 0 flag 0 h-9999/9 h0/0 last 3,4,0"},
        {0x0300, Bytes().u16(word).u8(0x01).u16(100).u8(1).u16(200).u8(2).u24(0x010203),
         "polygon 1 class 0 flag 0 h100/1 h200/2 last 3,2,1"},
    };
    for (const auto& c : cases) {
        const Walk w = walk(c.version, c.block);
        EXPECT_TRUE(w.complete);
        // Every version gives the same group line; only the polygon header and point layout
        // differ.
        EXPECT_EQ(w.items, (std::vector<std::string>{"group 1 class 1 flag 1 at 3,4", c.polygon}));
    }
}

TEST(LwmWalker, ExtendedCounts) {
    // Seven plus e = 0 polygons, the first with 63 + 2 points, the rest empty.
    Bytes block;
    // A group word of 7 with extension byte 0 still consumes that byte and gives 7 polygons; the
    // first has 63 + 2 = 65 points, and its last, i = 64, is 64,191.
    block.u16(7).u8(0);
    block.u8(63).u8(2);
    for (int i = 0; i < 65; ++i)
        block.u8(i).u8(255 - i);
    for (int i = 0; i < 6; ++i)
        block.u8(0);
    const Walk w = walk(0x0100, block);
    EXPECT_TRUE(w.complete);
    // One group line plus seven polygon lines, the six empty polygons taking one header byte each.
    ASSERT_EQ(w.items.size(), 8u);
    EXPECT_EQ(w.items[0], "group 7 ext class 0 flag 0 at 0,0");
    EXPECT_EQ(w.items[1], "polygon 65 ext class 0 flag 0 h0/0 h0/0 last 64,191,0");
}

TEST(LwmWalker, PointPositionsInSubCellUnits) {
    struct Check : LwmVisitor {
        std::vector<LwmPoint> points;
        void polygon(const LwmGroup&, const LwmPolygon& p) override {
            for (int i = 0; i < p.pointCount; ++i)
                points.push_back(p.point(i));
        }
    } check;
    // Group at LOD13 column 2, row 31; points on the cell's two edges.
    const Bytes block = Bytes().u16(1 | (2 << 6) | (31 << 11)).u8(2).u8(0).u8(255).u8(255).u8(0);
    // The polygon's points are 0,255 and 255,0; bytes 0 and 255 land exactly on the LOD13 cell's
    // edges, so group column 2 gives sx 512 and 768, one cell of 256 units apart.
    ASSERT_TRUE(walkLwmCell(0x0100, block.v, check));
    ASSERT_EQ(check.points.size(), 2u);
    EXPECT_DOUBLE_EQ(check.points[0].sx, 512.0);
    EXPECT_DOUBLE_EQ(check.points[0].sy, 31 * 256 + 256.0);
    EXPECT_DOUBLE_EQ(check.points[1].sx, 768.0);
    EXPECT_DOUBLE_EQ(check.points[1].sy, 31 * 256.0);
    // The tables built at compile time give exactly the run-time b x 256 / 255 and the adjusted
    // (b - 1) x 256 / 254.
    for (int b = 0; b < 256; ++b) {
        // volatile keeps the division at run time, so the exact comparison checks the compile-time
        // tables against run-time arithmetic bit for bit.
        volatile double runtime = b * 256.0;
        EXPECT_EQ(lwmCoordinate(static_cast<std::uint8_t>(b)), runtime / 255.0) << b;
        volatile double adjusted = (b - 1) * 256.0;
        EXPECT_EQ(adjustedCoordinate(static_cast<std::uint8_t>(b)), adjusted / 254.0) << b;
    }
    // In the adjusted variant bytes 1 and 255 are the cell's edges, and byte 0 falls just outside
    // at -256/254.
    EXPECT_DOUBLE_EQ(adjustedCoordinate(1), 0.0);
    EXPECT_DOUBLE_EQ(adjustedCoordinate(255), 256.0);
}

TEST(LwmWalker, StopsAtTheEndOfADamagedBlock) {
    struct Case {
        const char* what;
        std::uint16_t version;
        Bytes block;
        std::size_t itemsKept;
    };
    // itemsKept counts what was delivered before the failure; for 7 + 255 polygons in version
    // 0x0300 that is the group and one empty polygon, whose header takes the six remaining bytes
    // before the next header read runs out.
    const std::vector<Case> cases = {
        {"odd trailing byte", 0x0100, Bytes().u16(0x0020).u8(1), 1},
        {"height extension cut", 0x0201, Bytes().u16(0x0000).u16(0x0020).u16(5), 1},
        {"points cut: the polygon is not delivered", 0x0100, Bytes().u16(2).u8(1).u16(0).u8(3).u16(0).u16(0), 2},
        {"group extension missing", 0x0100, Bytes().u16(7), 0},
        {"point extension missing", 0x0100, Bytes().u16(1).u8(63), 1},
        {"polygon count far beyond the block", 0x0300, Bytes().u16(7).u8(255).u8(0).u32(0).u16(0), 2},
        {"unknown version", 0x0400, Bytes().u16(0x0020), 0},
    };
    for (const auto& c : cases) {
        const Walk w = walk(c.version, c.block);
        EXPECT_FALSE(w.complete) << c.what;
        EXPECT_EQ(w.items.size(), c.itemsKept) << c.what;
    }
}

TEST(CellId, LwmRunAndVtpFields) {
    // Worked: 0x19064203 holds row 100 in bits 22-31, column 100 in bits 12-21, the run bit 0x200
    // and extension 3, so the block covers columns 100 to 103.
    const LwmCellId run = decodeLwmCellId(0x19064203);
    EXPECT_EQ(run.row, 100);
    EXPECT_EQ(run.column, 100);
    EXPECT_EQ(run.cellClass, 0);
    EXPECT_TRUE(run.run);
    EXPECT_EQ(run.runLength(), 4);
    EXPECT_EQ(run.lastColumn(), 103);
    // Extension bits without the run flag stand for one cell.
    const LwmCellId single = decodeLwmCellId(0x19064003 | (1u << 10));
    EXPECT_EQ(single.runLength(), 1);
    EXPECT_EQ(single.lastColumn(), 100);
    EXPECT_EQ(single.cellClass, 1);

    // Row and column at their largest values, with the low twelve bits returned unchanged.
    const VtpCellId vtp = decodeVtpCellId((511u << 22) | (767u << 12) | 0xABC);
    EXPECT_EQ(vtp.row, 511);
    EXPECT_EQ(vtp.column, 767);
    EXPECT_EQ(vtp.low, 0xABC);
}

} // namespace
} // namespace tarnbrook
