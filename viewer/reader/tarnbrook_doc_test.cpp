/*
 * Tests CTarnbrookDoc by writing BGL files built with the fixture helpers into a scratch folder,
 * opening them through OpenTerrainFile, and checking the sections, loaded bounds, file-list rows,
 * zoom, pan, trail and messages that result. Each test builds a fresh Harness, so no document
 * state carries from one test, or one table case, to the next. Messages are recorded rather than
 * shown, and the client size is fixed, so the fit to the window is predictable. No TMFRender entry
 * points are set anywhere, which is what makes TMF sections fail with their own message.
 */
#include "viewer/reader/tarnbrook_doc.h"

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/lwm_walker.h"
#include "viewer/reader/texture_list.h"
#include "viewer/reader/vtp_walker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tarnbrook {
namespace {

using namespace fixture;

// Lines of "kind count" per walked cell, to compare a loaded section with what was written.
std::vector<int> lwmPolygonCounts(const TerrainSection& section) {
    // A visitor that only counts polygons; groups and other callbacks keep their default
    // behaviour.
    struct Counter : LwmVisitor {
        int polygons = 0;
        void polygon(const LwmGroup&, const LwmPolygon&) override { ++polygons; }
    };
    std::vector<int> counts;
    for (const CellIndexEntry& cell : section.cells) {
        Counter counter;
        // Each cell is walked over its own slice of the section's data, given by its index entry's
        // offset and size, using the section's version. A stored offset or size that runs past the
        // data would fail here.
        walkLwmCell(section.version, std::span(section.data).subspan(cell.offset, cell.size), counter);
        counts.push_back(counter.polygons);
    }
    return counts;
}

// doc is declared first, so it is built before the ports whose addresses the constructor stores;
// it keeps only the pointers.
struct Harness {
    Harness() {
        doc.setMessagePort(&messages);
        doc.setClientSizePort(&view);
    }
    CTarnbrookDoc doc;
    RecordingMessagePort messages;
    // An 800 by 600 client, so a loud open fits the loaded area to this size.
    FixedClientSize view{ClientSize{800, 600}};
    ScratchFolder folder;
};

TEST(OpenTerrainFile, FailureMessages) {
    TerrainSpec lwm0400;
    lwm0400.lwm = oneCellLwm(10, 10);
    lwm0400.lwm->version = 0x0400;
    TerrainSpec noEntries;
    noEntries.lwm = LwmSpec{};
    TerrainSpec lwmIndex13;
    lwmIndex13.lwm = oneCellLwm(10, 10);
    lwmIndex13.lwm->indexHeaderSize = 13;
    TerrainSpec vtpVersion;
    vtpVersion.vtp = VtpSpec{};
    vtpVersion.vtp->version = 0x0200;
    TerrainSpec vtpIndex15;
    vtpIndex15.vtp = VtpSpec{};
    vtpIndex15.vtp->indexHeaderSize = 15;
    TerrainSpec vtpNoEntries;
    vtpNoEntries.vtp = VtpSpec{};
    // Copies the broken LWM and adds a broken VTP, so both readers fail in one file.
    TerrainSpec bothBroken = lwm0400; // LWM fails silently, the VTP failure is the last message
    bothBroken.vtp = vtpVersion.vtp;
    TerrainSpec tmfOnly;
    tmfOnly.elevation = TmfSpec{{}, {1, 2, 3}, {4}};
    TerrainSpec lwmBrokenAndTmf = lwm0400; // the TMF text is assigned after the LWM text
    lwmBrokenAndTmf.landclass = TmfSpec{{}, {1}, {}};
    TerrainSpec noTerrain;
    noTerrain.terrainHeader = false;
    TerrainSpec terrainSize;
    terrainSize.terrainSize = 99;
    TerrainSpec terrainVersion;
    terrainVersion.terrainVersion = 0x0300;
    auto terrainPastEnd = terrainBgl(TerrainSpec{});
    // Overwrites one byte of an otherwise valid file so that, as the case name says, the terrain
    // header lies past the end.
    terrainPastEnd[0x36] = 0xF0;
    auto shortFile = terrainBgl(noTerrain);
    // Truncates a valid file so that it is shorter than the header.
    shortFile.resize(0xA7);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string message;
    };
    // Each case must fail with exactly one message, the text in its third field.
    const std::vector<Case> cases = {
        {"text file", std::vector<std::uint8_t>(200, 'x'), "Not a readable BGL"},
        {"shorter than the header", shortFile, "Not a readable BGL"},
        {"no terrain header", terrainBgl(noTerrain), "No terrain data present"},
        {"terrain header size", terrainBgl(terrainSize), "Unreadable terrain header"},
        {"terrain header version", terrainBgl(terrainVersion), "Unreadable terrain header"},
        {"terrain header past the end", terrainPastEnd, "Unreadable terrain header"},
        {"no sections", terrainBgl(TerrainSpec{}), "Unsupported filetype"},
        {"section form without beacons", sectionBgl({{0x22, {}}}), "Unsupported filetype"},
        {"LWM version 0x0400", terrainBgl(lwm0400), "No LWM indexes found"},
        {"LWM without entries", terrainBgl(noEntries), "No LWM indexes found"},
        {"LWM index header", terrainBgl(lwmIndex13), "Index Header size != 12"},
        {"VTP version", terrainBgl(vtpVersion), "Unreadable VTP header"},
        {"VTP index header", terrainBgl(vtpIndex15), "Unreadable VTP Index header"},
        {"VTP without entries", terrainBgl(vtpNoEntries), "Unreadable VTP texture header"},
        {"LWM and VTP broken", terrainBgl(bothBroken), "Unreadable VTP header"},
        {"TMF without the library", terrainBgl(tmfOnly), "TMFRender.dll not loaded - can't draw terrain"},
        {"TMF after a broken LWM", terrainBgl(lwmBrokenAndTmf), "TMFRender.dll not loaded - can't draw terrain"},
    };
    for (const auto& c : cases) {
        Harness h;
        const std::string path = h.folder.write("f.bgl", c.bytes);
        // A failed open returns 0, adds no file-list row and leaves the minimum cell at its 9999
        // start value.
        EXPECT_EQ(h.doc.OpenTerrainFile(path, false, false), 0) << c.what;
        EXPECT_EQ(h.messages.errors, std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(h.doc.fileList().size(), 0) << c.what;
        EXPECT_EQ(h.doc.m_minCellX, 9999) << c.what;
        // Opened quietly, the same file shows nothing.
        h.messages.errors.clear();
        // The same path opens again here because the failed open left nothing loaded to match
        // against; quiet suppresses the error message.
        EXPECT_EQ(h.doc.OpenTerrainFile(path, true, false), 0) << c.what;
        EXPECT_TRUE(h.messages.errors.empty()) << c.what;
    }
}

// An empty path, a missing file and a folder all return 0 without any message; a folder returns 0
// even when it holds files.
TEST(OpenTerrainFile, SilentRefusals) {
    Harness h;
    const std::string folder = h.folder.path();
    EXPECT_EQ(h.doc.OpenTerrainFile("", false, false), 0);
    EXPECT_EQ(h.doc.OpenTerrainFile(folder + "/missing.bgl", false, false), 0);
    EXPECT_EQ(h.doc.OpenTerrainFile(folder, false, false), 0);
    EXPECT_TRUE(h.messages.errors.empty());
}

TEST(OpenTerrainFile, LwmSectionWithRunCell) {
    TerrainSpec spec;
    spec.north = 5612345;
    spec.south = -111130;
    spec.east = 11930465;
    spec.west = -11930465 * 2;
    spec.lwm = LwmSpec{};
    spec.lwm->version = 0x0300;
    // One group whose bytes the LWM walker reads as one polygon, as the check on lwmPolygonCounts
    // shows.
    const Bytes group = Bytes().u16(1).u8(3).u16(0).u8(0).u16(0).u8(0).u24(1).u24(2).u24(3);
    spec.lwm->cells.push_back({0x19064203, group.v});              // run of 4 cells from column 100
    // The second cell's two bytes hold no polygon, so it counts 0.
    spec.lwm->cells.push_back({lwmCellId(101, 99, 1), Bytes().u16(0x0048).v});
    Harness h;
    const std::string path = h.folder.write("area/Coast_LWM.bgl", terrainBgl(spec));
    ASSERT_EQ(h.doc.OpenTerrainFile(path, false, false), 1);

    EXPECT_TRUE(h.messages.errors.empty());
    ASSERT_EQ(h.doc.m_lwmSectionCount(), 1);
    const TerrainSection& s = h.doc.m_lwmSections[0];
    EXPECT_EQ(s.version, 0x0300);
    EXPECT_EQ(s.fileName, path);
    EXPECT_EQ(s.listRow, 0);
    // The raw north and south values share one scale factor, and east and west share another.
    EXPECT_DOUBLE_EQ(s.north, 5612345 * 8.998429774004436e-06);
    EXPECT_DOUBLE_EQ(s.south, -1.0 * 111130 * 8.998429774004436e-06);
    EXPECT_DOUBLE_EQ(s.east, 11930465 * 8.381902968576665e-08);
    EXPECT_DOUBLE_EQ(s.west, -2.0 * 11930465 * 8.381902968576665e-08);
    // The section's fileTime must equal the file's modification time as stat reports it.
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(s.fileTime, st.st_mtime);
    ASSERT_EQ(s.cellCount, 2);
    EXPECT_EQ(s.cells[0].cellId, 0x19064203u);
    EXPECT_EQ(s.cells[0].offset, 0);
    EXPECT_EQ(s.cells[0].size, static_cast<std::int32_t>(group.size()));
    EXPECT_EQ(s.cells[1].offset, static_cast<std::int32_t>(group.size()));
    // The data is the two cell blocks back to back: the group's bytes, then the second cell's 2.
    EXPECT_EQ(s.dataSize, static_cast<std::int32_t>(group.size() + 2));
    EXPECT_EQ(lwmPolygonCounts(s), (std::vector<int>{1, 0}));

    // The run cell spans columns 100 to 103, and the second cell sets the minimum row to 99.
    EXPECT_EQ(h.doc.m_minCellX, 100);
    EXPECT_EQ(h.doc.m_maxCellX, 103);
    EXPECT_EQ(h.doc.m_minCellY, 99);
    EXPECT_EQ(h.doc.m_maxCellY, 100);
    ASSERT_EQ(h.doc.fileList().size(), 1);
    // The row shows only the file name, without its folder.
    EXPECT_EQ(h.doc.fileList().rows()[0].name, "Coast_LWM.bgl");
    EXPECT_TRUE(h.doc.fileList().rows()[0].checked);
}

TEST(OpenTerrainFile, LwmAndVtpInOneFileShareOneRow) {
    TerrainSpec spec;
    spec.lwm = oneCellLwm(200, 150);
    spec.vtp = VtpSpec{};
    spec.vtp->dataBeforeIndex = true; // the index header's cell-data offset is negative
    spec.vtp->cells.push_back({vtpCellId(201, 151, 0x123), Bytes().u16(1).u8(4).u8(1).u8(0).u8(1).u8(0x03).u32(0).u32(0).u32(0).v});
    spec.vtp->cells.push_back({vtpCellId(199, 149), Bytes().u16(0).v});
    spec.vtp->textures = {Bytes().str("grass").v, Bytes().str("1211road").u8(0x10).u8(0).str("x").v};
    Harness h;
    // Opened quietly first, so it takes file-list row 0, and both.bgl gets row 1.
    h.doc.OpenTerrainFile(h.folder.write("first.bgl", lwmFile(oneCellLwm(300, 300))), true, false);
    const std::string path = h.folder.write("both.bgl", terrainBgl(spec));
    // One LWM and one VTP section are read from the file, so the open returns 2.
    ASSERT_EQ(h.doc.OpenTerrainFile(path, false, false), 2);

    ASSERT_EQ(h.doc.m_vtpSectionCount(), 1);
    const TerrainSection& vtp = h.doc.m_vtpSections[0];
    EXPECT_EQ(vtp.listRow, 1);
    // Both sections read from one file point at the same row, and only one row is added for that
    // file.
    EXPECT_EQ(h.doc.m_lwmSections[1].listRow, 1);
    EXPECT_EQ(h.doc.fileList().size(), 2);
    EXPECT_EQ(vtp.version, 0x0100);
    ASSERT_EQ(vtp.cellCount, 2);
    // 19 bytes is the cell's block: a u16 (2), five u8 (5) and three u32 (12).
    EXPECT_EQ(vtp.cells[0].size, 19);
    struct Counter : VtpVisitor {
        int points = 0;
        void polygon(const VtpPolygon& p) override { points += static_cast<int>(p.points.size()); }
    } counter;
    EXPECT_TRUE(VtpWalker().walk(std::span(vtp.data).subspan(vtp.cells[0].offset, vtp.cells[0].size), counter));
    EXPECT_EQ(counter.points, 3);
    EXPECT_EQ(vtp.textureCount, 2);
    // specialTextureId picks the second of the two textures here.
    EXPECT_EQ(specialTextureId(vtp.textures, vtp.textureCount), 1);
    // VTP cells widen the bounds by their own column only.
    EXPECT_EQ(h.doc.m_minCellX, 199);
    EXPECT_EQ(h.doc.m_minCellY, 149);
    // The maximum column of 300 comes from first.bgl.
    EXPECT_EQ(h.doc.m_maxCellX, 300);
}

TEST(OpenTerrainFile, BrokenVtpBesideAGoodLwmShowsNoMessage) {
    TerrainSpec spec;
    spec.lwm = oneCellLwm(10, 10);
    spec.vtp = VtpSpec{};
    // A VTP size the reader rejects; because the LWM section was still read, the file counts as
    // opened and no message is shown.
    spec.vtp->size = 21;
    spec.vtp->cells.push_back({vtpCellId(10, 10), Bytes().u16(0).v});
    Harness h;
    EXPECT_EQ(h.doc.OpenTerrainFile(h.folder.write("f.bgl", terrainBgl(spec)), false, false), 1);
    EXPECT_TRUE(h.messages.errors.empty());
    EXPECT_EQ(h.doc.m_vtpSectionCount(), 0);
}

TEST(OpenTerrainFile, VtpWithoutATextureListKeepsItsCells) {
    TerrainSpec spec;
    spec.vtp = VtpSpec{};
    // A texture header size that makes the texture list unreadable; the section is still kept with
    // its cells and no textures.
    spec.vtp->textureHeaderSize = 24;
    spec.vtp->textures = {Bytes().str("a").v};
    spec.vtp->cells.push_back({vtpCellId(10, 10), Bytes().u16(0).v});
    Harness h;
    EXPECT_EQ(h.doc.OpenTerrainFile(h.folder.write("f.bgl", terrainBgl(spec)), false, false), 1);
    EXPECT_EQ(h.doc.m_vtpSections[0].textureCount, 0);
    EXPECT_TRUE(h.doc.m_vtpSections[0].textures.empty());
}

TEST(OpenTerrainFile, ShortReadKeepsDeclaredPositions) {
    TerrainSpec spec;
    spec.lwm = LwmSpec{};
    // The first block claims 100 bytes; only its own 2 and the 2 of the second block follow in
    // the file, so it reads 4. The second block claims 2 and starts at its declared offset 100
    // (it reads the last 2 bytes of the file, which are its own).
    spec.lwm->cells.push_back({lwmCellId(1, 1), Bytes().u16(0x0020).v, 100});
    spec.lwm->cells.push_back({lwmCellId(2, 1), Bytes().u16(0x0000).v});
    auto bytes = terrainBgl(spec);
    Harness h;
    // The short read is reported on standard output as one line, not through the message port.
    testing::internal::CaptureStdout();
    ASSERT_EQ(h.doc.OpenTerrainFile(h.folder.write("f.bgl", bytes), false, false), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Error reading coast data : ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    const TerrainSection& s = h.doc.m_lwmSections[0];
    ASSERT_EQ(s.cellCount, 2);
    EXPECT_EQ(s.cells[0].size, 4);
    EXPECT_EQ(s.cells[1].offset, 100);
    EXPECT_EQ(s.cells[1].size, 2);
    // 102 is the second block's declared offset 100 plus its 2 bytes, so the data is sized by
    // declared positions, not by what was read.
    EXPECT_EQ(s.dataSize, 102);
    EXPECT_TRUE(h.messages.errors.empty());
}

TEST(OpenTerrainFile, DamagedCountsAndSizesStayWithinTheFile) {
    TerrainSpec spec;
    spec.lwm = oneCellLwm(10, 10);
    // The count is damaged, but only the entries that are present are kept: one from oneCellLwm
    // plus the one pushed below, for 2.
    spec.lwm->indexCount = 0xFFFFFFFF; // reads the one entry that is there
    spec.lwm->cells.push_back({lwmCellId(11, 10), Bytes().u16(0).v, 0xFFFFFFF0}); // a 4 GB block
    Harness h;
    testing::internal::CaptureStdout();
    const std::string path = h.folder.write("f.bgl", terrainBgl(spec));
    ASSERT_EQ(h.doc.OpenTerrainFile(path, false, false), 1);
    testing::internal::GetCapturedStdout();
    const TerrainSection& s = h.doc.m_lwmSections[0];
    EXPECT_EQ(s.cellCount, 2);
    // The data held stays within a small multiple of the file size, whatever the declared sizes.
    EXPECT_LE(s.data.size(), 4 * std::filesystem::file_size(path));
    // The oversized block keeps only the 2 bytes that are actually in the file.
    EXPECT_EQ(s.cells[1].size, 2);
}

// A path already loaded, in any letter case, returns 0 and adds no section, no row and no message.
TEST(OpenTerrainFile, AlreadyLoadedFileIsIgnoredWhateverItsCase) {
    Harness h;
    const std::string path = h.folder.write("Area.BGL", lwmFile(oneCellLwm(10, 10)));
    ASSERT_EQ(h.doc.OpenTerrainFile(path, false, false), 1);
    std::string upper = path;
    // Upper-cases the whole path, folder included.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(h.doc.OpenTerrainFile(path, false, false), 0);
    EXPECT_EQ(h.doc.OpenTerrainFile(upper, false, false), 0);
    EXPECT_TRUE(h.messages.errors.empty());
    EXPECT_EQ(h.doc.m_lwmSectionCount(), 1);
    EXPECT_EQ(h.doc.fileList().size(), 1);
}

TEST(OpenTerrainFile, ReloadRefillsInPlace) {
    Harness h;
    const std::string a = h.folder.write("a.bgl", lwmFile(oneCellLwm(50, 50)));
    const std::string b = h.folder.write("b.bgl", lwmFile(oneCellLwm(60, 60)));
    h.doc.OpenTerrainFile(a, true, false);
    h.doc.OpenTerrainFile(b, true, false);
    // Unchecks a.bgl's row so the test can show that a reload keeps the row's check state.
    h.doc.fileList().setChecked(0, false);

    // a.bgl now holds two cells, one of them further east, and a VTP section it had not before.
    TerrainSpec changed;
    changed.lwm = oneCellLwm(50, 50);
    changed.lwm->version = 0x0100;
    changed.lwm->cells.push_back({lwmCellId(70, 50), Bytes().u16(0).v});
    changed.vtp = VtpSpec{};
    changed.vtp->cells.push_back({vtpCellId(50, 50), Bytes().u16(0).v});
    writeFile(a, terrainBgl(changed));
    // With reload set, the LWM and VTP sections are read again from the rewritten file, so the
    // open returns 2 instead of being refused as already loaded.
    ASSERT_EQ(h.doc.OpenTerrainFile(a, true, true), 2);

    ASSERT_EQ(h.doc.m_lwmSectionCount(), 2);
    // The refilled section keeps index 0 and row 0, ahead of b.bgl's, and takes the file's new
    // version and cell count.
    const TerrainSection& s = h.doc.m_lwmSections[0];
    EXPECT_EQ(s.fileName, a);
    EXPECT_EQ(s.listRow, 0);
    EXPECT_EQ(s.version, 0x0100);
    EXPECT_EQ(s.cellCount, 2);
    EXPECT_EQ(h.doc.m_lwmSections[1].fileName, b);
    // The new VTP section joins the file's row; no row is added and the check stays.
    EXPECT_EQ(h.doc.m_vtpSections[0].listRow, 0);
    EXPECT_EQ(h.doc.fileList().size(), 2);
    EXPECT_FALSE(h.doc.fileList().isChecked(0));
    // The reload still widens the bounds to the new eastern cell at column 70.
    EXPECT_EQ(h.doc.m_maxCellX, 70);
}

TEST(OpenTerrainFile, FolderTreeIsReadRecursively) {
    Harness h;
    const auto& f = h.folder;
    f.write("tree/b.bgl", lwmFile(oneCellLwm(10, 10)));
    // Files are tried whatever their extension.
    f.write("tree/a.txt", lwmFile(oneCellLwm(11, 10))); // any name is tried
    // An unreadable file inside a folder is skipped without any message.
    f.write("tree/notes.bgl", std::vector<std::uint8_t>(300, ' '));
    f.write("tree/sub/deeper/c", lwmFile(oneCellLwm(12, 10)));
    // A folder whose name starts with a dot is not read: its cell at column 13 appears in no row.
    f.write("tree/.hidden/d.bgl", lwmFile(oneCellLwm(13, 10)));
    // A link back up the tree must not make the walk endless.
    std::filesystem::create_directory_symlink("../..", std::filesystem::path(f.path()) / "tree/sub/up");
    const double zoom = h.doc.m_pixelsPerCell;

    EXPECT_EQ(h.doc.OpenTerrainFile(f.path() + "/tree/", false, false), 0);
    EXPECT_TRUE(h.messages.errors.empty());
    // A folder open never fits to the window, so the zoom is unchanged.
    EXPECT_EQ(h.doc.m_pixelsPerCell, zoom);
    std::vector<std::string> rows;
    for (const auto& row : h.doc.fileList().rows())
        rows.push_back(row.name);
    // The rows come in this order: a.txt, then b.bgl, then the file two folders deeper.
    EXPECT_EQ(rows, (std::vector<std::string>{"a.txt", "b.bgl", "c"}));
    EXPECT_EQ(h.doc.m_lwmSectionCount(), 3);
}

TEST(OpenTerrainFile, TrailMovesWithTheMinimumCell) {
    Harness h;
    h.doc.OpenTerrainFile(h.folder.write("east.bgl", lwmFile(oneCellLwm(100, 80))), true, false);
    h.doc.StartTrail();
    // StartTrail allocates the full capacity of 1080 slots, each starting free at (0, 0).
    ASSERT_EQ(h.doc.m_trail.size(), 1080u);
    h.doc.m_trail[0] = {100, 200};
    h.doc.m_trail[5] = {-3, 0};
    // This file lowers the minimum cell from (100, 80) to (98, 79), so every used point must move
    // by the change.
    h.doc.OpenTerrainFile(h.folder.write("west.bgl", lwmFile(oneCellLwm(98, 79))), true, false);
    // A cell is 8192 sub-cell units: two columns move x by 16384, one row moves y by 8192.
    EXPECT_EQ(h.doc.m_trail[0].x, 100 + 2 * 8192);
    EXPECT_EQ(h.doc.m_trail[0].y, 200 + 8192);
    // A negative x is still a used slot and is shifted too; only (0, 0) counts as free.
    EXPECT_EQ(h.doc.m_trail[5].x, -3 + 2 * 8192);
    EXPECT_EQ(h.doc.m_trail[1].x, 0); // free slots stay free
    EXPECT_EQ(h.doc.m_trail[1].y, 0);

    // StopTrail frees the slots and resets the count.
    h.doc.StopTrail();
    EXPECT_TRUE(h.doc.m_trail.empty());
    EXPECT_EQ(h.doc.m_trailCount, 0);
}

TEST(OpenTerrainFile, FitsTheLoadedAreaToTheWindow) {
    struct Case {
        std::optional<ClientSize> client;
        bool quiet;
        std::vector<std::pair<int, int>> cells;
        double zoom;
    };
    // Each expected zoom is the smaller client side divided by d: 600/1 = 600, 600/3 = 200, 500/4
    // = 125.
    const std::vector<Case> cases = {
        {ClientSize{800, 600}, false, {{10, 10}}, 600.0},            // one cell: d = 1
        {ClientSize{800, 600}, false, {{10, 10}, {13, 11}}, 200.0},  // d = 3 columns
        {ClientSize{500, 900}, false, {{10, 10}, {11, 14}}, 125.0},  // d = 4 rows
        {ClientSize{800, 600}, true, {{10, 10}}, 256.0},             // quiet: no fit
        {std::nullopt, false, {{10, 10}}, 256.0},                    // no view: no fit
    };
    for (const auto& c : cases) {
        Harness h;
        FixedClientSize view(c.client);
        h.doc.setClientSizePort(&view);
        LwmSpec lwm;
        for (const auto& [x, y] : c.cells)
            lwm.cells.push_back({lwmCellId(x, y), Bytes().u16(0x48).v});
        h.doc.OpenTerrainFile(h.folder.write("f.bgl", lwmFile(lwm)), c.quiet, false);
        // Quiet opens and documents without a client size keep the starting 256 pixels per cell.
        EXPECT_DOUBLE_EQ(h.doc.m_pixelsPerCell, c.zoom) << c.cells.size();
        // The fit leaves the horizontal pan at 0.
        EXPECT_EQ(h.doc.m_panX, 0);
    }
}

TEST(CTarnbrookDoc, PixelConversions) {
    Harness h;
    // With no map section loaded, both conversions return 0.0.
    EXPECT_EQ(h.doc.PixelToLatitude(300), 0.0);
    EXPECT_EQ(h.doc.PixelToLongitude(300), 0.0);
    h.doc.OpenTerrainFile(h.folder.write("f.bgl", lwmFile(oneCellLwm(384, 256))), true, false);
    // Sets the zoom back to 256 after the loud-free quiet open, so one cell spans 256 pixels.
    h.doc.m_pixelsPerCell = 256.0;
    // Pixel 0 is the minimum cell's corner, cell 384, which maps to 0.0 degrees of longitude; row
    // 256 maps to 0.0 degrees of latitude.
    EXPECT_DOUBLE_EQ(h.doc.PixelToLongitude(0), 0.0);
    EXPECT_DOUBLE_EQ(h.doc.PixelToLatitude(0), 0.0);
    // 512 pixels are two cells, and each cell is 0.46875 degrees of longitude wide.
    EXPECT_DOUBLE_EQ(h.doc.PixelToLongitude(512), 2 * 0.46875);
    // 128 pixels are half a cell down, and latitude falls as y grows, by 0.3515625 degrees per
    // cell.
    EXPECT_DOUBLE_EQ(h.doc.PixelToLatitude(128), -0.3515625 / 2);
    // The pan is in the same 8192-per-cell units as the trail.
    h.doc.m_panX = 8192; // the minimum cell starts one cell east of the window's edge
    // With that pan, pixel 0 lies one cell west of the minimum cell, one cell width below zero.
    EXPECT_DOUBLE_EQ(h.doc.PixelToLongitude(0), -0.46875);
}

TEST(CTarnbrookDoc, ClearSectionsEmptiesAllButZoomAndTrailCapacity) {
    Harness h;
    h.doc.OpenTerrainFile(h.folder.write("f.bgl", lwmFile(oneCellLwm(10, 10))), false, false);
    h.doc.StartTrail();
    h.doc.m_panX = 5;
    h.doc.m_pixelsPerCell = 77.0;
    // A changed capacity must survive ClearSections, as must the zoom set above.
    h.doc.m_trailCapacity = 20;
    h.doc.ClearSections();
    EXPECT_EQ(h.doc.m_lwmSectionCount(), 0);
    EXPECT_TRUE(h.doc.m_lwmSections.empty());
    EXPECT_EQ(h.doc.m_minCellX, 9999);
    EXPECT_EQ(h.doc.m_minCellY, 9999);
    EXPECT_EQ(h.doc.m_maxCellX, 1);
    EXPECT_EQ(h.doc.m_maxCellY, 1);
    // The pan is reset to 0, while the zoom keeps its value of 77.
    EXPECT_EQ(h.doc.m_panX, 0);
    EXPECT_TRUE(h.doc.m_trail.empty());
    EXPECT_EQ(h.doc.m_pixelsPerCell, 77.0);
    EXPECT_EQ(h.doc.m_trailCapacity, 20);
    // The file list's row stays even though its sections are gone.
    EXPECT_EQ(h.doc.fileList().size(), 1); // rows are Close All's to remove
}

} // namespace
} // namespace tarnbrook
