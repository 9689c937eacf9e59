/*
 * Tests the map file set end to end. A store from a real read-in goes through saveMap and then
 * quickLoadMap or loadMap, and must come back identical and write the same LWM text. Other tests
 * pin the byte layout of the files. Refusals for a wrong memory setting and for a missing or
 * damaged file must each leave the target store unchanged. A failed save must keep the old files
 * and leave no staging names behind, and stored fuzz inputs must load or be refused, re-encoding
 * to files that pass their own check. Each test makes its own MapFolder, so no files are shared
 * between tests.
 */
#include "fuzz/savedmap_input.h"
#include "generator/mapfiles/map_files.h"
#include "generator/mapfiles/map_load.h"
#include "generator/mapfiles/map_save.h"
#include "generator/mapfiles/map_test_fixture.h"
#include "generator/model/whole_file.h"
#include "generator/writers/lwm_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace varnock {
namespace {

namespace fs = std::filesystem;
using map_test::expectSameMap;
using map_test::ReadInProject;

// A temporary project folder whose base is the maps folder plus project name "p", the form
// mapFilePath and saveMap expect.
struct MapFolder {
    test::TempFolder folder;
    fs::path base = folder.path() / "bitmaps" / "maps" / "p";

    fs::path file(const char* suffix) const { return mapFilePath(base, suffix); }
    // A missing or unreadable file reads as the empty string, so comparisons still run when a file
    // is gone or replaced by a folder.
    std::string read(const char* suffix) const { return readWholeFile(file(suffix)).value_or(""); }
};

// Builds the LWM source text with a default current line type, no extra options and the store's
// own LOD8 cells; equal text for two stores means the writer sees no difference between them.
std::string lwmText(const MapPointStore& store, const LineTypeTable& table) {
    LineType current;
    RecordingReporter r;
    return buildLwmSource({store, table, current, store.n8.cellsForWriters(), "", {}}, r).text;
}

// A store of the same capacity whose every array holds something else.
MapPointStore scrambled(int capacity) {
    // Starts from a fresh store of the same capacity and changes several arrays, the palette and
    // the count, so a load that skipped any of them would fail expectSameMap, and a refused load
    // can be seen to leave these values in place.
    MapPointStore s(capacity);
    std::fill(s.n8x.begin(), s.n8x.end(), 7);
    std::fill(s.x13.begin(), s.x13.end(), 9);
    std::fill(s.grp13.begin(), s.grp13.end(), 3);
    std::fill(s.tag.begin(), s.tag.end(), 2.0);
    s.palette[5] = {1, 2, 3};
    s.lastIndex = 11;
    return s;
}

TEST(MapFiles, SaveThenQuickLoadGivesTheSameStoreAndTheSameLwmFile) {
    ReadInProject project;
    ASSERT_TRUE(project.result.succeeded()) << project.reporter.lastStatus();
    // Fill squares sit after readInCount up to lastIndex, so this makes sure the round trip
    // carries entries that read-in did not trace.
    ASSERT_GT(project.store.lastIndex, project.store.readInCount) << "the project should have fill squares";
    MapFolder maps;
    RecordingReporter saving;
    ASSERT_TRUE(saveMap(project.store, maps.base, saving));
    EXPECT_EQ(saving.printed.front(), "  Saving map....");
    EXPECT_EQ(saving.printed[1], "    Saving " + maps.file("_n8x.map").string());
    EXPECT_EQ(saving.printed.back(), "Map saved.");

    // Loading over a scrambled store rather than an empty one shows every compared part was
    // overwritten by the files.
    MapPointStore loaded = scrambled(map_test::kMemory);
    RecordingReporter loading;
    // quickLoadMap reads the clock once before reading and once in reportLoadTime: 11.25 - 10.0
    // gives the 1.25 seconds expected below.
    ScriptedClock clock{10.0, 11.25};
    ASSERT_TRUE(quickLoadMap(maps.base, map_test::kMemory, loaded, loading, clock).succeeded())
        << loading.lastStatus();
    expectSameMap(loaded, project.store);
    EXPECT_EQ(loading.printed.front(), "  Loading map....");
    // The variables file is loaded last, and the load time goes to the status line rather than to
    // printed lines, so the last printed line is this one.
    EXPECT_EQ(loading.printed.back(), "     Loading " + maps.file("_variables.map").string());
    EXPECT_EQ(loading.lastStatus(), " Load time: 1.25 seconds");

    // The LWM text must be non-trivial, holding a polygon, before the equality below means
    // anything.
    const std::string written = lwmText(project.store, project.table);
    EXPECT_NE(written.find("LWMPoly2"), std::string::npos);
    EXPECT_EQ(lwmText(loaded, project.table), written);
}

// The layout that other tools of the project's users read: no header, little-endian elements,
// every index 0 to the capacity, tagged values for the optional fields and the variables.
TEST(MapFiles, FilesHoldEveryArrayInItsWidth) {
    MapPointStore s(10000);
    s.n8x[1] = -2;
    s.grp13[1] = 0x01020304;
    s.fill_right[2] = 5.0;
    s.tag[3] = 70000.0;
    s.tag[4] = 0.5;
    s.palette[1] = {10, 20, 30};
    s.lastIndex = 4;
    s.readInCount = 3;
    s.vtpPointCount = 2;
    MapFolder maps;
    RecordingReporter r;
    ASSERT_TRUE(saveMap(s, maps.base, r));

    const std::size_t n = 10001;
    EXPECT_EQ(maps.read("_n8x.map").size(), 2 * n);
    EXPECT_EQ(maps.read("_n8x.map").substr(2, 2), "\xfe\xff");
    EXPECT_EQ(maps.read("_x13.map").size(), n);
    EXPECT_EQ(maps.read("_grp13.map").substr(4, 4), "\x04\x03\x02\x01");
    const std::string fill = maps.read("_fill_right.map");
    EXPECT_EQ(fill.substr(0, 10), std::string("\x00\x00\x00\x00\x02\x00\x05\x00\x00\x00", 10))
        << "empty, empty, then 5 as a 16-bit integer, then empty";
    const std::string tag = maps.read("_tag.map");
    EXPECT_EQ(tag.substr(6, 6), std::string("\x03\x00\x70\x11\x01\x00", 6)) << "70000 as a 32-bit integer";
    EXPECT_EQ(tag.substr(12, 10), std::string("\x05\x00\x00\x00\x00\x00\x00\x00\xe0\x3f", 10))
        << "0.5 as a real";
    const std::string palette = maps.read("_palette.map");
    EXPECT_EQ(palette.size(), 257u * 4);
    EXPECT_EQ(palette.substr(4, 4), std::string("\x0a\x14\x1e\x00", 4));
    EXPECT_EQ(maps.read("_n8.map").size(), 1001u * 4) << "1001 entries of -1, each a 16-bit integer";
    EXPECT_EQ(maps.read("_variables.map"), std::string("\x03\x00\x04\x00\x00\x00"
                                                       "\x03\x00\x03\x00\x00\x00"
                                                       "\x02\x00\x00\x00"
                                                       "\x11\x00\xfb"
                                                       "\x11\x00\xfc"
                                                       "\x03\x00\x02\x00\x00\x00"
                                                       "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                                                       38));
}

TEST(MapFiles, LoadRepeatsTheReadInPostProcessing) {
    struct Case {
        bool autoFill;
        bool fillSquaresExpected;
    };
    // Both auto-fill settings: post-processing runs in each, but only with auto-fill are fill
    // squares added back.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.autoFill);
        ReadInProject project;
        ASSERT_TRUE(project.result.succeeded());
        MapFolder maps;
        RecordingReporter r;
        ASSERT_TRUE(saveMap(project.store, maps.base, r));

        MapPointStore loaded = scrambled(map_test::kMemory);
        // Two clock readings, 5.0 and 7.5, give the 2.5 seconds checked below.
        ScriptedClock clock{5.0, 7.5};
        const MapLoadResult result = loadMap(maps.base, map_test::kMemory, loaded, project.table, LineType{},
                                             PostProcessingOptions{true, c.autoFill}, r, clock);
        ASSERT_TRUE(result.succeeded()) << r.lastStatus();
        EXPECT_EQ(r.lastStatus(), " Load time: 2.5 seconds");
        EXPECT_NE(std::find(r.printed.begin(), r.printed.end(), "Adding interpolated points...."),
                  r.printed.end());
        EXPECT_NE(std::find(r.printed.begin(), r.printed.end(), "Adding LOD13 fill points...."),
                  r.printed.end());
        if (c.fillSquaresExpected) {
            // Slots emptied and made again, the fill squares dropped and added again: all as read-in left it.
            expectSameMap(loaded, project.store);
        } else {
            // Without auto-fill the fill squares are not made again, so the store ends at the
            // read-in points.
            EXPECT_EQ(loaded.lastIndex, project.store.readInCount);
            // Takes entries 0 to readInCount inclusive; later indices held fill squares in the
            // saved store and are not compared.
            const auto upTo = [&](const auto& v) {
                return std::vector(v.begin(), v.begin() + project.store.readInCount + 1);
            };
            EXPECT_EQ(upTo(loaded.x13), upTo(project.store.x13));
            EXPECT_EQ(upTo(loaded.y13), upTo(project.store.y13));
            EXPECT_EQ(upTo(loaded.fill_right), upTo(project.store.fill_right));
        }
    }
}

// A store whose slots were spoiled (as an older program version or a hand edit might leave them)
// gets them made anew by LOAD, and the LWM file is the one read-in gave.
TEST(MapFiles, LoadMakesTheSlotsAnew) {
    ReadInProject project;
    MapPointStore spoiled = project.store;
    // An entry slot is an index where grp13 differs from the entry before; i > 0 leaves out index
    // 0, and std::max keeps i - 1 in range for it.
    for (int i = 0; i <= spoiled.readInCount; ++i) {
        if (spoiled.grp13[i] != spoiled.grp13[std::max(i - 1, 0)] && i > 0)
            spoiled.x13[i] = 77; // every entry slot
    }
    MapFolder maps;
    RecordingReporter r;
    ASSERT_TRUE(saveMap(spoiled, maps.base, r));
    MapPointStore loaded(map_test::kMemory);
    // One clock value is enough here since the load time is not checked.
    ScriptedClock clock{0.0};
    ASSERT_TRUE(loadMap(maps.base, map_test::kMemory, loaded, project.table, LineType{},
                        PostProcessingOptions{true, true}, r, clock)
                    .succeeded());
    EXPECT_EQ(loaded.x13, project.store.x13);
    EXPECT_EQ(lwmText(loaded, project.table), lwmText(project.store, project.table));
}

TEST(MapFiles, AMapOfAnotherMemorySettingIsRefused) {
    ReadInProject project;
    MapFolder maps;
    RecordingReporter r;
    ASSERT_TRUE(saveMap(project.store, maps.base, r));

    // The saved first file holds 20001 two-byte entries, 40002 bytes; a capacity of 30000 expects
    // 60002. The length is even, so checkCapacity reports a saved memory of 40002 / 2 - 1 = 20000.
    MapPointStore other(30000);
    other.lastIndex = 5;
    // A copy taken before the refused load, to show the refusal changed nothing, lastIndex
    // included.
    const MapPointStore before = other;
    ScriptedClock clock{0.0};
    const MapLoadResult result = quickLoadMap(maps.base, 30000, other, r, clock);
    EXPECT_EQ(result.outcome, MapLoadOutcome::MemoryMismatch);
    EXPECT_EQ(result.savedMemory, map_test::kMemory);
    EXPECT_EQ(r.lastStatus(), "  Map saved with memory setting 20000, not 30000 - set MEMORY on TOOLS panel "
                              "to 20000 and load again.");
    expectSameMap(other, before);

    // With MEMORY set as the message says, the store takes the map's size.
    ASSERT_TRUE(quickLoadMap(maps.base, map_test::kMemory, other, r, clock).succeeded());
    // The second load succeeds and replaces the 30000-capacity store with one of the map's
    // capacity.
    expectSameMap(other, project.store);
}

// Whatever is wrong with the set, the store stays as it was.
TEST(MapFiles, AnIncompleteOrDamagedSetLeavesTheStoreAsItWas) {
    struct Case {
        const char* what;
        const char* suffix;
        std::string bytes; // empty: the file is removed
        MapLoadOutcome outcome;
    };
    const std::string noCounts = std::string("\x03\x00\x05\x00\x00\x00\x03\x00\x06\x00\x00\x00", 12) +
                                 std::string(25, '\0'); // read-in count above N
    // Nine bytes is at the no-map limit, so it reads as not found. 20001 bytes is odd, so
    // checkCapacity lets it through and the file's check refuses it as damaged. Only the first
    // file can give FileNotFound; a missing later file is damaged.
    const Case cases[] = {
        {"no first file", "_n8x.map", "", MapLoadOutcome::FileNotFound},
        {"first file of 9 bytes", "_n8x.map", std::string(9, '\0'), MapLoadOutcome::FileNotFound},
        {"odd first file", "_n8x.map", std::string(20001, '\0'), MapLoadOutcome::Damaged},
        {"missing tag file", "_tag.map", "", MapLoadOutcome::Damaged},
        {"short group file", "_grp13.map", std::string(100, '\0'), MapLoadOutcome::Damaged},
        {"unknown tag type", "_fill_right.map", std::string("\x09\x00", 2), MapLoadOutcome::Damaged},
        {"short palette", "_palette.map", std::string(1024, '\0'), MapLoadOutcome::Damaged},
        {"counts that contradict", "_variables.map", noCounts, MapLoadOutcome::Damaged},
    };
    ReadInProject project;
    // Each case saves a fresh set in its own folder, so damage from one case never reaches the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapFolder maps;
        RecordingReporter r;
        ASSERT_TRUE(saveMap(project.store, maps.base, r));
        if (c.bytes.empty())
            fs::remove(maps.file(c.suffix));
        else
            ASSERT_TRUE(writeWholeFile(maps.file(c.suffix), c.bytes));

        MapPointStore store = scrambled(map_test::kMemory);
        const MapPointStore before = store;
        ScriptedClock clock{0.0};
        // Default post-processing options; a refused set returns before post-processing would run.
        EXPECT_EQ(
            loadMap(maps.base, map_test::kMemory, store, project.table, LineType{}, {}, r, clock).outcome,
            c.outcome);
        expectSameMap(store, before);
        // Damaged messages name the file that failed, here the one the case spoiled, since every
        // file before it still passes.
        if (c.outcome == MapLoadOutcome::FileNotFound)
            EXPECT_EQ(r.lastStatus(), "  File not found.");
        else
            EXPECT_EQ(r.lastStatus(), "  Map file missing or damaged: " + maps.file(c.suffix).string() +
                                          " - the map was not loaded.");
    }
}

TEST(MapFiles, AFailedSaveKeepsTheOldSet) {
    MapFolder maps;
    MapPointStore old(10000);
    old.lastIndex = 3;
    RecordingReporter r;
    ASSERT_TRUE(saveMap(old, maps.base, r));
    std::vector<std::string> before;
    // Kept in mapFiles order, so before[k] pairs with mapFiles()[k] in the check below.
    for (const MapFile& f : mapFiles())
        before.push_back(maps.read(std::string(f.suffix).c_str()));

    // A folder where the tag file belongs cannot be replaced by a file.
    fs::remove(maps.file("_tag.map"));
    // A folder at the tag file's path makes its staging fail, after the earlier files were already
    // staged.
    fs::create_directory(maps.file("_tag.map"));
    MapPointStore changed(10000);
    changed.lastIndex = 9;
    changed.n8x[1] = 5;
    RecordingReporter failing;
    // The message is the "could not be written" one from staging, so commit was never reached.
    EXPECT_FALSE(saveMap(changed, maps.base, failing));
    EXPECT_EQ(failing.lastStatus(), "  Map not saved: " + maps.file("_tag.map").string() +
                                        " could not be written - the old map files are kept.");
    EXPECT_EQ(std::find(failing.printed.begin(), failing.printed.end(), "Map saved."), failing.printed.end());
    for (std::size_t k = 0; k < mapFiles().size(); ++k) {
        const std::string suffix(mapFiles()[k].suffix);
        // The tag path is now a folder and reads as empty, so it is the one file not compared.
        if (suffix != "_tag.map") {
            EXPECT_EQ(maps.read(suffix.c_str()), before[k]) << suffix;
        }
    }
    // No entry with ".saving-" in its name may remain in the maps folder once the save has been
    // refused.
    for (const auto& entry : fs::directory_iterator(maps.base.parent_path()))
        EXPECT_EQ(entry.path().string().find(".saving-"), std::string::npos) << entry.path();
}

// The inputs in testdata/ made the map fuzz target fail (fuzz_*: one of each fault it found;
// crafted_*: made by hand from its seeds), each a packed set of map files with the way it is
// loaded. Each loads or is refused safely, and
// a loaded store saves as a set that loads again.
TEST(MapFiles, KeptFuzzInputsLoadSafely) {
    const fs::path folder = fs::path(VT_SOURCE_DIR) / "generator/mapfiles/testdata";
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Only .mapset files are inputs; anything else in the folder is skipped.
        if (entry.path().extension() != ".mapset")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        const std::string input = bytes.str();
        const fuzz::MapSet set = fuzz::unpackMapSet(input);
        MapFolder maps;
        // saveMap is not called here, so the maps folder must be made before the set is written.
        fs::create_directories(maps.base.parent_path());
        fuzz::writeMapSet(set, maps.base);
        // The store takes the memory setting packed with the input, which may or may not match the
        // files.
        MapPointStore store(set.memory);
        RecordingReporter r;
        const MapLoadResult result = fuzz::loadMapSet(set, maps.base, store, r);
        // A refused input only has to avoid crashing; a loaded store must encode every file so
        // that it passes its own check at the store's capacity, which is what a later load
        // requires.
        if (result.succeeded()) {
            for (const MapFile& f : mapFiles())
                EXPECT_TRUE(f.check(f.encode(store), store.capacity())) << f.suffix;
        }
        ++replayed;
    }
    // Fails if the testdata folder holds no inputs, so the test cannot pass without replaying
    // anything.
    EXPECT_GT(replayed, 0);
}

} // namespace
} // namespace varnock
