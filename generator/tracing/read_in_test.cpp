/*
 * Runs readIn end to end on small bitmaps drawn from character rows. Each ReadInFixture writes its
 * bitmap into a temporary folder, then calls readIn on its own store, table, workspace, recording
 * reporter, scripted clock and seeded random source, so a test checks the result, the store, the
 * grid and the reported lines together. A default ReadInStages leaves every later stage empty, so
 * readIn skips them; standardReadInStages or hand-written lambdas are passed in when a test needs
 * the LOD13 analysis, FILL or the culling grid.
 */
#include "generator/tracing/read_in.h"

#include "generator/model/test_bitmap.h"
#include "generator/tracing/trace_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnock {
namespace {

using test::drawBitmap;
using test::encodeBmp;

// A lake and a road on a bitmap whose size suits the editor (width a multiple of 4, even height).
const std::vector<std::string> kLakeAndRoad{"........", ".LLLL...", ".L..L...", ".LLLL...",
                                            "........", ".RRRRRR.", "........", "........"};

struct ReadInFixture {
    explicit ReadInFixture(const std::vector<std::string>& rows) {
        bitmap = folder.write("bitmaps/p.bmp", encodeBmp(drawBitmap(rows)));
    }

    ReadInParameters parameters() const {
        ReadInParameters p;
        // Matches the store's capacity of 20000, so applyMemorySetting changes nothing and the
        // status line starts straight with the read time.
        p.memory = 20000;
        p.frame = {10, 40, 0.07, 0.05};
        // Larger than any test bitmap; clampReadInBox fits it to the bitmap, so the whole picture
        // is scanned.
        p.box = {0, 32767, 0, 32767};
        p.bitmap = bitmap;
        return p;
    }

    ReadInResult run(const ReadInParameters& p, const ReadInStages& stages = {}) {
        return readIn(p, store, table, workspace, stages, reporter, clock, random);
    }

    bool diagnosed(const std::string& line) const {
        return std::find(reporter.diagnostics.begin(), reporter.diagnostics.end(), line) !=
               reporter.diagnostics.end();
    }

    test::TempFolder folder;
    std::filesystem::path bitmap;
    MapPointStore store{20000};
    LineTypeTable table = test::tracingTable();
    ReadInWorkspace workspace;
    RecordingReporter reporter;
    // Each run reads the clock at its start and its end; the readings 100.0 and 101.5 give the "
    // Read time: 1.5 seconds" that the status checks expect.
    ScriptedClock clock{100.0, 101.5};
    SeededRandomSource random;
};

// A lake the top of the frame cuts: the border walk goes east from where the outline comes back
// to the top row and finds nothing, so the lake stayed open. Read-in now closes the water along
// the frame first, as BITMAP EDGES would, and the lake is one closed polygon.
TEST(ReadIn, ALakeCutByTheFrameIsClosedAlongTheFrameOnItsWaterSide) {
    ReadInFixture f({"..L.....L...", "..L.....L...", "..L.....L...", "..LLLLLLL...", "............",
                     "............"});
    const ReadInResult r = f.run(f.parameters());
    ASSERT_TRUE(r.succeeded()) << f.reporter.lastStatus();
    EXPECT_EQ(r.polygons, 1);
    EXPECT_TRUE(f.store.openOutlines.empty());
    EXPECT_TRUE(std::none_of(f.reporter.diagnostics.begin(), f.reporter.diagnostics.end(),
                             [](const std::string& d) { return d.find("Fatal") != std::string::npos; }));
    // The outline's 13 pixels and the five of the frame between its ends, then the separator.
    EXPECT_EQ(r.points, 13 + 5 + 1);

    // A frame that holds a no-VTP pixel already was closed by the designer: read-in leaves it.
    ReadInFixture edged({"..L.....L..X", "..L.....L...", "..L.....L...", "..LLLLLLL...", "............",
                         "............"});
    ASSERT_TRUE(edged.run(edged.parameters()).succeeded());
    EXPECT_FALSE(edged.store.openOutlines.empty());
}

TEST(ReadIn, TracesReportsAndNumbersPolygons) {
    ReadInFixture f(kLakeAndRoad);
    const ReadInResult r = f.run(f.parameters(), standardReadInStages(true));
    ASSERT_TRUE(r.succeeded()) << f.reporter.lastStatus();
    EXPECT_EQ(r.width, 8);
    EXPECT_EQ(r.height, 8);
    EXPECT_EQ(r.polygons, 2);
    // The 4 by 3 lake ring has 10 pixels and the road has 6; each trace is followed by one
    // separator.
    EXPECT_EQ(r.points, 10 + 1 + 6 + 1);
    EXPECT_TRUE(f.diagnosed("Number of points:  18"));
    EXPECT_TRUE(f.diagnosed("Number of polygons:  2"));
    EXPECT_TRUE(
        std::any_of(f.reporter.diagnostics.begin(), f.reporter.diagnostics.end(), [](const std::string& d) {
            return d.rfind("v_pointer: ", 0) == 0 && d.ends_with("  after read-in.");
        }));
    EXPECT_TRUE(f.diagnosed(" Index  10---> 1050, water, lwm, 35, 7, 3, 3, 0, 0, lake"));
    EXPECT_TRUE(f.diagnosed(" Index  251---> 1050,  water, both, 50, 0, 3, 8, 2,  0,  ****** no VTP *****"));
    EXPECT_EQ(f.reporter.lastStatus(), " Read time: 1.5 seconds");
    EXPECT_EQ(f.reporter.diagnostics.back(), "");
    EXPECT_EQ(f.store.readInCount, f.store.lastIndex);
    ASSERT_TRUE(r.viewCentre);
    // Separators that close a polygon carry its number.
    std::vector<int> numbers;
    // Mirrors numberPolygons: only the first separator of a run gets a number, and numbering
    // counts up from 1 in trace order.
    for (int i = 1; i <= f.store.lastIndex; ++i) {
        if (f.store.isSeparator(i) && !f.store.isSeparator(i - 1))
            numbers.push_back(f.store.n8y[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    // Traced pixels are rewritten in the workspace grid, so a lake pixel no longer holds its
    // palette value; compare ScansOnlyTheReadInBox, where an untraced lake pixel keeps 10.
    EXPECT_EQ(f.workspace.grid.at(1, 1), 11007);
    EXPECT_EQ(f.workspace.grid.at(3, 5), 250);
}

TEST(ReadIn, SaysHowManyOutlinesStayedOpenAndWhatMendsThem) {
    const std::string notice = "  **** 1 outline not closed (fatal line breaks): the water may be wrong there - "
                               "run REPAIR BITMAP, then BITMAP EDGES; the diagnostics list has the positions ****";
    const struct {
        std::vector<std::string> rows;
        std::vector<int> open; // traces that ended at a fatal break
    } cases[] = {
        {kLakeAndRoad, {}},
        // A shore that never comes back; the road after it is the second trace.
        {{"........", ".LLLL...", "....L...", "....L...", "........", ".RRRRRR.", "........", "........"}, {1}},
    };
    for (const auto& c : cases) {
        ReadInFixture f(c.rows);
        // In the second case the shore ends at column 4, row 3, which is the position the
        // fatal-break diagnostic names.
        ASSERT_TRUE(f.run(f.parameters(), standardReadInStages(true)).succeeded());
        EXPECT_EQ(f.store.openOutlines, c.open);
        const std::string expected = " Read time: 1.5 seconds" + (c.open.empty() ? std::string() : notice);
        EXPECT_EQ(f.reporter.lastStatus(), expected);
        EXPECT_EQ(f.diagnosed("****** Fatal line break found at  4,  3 ******"), !c.open.empty());
    }
}

TEST(ReadIn, AMissingOrRefusedBitmapLosesNothing) {
    ReadInFixture f(kLakeAndRoad);
    ASSERT_TRUE(f.run(f.parameters()).succeeded());
    const int n = f.store.lastIndex;
    const std::int16_t firstType = f.store.type[1];
    const std::int16_t tracedPixel = f.workspace.grid.at(1, 1);

    auto truncated = encodeBmp(drawBitmap(kLakeAndRoad));
    // Cutting 10 bytes leaves the header claiming more pixel data than the file holds, so checkBmp
    // refuses the file before the grid or the store changes.
    truncated.resize(truncated.size() - 10);
    f.folder.write("bitmaps/short.bmp", truncated);
    struct Case {
        const char* file;
        ReadInOutcome outcome;
        std::string status;
    };
    const Case cases[] = {
        {"bitmaps/none.bmp", ReadInOutcome::FileNotFound, "File not found!"},
        {"bitmaps", ReadInOutcome::FileNotFound, "File not found!"}, // a folder has no length
        {"bitmaps/short.bmp", ReadInOutcome::BitmapRefused,
         "Bitmap refused: the header declares more pixel data than the file holds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ReadInParameters p = f.parameters();
        p.bitmap = f.folder.path() / c.file;
        // This differs from the store's 20000. Because the capacity is still 20000 afterwards, the
        // refusal must have come before applyMemorySetting.
        p.memory = 30000; // a changed memory setting would have discarded the store
        const ReadInResult r = f.run(p);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(f.reporter.lastStatus(), c.status);
        EXPECT_FALSE(r.sizeKnown);
        EXPECT_EQ(f.store.capacity(), 20000);
        EXPECT_EQ(f.store.lastIndex, n);
        EXPECT_EQ(f.store.type[1], firstType);
        EXPECT_EQ(f.workspace.grid.at(1, 1), tracedPixel);
    }
}

TEST(ReadIn, AChangedMemorySettingReallocatesTheStoreAndSaysSo) {
    ReadInFixture f(kLakeAndRoad);
    ReadInParameters p = f.parameters();
    p.memory = 25000;
    ASSERT_TRUE(f.run(p).succeeded());
    EXPECT_EQ(f.store.capacity(), 25000);
    EXPECT_EQ(f.reporter.lastStatus(), " Memory:  25000     Read time: 1.5 seconds");
}

TEST(ReadIn, AMemorySettingTheMachineCannotHoldIsRefusedWithTheMemoryMessage) {
    ReadInFixture f(kLakeAndRoad);
    ReadInParameters p = f.parameters();
    // Allocating this capacity throws std::bad_alloc, and readIn goes back to the previous
    // capacity.
    p.memory = 2000000000; // over 130 GB of arrays
    const int before = f.store.capacity();
    const ReadInResult r = f.run(p);
    EXPECT_EQ(r.outcome, ReadInOutcome::InsufficientMemory);
    EXPECT_EQ(f.reporter.lastStatus(), kInsufficientMemoryMessage);
    EXPECT_EQ(f.store.capacity(), before);
}

TEST(ReadIn, StopsWhenTheStoreIsNearlyFull) {
    ReadInFixture f(kLakeAndRoad);
    ReadInParameters p = f.parameters();
    // The scan throws StoreFullError once state.next exceeds memory - 8000, which is 0 here, so it
    // stops before the first trace; readIn returns before the point and polygon counts are
    // diagnosed.
    p.memory = 8000; // the margin of 8000 leaves no room for a first trace
    const ReadInResult r = f.run(p);
    EXPECT_EQ(r.outcome, ReadInOutcome::InsufficientMemory);
    EXPECT_EQ(f.reporter.lastStatus(), kInsufficientMemoryMessage);
    EXPECT_TRUE(f.reporter.diagnostics.empty()); // no counts, no post-processing
}

TEST(ReadIn, ReportsABitmapWithoutLines) {
    // With no polygons, readIn computes the cells itself and returns NoPolygons before any LOD13
    // stage, so the lambda below must not run.
    ReadInFixture f({"....", "....", "..G.", "...."}); // grey counts as background
    bool analysed = false;
    ReadInStages stages;
    stages.analyseLod13 = [&](MapPointStore&, const LineTypeTable&, const LineType&, Reporter&) {
        analysed = true;
        return Lod13StageOutcome{};
    };
    const ReadInResult r = f.run(f.parameters(), stages);
    EXPECT_EQ(r.outcome, ReadInOutcome::NoPolygons);
    EXPECT_EQ(f.reporter.lastStatus(), "No polygons found.");
    EXPECT_EQ(f.reporter.diagnostics,
              (std::vector<std::string>{"Number of points:  0", "Number of polygons:  0"}));
    EXPECT_FALSE(analysed);
}

TEST(ReadIn, SuggestsASizeThatSuitsTheTools) {
    struct Case {
        int w;
        int h;
        std::optional<std::pair<int, int>> suggested;
    };
    const Case cases[] = {
        {1600, 1200, {}}, {1601, 1200, {{1604, 1200}}}, {1600, 1201, {{1600, 1202}}}, {5, 3, {{8, 4}}}};
    for (const Case& c : cases)
        EXPECT_EQ(suggestedBitmapSize(c.w, c.h), c.suggested) << c.w << " x " << c.h;

    ReadInFixture f({".....", ".LLL.", ".L.L.", ".LLL.", "....."});
    ASSERT_TRUE(f.run(f.parameters()).succeeded());
    // The size warning replaces the status text rather than adding to it, so the read time is
    // gone.
    EXPECT_EQ(f.reporter.lastStatus(),
              " ********* Bitmap size error ********** - suggest resizing to  8,  6");
    // Each 5-pixel row is padded in the file, and the lake pixel at column 2, row 1 is still read
    // and traced correctly.
    EXPECT_EQ(f.workspace.grid.at(2, 1), 11007); // padded rows were read as the header says
}

TEST(ReadIn, ScansOnlyTheReadInBox) {
    ReadInFixture f(kLakeAndRoad);
    ReadInParameters p = f.parameters();
    // The scan starts at row 4, below the lake, so only the road is traced.
    p.box = {0, 99, 4, 99}; // rows 4 to the bottom: the road only
    const ReadInResult r = f.run(p);
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(r.polygons, 1);
    EXPECT_EQ(f.workspace.grid.at(1, 1), 10);
}

TEST(ReadIn, PaintsTheNoVtpEntryInTheEditorsColour) {
    for (const auto& [box, colour] : std::vector<std::pair<std::string, PaletteEntry>>{
             {"red", {255, 0, 0}}, {"green", {0, 255, 0}}, {"blue", {0, 0, 255}}}) {
        ReadInFixture f(kLakeAndRoad);
        ReadInParameters p = f.parameters();
        p.noVtpColour = box;
        ASSERT_TRUE(f.run(p).succeeded());
        // Only entry 251 takes the colour from the Editor's box; entry 10 keeps the value from the
        // bitmap's own palette.
        EXPECT_EQ(f.store.palette[251], colour) << box;
        EXPECT_EQ(f.store.palette[10], test::testPalette()[10]);
    }
}

TEST(ReadIn, RunsTheLaterStagesAndReportsTheirOutcome) {
    ReadInFixture f(kLakeAndRoad);
    ReadInParameters p = f.parameters();
    p.autoFill = true;
    p.objectCulling = true;
    std::vector<std::string> calls;
    ReadInStages stages;
    // The grid's size follows the bitmap's, so the frame comes with the size read from the file.
    stages.buildObjectCullingGrid = [&](const MapPointStore&, const BitmapFrame& frame) {
        calls.push_back("cull grid " + std::to_string(frame.width) + "x" + std::to_string(frame.height) +
                        " at " + std::to_string(frame.centreLongitude));
    };
    stages.analyseLod13 = [&](MapPointStore&, const LineTypeTable&, const LineType&, Reporter&) {
        calls.push_back("lod13");
        // This outcome marks cullError with a counter of 7, so the status is replaced by the
        // cull-error line ending in 7, and the v_pointer diagnostic also shows 7.
        return Lod13StageOutcome{false, true, 7};
    };
    stages.polygonFill = [&](MapPointStore& s, const LineTypeTable&, const LineType&, const FillSides*, Reporter&) {
        // readInCount is set to lastIndex before FILL runs, so FILL sees 18, the points traced
        // from kLakeAndRoad.
        calls.push_back("fill, read-in count " + std::to_string(s.readInCount));
        return true;
    };
    ASSERT_TRUE(f.run(p, stages).succeeded());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"cull grid 8x8 at 40.000000", "lod13", "fill, read-in count 18"}));
    EXPECT_EQ(f.reporter.lastStatus(),
              "****************  Cull error - check bitmap for errors  *******************   7");
    EXPECT_TRUE(f.diagnosed("v_pointer:  7  after read-in."));

    stages.polygonFill = [](MapPointStore&, const LineTypeTable&, const LineType&, const FillSides*, Reporter&) {
        // A FILL that reports failure makes readIn return StageFailed without a status message of
        // its own.
        return false;
    };
    EXPECT_EQ(f.run(p, stages).outcome, ReadInOutcome::StageFailed);
}

TEST(ReadIn, WithoutAnElevationBitmapLakesKeepTheirHeight) {
    ReadInFixture f(kLakeAndRoad);
    ReadInParameters p = f.parameters();
    p.trace.bmpElev = true;
    p.elevationFiles = {f.folder.path() / "bitmaps/p_elev.bmp", "p_elev.bmp", f.folder.path() / "terrain.bmp",
                        "terrain.bmp"};
    ASSERT_TRUE(f.run(p).succeeded());
    // readElevationBitmap puts its notice at the front of the status text; the trace goes on, and
    // the lake is still traced.
    EXPECT_EQ(f.reporter.lastStatus(), "  Elevation file not found! Read time: 1.5 seconds");
    EXPECT_EQ(f.workspace.grid.at(2, 1), 11007);
}

TEST(ReadIn, RefusesDataSpanningMoreLod8CellsThanTheListHolds) {
    // Twenty roads of sixty pixels on a frame round the whole earth: every pixel lies in a LOD8
    // cell of its own, 1200 cells in all, which the writers could not all be given.
    std::vector<std::string> rows(64, std::string(64, '.'));
    // Rows 2, 5, … 59 give 20 roads of 60 pixels each. On a frame spanning the whole earth that is
    // 1200 LOD8 cells, more than the list holds, so n8.build overflows.
    for (int y = 2; y < 62; y += 3)
        rows[static_cast<std::size_t>(y)] = "..R" + std::string(59, 'R') + "..";
    ReadInFixture f(rows);
    ReadInParameters p = f.parameters();
    p.frame = {0, 0, 359, 170};
    const ReadInResult r = f.run(p, standardReadInStages(false));
    EXPECT_EQ(r.outcome, ReadInOutcome::TooManyCells);
    EXPECT_EQ(f.reporter.lastStatus(), kTooManyCellsMessage);
}

TEST(ReadIn, KeepingThePixelGridTracesTheGridInMemory) {
    ReadInFixture f(kLakeAndRoad);
    // This grid differs from the file: its lake sits at columns and rows 2 to 4, and there is no
    // road. A single polygon and the traced value at (2, 2) show that readIn traced this grid and
    // not the file's pixels.
    f.workspace.grid = test::gridOf(drawBitmap(
        {"........", "........", "..LLL...", "..L.L...", "..LLL...", "........", "........", "........"}));
    ReadInParameters p = f.parameters();
    p.keepPixelGrid = true;
    const ReadInResult r = f.run(p);
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(r.polygons, 1);
    EXPECT_EQ(f.workspace.grid.at(2, 2), 11007);
}

} // namespace
} // namespace varnock
