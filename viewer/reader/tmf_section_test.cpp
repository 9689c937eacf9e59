// TMF sections as the document loads them through the TMFRender entry points, here a fake
// library that reports fixed values and counts its contexts.

#include "viewer/reader/bgl_fixture.h"
#include "viewer/reader/tarnbrook_doc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tarnbrook {
namespace {

using namespace fixture;

// Serves the TMFRender entry points from static state that the capture-free lambdas in api() reach
// directly: live holds contexts created and not yet deleted, scanned the last index, calls the
// order of the queries, and the remaining fields the values those queries return. The bounds all
// differ, so a test can tell which query fed which edge.
struct FakeTmf {
    static inline std::set<std::intptr_t> live;
    // reset() leaves next alone, so ids keep rising across tests and a reloaded section cannot get
    // back an earlier pointer; the first id is 1, so no context is null.
    static inline std::intptr_t next = 0;
    static inline std::vector<std::uint8_t> scanned;
    static inline std::string calls; // the queries after the scan, in order
    static inline int totalCells = 1;
    static inline int cellsX = 2;
    static inline int cellsY = 3;
    static inline int dataSize = 4;
    static inline double minLat = 40.0, maxLat = 39.0, minLong = -1.0, maxLong = 0.0;

    // The statics outlive each test, so every test and every table case starts here.
    static void reset() {
        live.clear();
        scanned.clear();
        calls.clear();
        totalCells = 1;
        cellsX = 2;
        cellsY = 3;
        dataSize = 4;
        minLat = 40.0;
        maxLat = 39.0;
        minLong = -1.0;
        maxLong = 0.0;
    }

    static TmfRenderApi api() {
        TmfRenderApi a;
        a.TMFCreateContext = [] { live.insert(++next); return reinterpret_cast<void*>(next); };
        a.TMFSetContext = [](void*) {};
        a.TMFDeleteContext = [](void* c) { live.erase(reinterpret_cast<std::intptr_t>(c)); };
        a.TMFScanIndex = [](const std::uint8_t* index, std::int32_t size) { scanned.assign(index, index + size); };
        // Each query appends its name, so a test can check the order the document asks in.
        a.TMFTotalCells = [] { calls += "TotalCells "; return totalCells; };
        a.TMFCellsX = [] { calls += "CellsX "; return cellsX; };
        a.TMFCellsY = [] { calls += "CellsY "; return cellsY; };
        a.TMFDataSize = [] { calls += "DataSize "; return dataSize; };
        a.TMFMinLat = [] { calls += "MinLat "; return minLat; };
        a.TMFMaxLat = [] { calls += "MaxLat "; return maxLat; };
        a.TMFMinLong = [] { calls += "MinLong "; return minLong; };
        a.TMFMaxLong = [] { calls += "MaxLong "; return maxLong; };
        return a;
    }
};

// Gives the tests a tile to put into a cache slot and later see removed.
struct Tile : CachedTile {};

class TmfSections : public testing::Test {
protected:
    // api is declared before doc, so the table doc points at is built before doc and destroyed
    // after it.
    void SetUp() override {
        FakeTmf::reset();
        doc.setTmfRender(&api);
        doc.setMessagePort(&messages);
    }
    std::string write(const std::string& name, const TerrainSpec& spec) { return folder.write(name, terrainBgl(spec)); }

    TmfRenderApi api = FakeTmf::api();
    CTarnbrookDoc doc;
    RecordingMessagePort messages;
    ScratchFolder folder;
};

TEST_F(TmfSections, ElevationSetsTheBoundsBeforeLwmWidensThem) {
    TerrainSpec spec;
    // The LWM cell makes the file's second section, hence the count of 2 below.
    spec.elevation = TmfSpec{{}, {1, 2, 3}, {9, 8, 7, 6}};
    spec.lwm = LwmSpec{};
    spec.lwm->cells.push_back({lwmCellId(390, 150), Bytes().u16(0x48).v});
    const std::string path = write("tmf.bgl", spec);
    ASSERT_EQ(doc.OpenTerrainFile(path, false, false), 2);

    EXPECT_EQ(FakeTmf::scanned, (std::vector<std::uint8_t>{1, 2, 3}));
    // After the scan the document asks for the cell total, the four bounds, then the grid and data
    // sizes, in this order.
    EXPECT_EQ(FakeTmf::calls, "TotalCells MinLat MinLong MaxLat MaxLong CellsY CellsX DataSize ");
    ASSERT_EQ(doc.m_tmfElevationSectionCount(), 1);
    const TerrainSection& s = doc.m_tmfElevationSections[0];
    EXPECT_EQ(s.version, 0);
    // MinLat becomes the north edge, MaxLat the south, MinLong the east and MaxLong the west.
    EXPECT_EQ(s.north, 40.0);
    EXPECT_EQ(s.south, 39.0);
    EXPECT_EQ(s.east, -1.0);
    EXPECT_EQ(s.west, 0.0);
    // cellCount is CellsX x CellsY = 2 x 3 = 6, not TotalCells, and each cell gets an empty cache
    // slot with tileX -1.
    EXPECT_EQ(s.cellCount, 6);
    EXPECT_EQ(s.dataSize, 4);
    EXPECT_EQ(s.data, (std::vector<std::uint8_t>{9, 8, 7, 6}));
    EXPECT_EQ(s.textures, (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_EQ(s.tmfCache.size(), 6u);
    EXPECT_EQ(s.tmfCache[5].tileX, -1);
    EXPECT_EQ(s.listRow, 0);
    EXPECT_EQ(s.fileName, path);
    // A loaded section keeps its context open.
    EXPECT_EQ(FakeTmf::live.size(), 1u);

    // TMF first: (-1 + 180) x 256/120 = 381.9 and (90 - 40) x 256/90 = 142.2 cut toward zero;
    // then the LWM cell at (390, 150) widens the east and south.
    EXPECT_EQ(doc.m_minCellX, 381);
    EXPECT_EQ(doc.m_minCellY, 142);
    EXPECT_EQ(doc.m_maxCellX, 390);
    EXPECT_EQ(doc.m_maxCellY, 150);
    EXPECT_EQ(doc.fileList().size(), 1);
}

TEST_F(TmfSections, LaterTmfFilesLeaveTheBoundsAndDropEveryCachedTile) {
    TerrainSpec first;
    first.elevation = TmfSpec{{}, {1}, {}};
    // The data size must fit in the file, so with no cell data it is 0.
    FakeTmf::dataSize = 0;
    doc.OpenTerrainFile(write("a.bgl", first), true, false);
    doc.m_tmfElevationSections[0].tmfCache[0].tile = std::make_unique<Tile>();
    doc.m_tmfElevationSections[0].tmfCache[0].tileX = 3;
    const auto bounds = std::vector<int>{doc.m_minCellX, doc.m_minCellY, doc.m_maxCellX, doc.m_maxCellY};

    // The second file reports other latitudes, yet the bounds read before it stay as they were.
    FakeTmf::minLat = 10;
    FakeTmf::maxLat = 9;
    TerrainSpec second;
    second.landclass = TmfSpec{{}, {2}, {}};
    ASSERT_EQ(doc.OpenTerrainFile(write("b.bgl", second), true, false), 1);
    // Landclass sections carry version 1 where elevation sections carry 0.
    EXPECT_EQ(doc.m_tmfClassSections[0].version, 1);
    EXPECT_EQ(bounds, (std::vector<int>{doc.m_minCellX, doc.m_minCellY, doc.m_maxCellX, doc.m_maxCellY}));
    // Opening the second file empties the slot filled in the first file's section.
    EXPECT_EQ(doc.m_tmfElevationSections[0].tmfCache[0].tile, nullptr);
    EXPECT_EQ(doc.m_tmfElevationSections[0].tmfCache[0].tileX, -1);
}

TEST_F(TmfSections, RefusedSectionsLeaveNoContext) {
    struct Case {
        const char* what;
        TmfSpec tmf;
        int totalCells;
        int dataSize;
        std::string message;
    };
    // Each case is refused with its message: no cells, an empty index, a header size the reader
    // rejects, or a data size beyond the file.
    const std::vector<Case> cases = {
        {"no cells", TmfSpec{{}, {1}, {}}, 0, 4, "No TMF elevation indexes found"},
        {"empty index", TmfSpec{{}, {}, {}}, 1, 4, "No TMF elevation indexes found"},
        {"header size", TmfSpec{45, {1}, {}}, 1, 4, "Unreadable TMF elevation header"},
        {"data larger than the file", TmfSpec{{}, {1}, {}}, 1, 1 << 30, "No TMF elevation indexes found"},
    };
    for (const auto& c : cases) {
        FakeTmf::reset();
        FakeTmf::totalCells = c.totalCells;
        FakeTmf::dataSize = c.dataSize;
        messages.errors.clear();
        TerrainSpec spec;
        spec.elevation = c.tmf;
        // A refused section counts 0 and leaves no live context.
        EXPECT_EQ(doc.OpenTerrainFile(write(std::string(c.what) + ".bgl", spec), false, false), 0) << c.what;
        EXPECT_EQ(messages.errors, std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(FakeTmf::live.empty()) << c.what;
    }
    EXPECT_EQ(doc.m_tmfElevationSectionCount(), 0);
}

TEST_F(TmfSections, ReloadAndClearDeleteTheContexts) {
    TerrainSpec spec;
    spec.elevation = TmfSpec{{}, {1}, {1, 2, 3, 4}};
    const std::string path = write("a.bgl", spec);
    doc.OpenTerrainFile(path, true, false);
    doc.fileList().setChecked(0, false);
    const void* before = doc.m_tmfElevationSections[0].tmfContext;
    // Reopening the same path replaces its section: the count stays 1, the context is new and the
    // old one is deleted.
    ASSERT_EQ(doc.OpenTerrainFile(path, true, true), 1);
    EXPECT_EQ(doc.m_tmfElevationSectionCount(), 1);
    EXPECT_NE(doc.m_tmfElevationSections[0].tmfContext, before);
    EXPECT_EQ(FakeTmf::live.size(), 1u);
    EXPECT_EQ(doc.fileList().size(), 1);
    doc.ClearSections();
    EXPECT_TRUE(FakeTmf::live.empty());
}

// No TMF entry points are set, so the elevation section is not loaded; the readable LWM cell still
// gives one section and no error.
TEST(TmfWithoutLibrary, ReadableLwmHidesTheMessage) {
    TerrainSpec spec;
    spec.elevation = TmfSpec{{}, {1}, {}};
    spec.lwm = LwmSpec{};
    spec.lwm->cells.push_back({lwmCellId(10, 10), Bytes().u16(0x48).v});
    ScratchFolder folder;
    CTarnbrookDoc doc;
    RecordingMessagePort messages;
    doc.setMessagePort(&messages);
    EXPECT_EQ(doc.OpenTerrainFile(folder.write("f.bgl", terrainBgl(spec)), false, false), 1);
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(doc.m_tmfElevationSectionCount(), 0);
}

} // namespace
} // namespace tarnbrook
