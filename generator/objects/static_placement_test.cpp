/*
 * Tests static placement through the whole object pass. StaticPass builds a store with
 * ObjectStore, sets colour assignments and settings over the test frame, runs the pass over the
 * whole frame with a recording reporter and runner, and reads demo_apt.apt back. Most cases derive
 * the expected candidate entries from the run bounds: a 30-point line from entry 7 ends at 38, so
 * candidates run up to 31. Others cover continuation files, culling, side shifts, north-running
 * lines, extreme fields and failures.
 */
#include "generator/objects/object_pass.h"

#include "generator/linetypes/line_type_table.h"
#include "generator/model/random_source.h"
#include "generator/model/reporter.h"
#include "generator/model/test_bitmap.h"
#include "generator/objects/culling_grid.h"
#include "generator/objects/objects_test_store.h"
#include "generator/writers/recording_process_runner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>

namespace varnock {
namespace {

using test::Assignments;
using test::ObjectStore;
using test::occurrences;
using test::valuesAfter;

struct StaticPass {
    test::TempFolder folder;
    ObjectStore objects;
    Assignments assignments;
    ObjectPassSettings settings = test::staticSettings(folder.path());
    ObjectCulling culling;
    RecordingReporter reporter;
    RecordingProcessRunner runner;

    ObjectPassResult run(RandomSource& random) {
        return runObjectPass(objects.store, assignments, settings, wholeFrameTile(settings.frame), culling,
                             random, runner, reporter);
    }
    ObjectPassResult run(double constantDraw) {
        // The one scripted value serves every draw, and the step cases rely on this: with a
        // constant draw every step has the same length.
        ScriptedRandomSource random({constantDraw});
        return run(random);
    }
    std::string apt() const { return test::readText(folder.path() / "demo_apt.apt"); }

    // The store entries the objects stand on; with offset 0 a mark lies on its entry.
    std::vector<int> markedEntries(const ObjectPassResult& r) const {
        const MapPointStore& s = objects.store;
        std::vector<int> entries;
        for (const ObjectMark& m : r.marks) {
            // Exact equality only holds when the mark carries no sideways shift. The first entry
            // at that position is taken.
            for (int i = 1; i <= s.lastIndex; ++i) {
                const std::size_t k = static_cast<std::size_t>(i);
                if (!s.isSeparator(i) && m.x == s.px[k] + s.x13[k] / 255.0 &&
                    m.y == s.py[k] + s.y13[k] / 255.0) {
                    entries.push_back(i);
                    break;
                }
            }
        }
        return entries;
    }
};

// Inclusive of to: range(10, 30, 2) is 10, 12, …, 30.
std::vector<int> range(int from, int to, int step = 1) {
    std::vector<int> v;
    for (int i = from; i <= to; i += step)
        v.push_back(i);
    return v;
}

TEST(StaticPlacement, StepFollowsDensityGroupAndDraw) {
    // A run of 30 points from entry 7: candidates run from entry 9 up to entry 31 (end 38 - 7).
    const struct {
        const char* definition;
        double draw;
        std::vector<int> entries;
    } cases[] = {
        {"tree 100 1 0,0 left 1,1z", 0.9, range(9, 31)},     // step 0.2 is raised to 1
        {"tree 100 1 0,0 left 1,1z", 0.0, range(10, 30, 2)}, // step 2
        {"tree 100 3 0,0 left 1,1z", 0.0, range(10, 30, 2)}, // a group above 1 counts as 1
        {"tree 100 0 0,0 left 1,1z", 0.9, range(10, 30, 2)}, // group 0: always twice the spacing
        {"tree 50 1 0,0 left 1,1z", 0.0, range(12, 28, 4)},  // spacing 2
        {"tree 200 1 0,0 left 1,1z", 0.0, range(9, 31)},     // spacing 0: every point
        {"tree 0 1 0,0 left 1,1z", 0.0, {}},                 // no density, no objects
    };
    // The second field is the density and the third the group, as the case comments show. Example:
    // density 50 with draw 0 gives spacing 2 and step 4, so candidates are 12, 16, …, 28, and 32
    // lies past 31.
    for (const auto& c : cases) {
        StaticPass p;
        p.objects.addEastLine(4, 30);
        p.assignments[4] = c.definition;
        const ObjectPassResult r = p.run(c.draw);
        ASSERT_TRUE(r.succeeded) << c.definition;
        EXPECT_EQ(p.markedEntries(r), c.entries) << c.definition << " draw " << c.draw;
        EXPECT_EQ(r.staticObjects, static_cast<int>(c.entries.size()));
        // Each placed object writes one POLY3D block, so the block count matches the result.
        EXPECT_EQ(occurrences(p.apt(), "POLY3D"), r.staticObjects);
    }
}

TEST(StaticPlacement, RunsShorterThanStartPlusNineGetNothing) {
    for (const int points : {7, 8}) {
        StaticPass p;
        // Seven points fill entries 7 to 13 with the separator at 14, so end is 15 and the last
        // allowed candidate is 8, below the first candidate 9. Eight points raise that limit to 9.
        p.objects.addEastLine(4, points); // end - start = points + 1
        p.assignments[4] = "tree 200 1 0,0 left 1,1z";
        const ObjectPassResult r = p.run(0.0);
        EXPECT_EQ(p.markedEntries(r), points == 7 ? std::vector<int>{} : std::vector<int>{9}) << points;
    }
}

TEST(StaticPlacement, NoObjectNextToANodePointOrOnAnEmptySlot) {
    StaticPass p;
    p.objects.addEastLine(4, 30);
    // A node point at 17 removes entries 16, 17 and 18: its own entry and both neighbours.
    p.objects.store.type[17] = kNodeIndex;
    // An x13 of 0 makes entry 25 an empty slot.
    p.objects.store.x13[25] = 0;
    p.assignments[4] = "tree 200 1 0,0 left 1,1z";
    const ObjectPassResult r = p.run(0.0);
    std::vector<int> expected;
    for (int i : range(9, 31))
        if (i != 16 && i != 17 && i != 18 && i != 25)
            expected.push_back(i);
    EXPECT_EQ(p.markedEntries(r), expected);
}

TEST(StaticPlacement, BlocksTakeTheDrawsInTheirOrder) {
    StaticPass p;
    // Eight points give end 16, so the only candidate is entry 9.
    p.objects.addEastLine(4, 8); // one candidate, entry 9
    // Two definitions share one assignment, each ended by z. The building's fields are echoed in
    // the first diagnostic for polygon 1.
    p.assignments[4] = "building 200 1 0,0 left 0,10 0,10 0,10 0,10 0,10 0,10 0,10 a barnz"
                       "TREES_1\\TRST20_3.API 200 1 0,0 left 0,10 0,10 0,10 0,10 0,10 0,10 0,10z";
    // step, offset, three sizes, six parameters, and the step that ends the run
    ScriptedRandomSource random({0.5, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.05, 0.99});
    ASSERT_TRUE(p.run(random).succeeded);
    const std::string apt = p.apt();
    for (const char* expected :
         {"BATIMENT 1\r\n", "-LONGUEUR =  200\r\n", "-LARGEUR =  300\r\n", "-HAUTEUR =  20\r\n",
          "-ADVLEVEL1 =  80 5 256 256 256\r\n", "-ADVLEVEL3 =  80 7 256 256 256\r\n",
          "-ADVROOF = 0  8 256 256 256\r\n", "POLY3D 1\r\n",
          "-TYPE = @c:\\airport\\api\\TREES_1\\TRST20_3.API\r\n", "-TAILLE = 2\r\n", "-STDPARAMS = 0 5\r\n",
          "-STDPARAMS = 3 8\r\n", "-PARAM =  9 0 9 0\r\n", "-RANGE = 8 KM\r\n"})
        EXPECT_NE(apt.find(expected), std::string::npos) << expected;
    EXPECT_EQ(p.reporter.diagnostics.at(0),
              "polygon 1: building  200  1  0  0  0  10  0  10  0  10  0  10  0  10  0  10  0  10  a barn");
}

TEST(StaticPlacement, ContinuationFileAfterThe1401stObject) {
    StaticPass p;
    // 1409 points fill entries 7 to 1415, the separator sits at 1416 and end is 1417, so
    // candidates run from 9 to 1410: 1402 of them.
    p.objects.addEastLine(4, 1409, -1.24); // 1402 candidates
    p.assignments[4] = "tree 200 1 0,0 left 1,1z";
    const ObjectPassResult r = p.run(0.0);
    ASSERT_TRUE(r.succeeded);
    EXPECT_EQ(r.staticObjects, 1402);
    EXPECT_EQ(r.aptFiles, 2);
    const std::string first = test::readText(p.folder.path() / "demo_apt_1.apt");
    // The first file stops at 1401 objects. The unnumbered file comes last and holds the remaining
    // one.
    EXPECT_EQ(occurrences(first, "POLY3D"), 1401);
    EXPECT_NE(first.find("POLY3D 1401\r\n"), std::string::npos);
    EXPECT_EQ(first.find("\r\nGENERAL\r\n"), 0u) << "each file begins with the header";
    const std::string last = p.apt();
    EXPECT_EQ(occurrences(last, "POLY3D"), 1);
    EXPECT_NE(last.find("POLY3D 1\r\n"), std::string::npos);
    EXPECT_EQ(p.reporter.lastStatus(),
              "Finished creating Airport objects - ( 1402 objects ).  File name: demo_apt.apt  (2 files).");

    // A pass of 23 objects fits in one file, and the status then reads "(one file)" instead of a
    // count.
    StaticPass one;
    one.objects.addEastLine(4, 30);
    one.assignments[4] = "tree 200 1 0,0 left 1,1z";
    EXPECT_EQ(one.run(0.0).aptFiles, 1);
    EXPECT_EQ(one.reporter.lastStatus(),
              "Finished creating Airport objects - ( 23 objects ).  File name: demo_apt.apt (one file).");
}

// The grid cells of the objects in an .apt text.
std::vector<CullingGrid::Cell> objectCells(const std::string& apt, const CullingGrid& grid) {
    const BitmapFrame f = test::testFrame();
    const std::vector<double> x = valuesAfter(apt, "-POSX = ");
    const std::vector<double> y = valuesAfter(apt, "-POSY = ");
    std::vector<CullingGrid::Cell> cells;
    const double cosReference = std::cos(f.centreLatitude * 3.14159265358979323846 / 180);
    // Positions go back to degrees with the reference cosine, the conversion placement uses before
    // culling, so each object lands in the cell the grid admitted.
    for (std::size_t k = 0; k < x.size(); ++k) {
        const auto c = grid.cellAt(f.centreLongitude + x[k] / 60 / 927 / cosReference,
                                   f.centreLatitude + y[k] / 60 / 926.11);
        // Every written object must lie inside the grid.
        EXPECT_TRUE(c);
        if (c)
            cells.push_back(*c);
    }
    return cells;
}

// Whether any two cells lie closer than `distance` cells in both directions.
bool crowded(const std::vector<CullingGrid::Cell>& cells, int distance) {
    // With distance 1 this finds two objects in one cell; with distance 2 it also finds two in
    // touching cells.
    for (std::size_t a = 0; a < cells.size(); ++a) {
        for (std::size_t b = a + 1; b < cells.size(); ++b) {
            if (std::abs(cells[a].column - cells[b].column) < distance &&
                std::abs(cells[a].row - cells[b].row) < distance)
                return true;
        }
    }
    return false;
}

TEST(StaticPlacement, CullingKeepsObjectsOffTheLinesAndApart) {
    struct Culled {
        int objects = 0;
        std::vector<CullingGrid::Cell> cells;
    };
    const auto pass = [](bool cull, int amount) {
        StaticPass p;
        p.objects.addEastLine(4, 300);
        // A second, diagonal line gives the grid occupied cells across several rows and columns.
        p.objects.addLine(5, 200, -1.05, 51.45, 0.0003, 0.0004);
        p.assignments[4] = p.assignments[5] = "tree 200 1 10,25 both 1,1z";
        p.culling.grid = CullingGrid::over(p.settings.frame, 1);
        // The cells of both lines' points are marked, and with culling on no object may stand on
        // one of them.
        p.culling.grid->markPoints(p.objects.store);
        p.settings.cull = cull;
        p.settings.cullAmount = amount;
        // Every pass uses seed 7, and culling is checked only after all of a candidate's draws. So
        // the passes see the same candidates and positions and differ only in what is admitted.
        SeededRandomSource random(7);
        Culled c;
        c.objects = p.run(random).staticObjects;
        c.cells = objectCells(p.apt(), *p.culling.grid);
        for (const CullingGrid::Cell& cell : c.cells)
            EXPECT_TRUE(!cull || amount == 0 || !p.culling.grid->occupied(cell))
                << "an object on a line's cell";
        return c;
    };
    const Culled all = pass(false, 1);
    const Culled one = pass(true, 1);
    const Culled two = pass(true, 2);
    EXPECT_GT(one.objects, 20);
    EXPECT_LT(one.objects, all.objects);
    // Unless the unculled pass crowds, the crowding checks below would hold without culling doing
    // anything.
    EXPECT_TRUE(crowded(all.cells, 1)) << "the fixture must put objects into one cell without culling";
    EXPECT_FALSE(crowded(one.cells, 1)) << "two objects in one cell";
    EXPECT_LT(two.objects, one.objects);
    EXPECT_FALSE(crowded(two.cells, 2)) << "AMOUNT 2 keeps a free cell between objects";
    // AMOUNT 0 skips admit entirely, so it places as many objects as no culling.
    EXPECT_EQ(pass(true, 0).objects, all.objects) << "AMOUNT 0 leaves culling off";
}

TEST(StaticPlacement, SideBothPutsAboutHalfOnEachSide) {
    // Along a line running east the side shift moves an object along the line, west for the
    // left side; a small offset keeps each object nearer its own point than the next.
    for (const std::string side : {"both", "left", "right"}) {
        StaticPass p;
        p.objects.addEastLine(4, 400);
        p.assignments[4] = "tree 200 1 .1,.1 " + side + " 1,1z";
        SeededRandomSource random(3);
        const ObjectPassResult r = p.run(random);
        const MapPointStore& s = p.objects.store;
        int west = 0;
        for (const ObjectMark& m : r.marks) {
            double nearest = 1e9;
            // Entries 7 to 406 are the line's 400 points; nearest ends as the x of the closest
            // one.
            for (int i = 7; i < 7 + 400; ++i) {
                const double x = s.px[std::size_t(i)] + s.x13[std::size_t(i)] / 255.0;
                if (std::abs(m.x - x) < std::abs(m.x - nearest))
                    nearest = x;
            }
            // A mark equal to its nearest point would mean no shift was applied.
            ASSERT_NE(m.x, nearest);
            west += m.x < nearest;
        }
        // More than 300 marks keep the share from resting on a handful of objects.
        ASSERT_GT(r.marks.size(), 300u);
        const double share = static_cast<double>(west) / static_cast<double>(r.marks.size());
        if (side == "both") {
            // With "both", the side comes from a draw above or below 0.5, so about 40 to 60
            // percent should go west.
            EXPECT_GT(share, 0.4);
            EXPECT_LT(share, 0.6);
        } else {
            EXPECT_EQ(share, side == "left" ? 1.0 : 0.0) << side;
        }
    }
}

TEST(StaticPlacement, LinesRunningStraightNorthAreTurnedWithoutDividingByZero) {
    StaticPass p;
    // A line with no change in longitude; its orientations may only be 0 or 180, and no nan or inf
    // may reach the file.
    p.objects.addLine(4, 60, -1.0, 51.4, 0, 0.0005);
    p.assignments[4] = "building 200 1 10,25 both 1,2 0,1z";
    SeededRandomSource random(5);
    ASSERT_TRUE(p.run(random).succeeded);
    const std::string apt = p.apt();
    const std::vector<double> orientations = valuesAfter(apt, "-ORIENTATION =");
    ASSERT_FALSE(orientations.empty());
    int north = 0;
    for (double o : orientations) {
        EXPECT_TRUE(o == 180 || o == 0) << o;
        north += o == 180;
    }
    EXPECT_GT(north, 0);
    EXPECT_EQ(apt.find("nan"), std::string::npos);
    EXPECT_EQ(apt.find("inf"), std::string::npos);
}

TEST(StaticPlacement, ExtremeFieldsNeverWriteAnythingButNumbers) {
    StaticPass p;
    p.objects.addEastLine(4, 60);
    p.objects.addLine(5, 60, -1.0, 51.4, 0, 0.0005);
    // Huge, tiny and negative fields in building, tree and dynamic definitions, placed on both an
    // east and a north line.
    p.assignments[4] = p.assignments[5] =
        "building 1e100 1 1e308,-1e308 both 1e100,1e100 1e308,-1e308 1,1 1,1 1,1 1,1 1,1z"
        "tree 1e-300 1 0,0 left 1,1z"
        "dyn_12345678 3 1e-300 1e308 right 1 1e100 1e308z"
        "dyn_12345678 3 0 -1e100 left 0 -5 -1e100z";
    p.settings.dynamicObjects = true;
    // Every compile run gets a default ProcessResult, so the dynamic pass can run without a
    // compiler.
    p.runner.onRun = [](const ProcessCommand&) { return ProcessResult{}; };
    SeededRandomSource random(4);
    p.run(random);
    for (const char* file : {"demo_apt.apt", "dynamic_objects/created_path_0_0.asm"}) {
        std::string text = test::readText(p.folder.path() / file);
        // Both files must have real content, so an empty write cannot pass the checks below.
        ASSERT_GT(text.size(), 1000u) << file;
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(text.find("nan"), std::string::npos) << file;
        EXPECT_EQ(text.find("inf"), std::string::npos) << file;
    }
}

TEST(StaticPlacement, MissingDensityBitmapIsNeutralWithItsMessage) {
    StaticPass p;
    p.objects.addEastLine(4, 30);
    p.assignments[4] = "tree 200 1 0,0 left 1,1z";
    // The density bitmap is switched on, but demo_obj.bmp is never written to the folder.
    p.settings.densityBitmap = true;
    ASSERT_TRUE(p.run(0.0).succeeded);
    EXPECT_NE(std::find(p.reporter.statuses.begin(), p.reporter.statuses.end(), "Objects bitmap not found!"),
              p.reporter.statuses.end());
}

TEST(StaticPlacement, AFailedWriteIsReportedAndNotFinished) {
    StaticPass p;
    p.objects.addEastLine(4, 30);
    p.assignments[4] = "tree 200 1 0,0 left 1,1z";
    // A working folder that does not exist makes the .apt write fail.
    p.settings.workingFolder = p.folder.path() / "no such folder";
    const ObjectPassResult r = p.run(0.0);
    EXPECT_FALSE(r.succeeded);
    EXPECT_NE(p.reporter.lastStatus().find("Could not write"), std::string::npos) << p.reporter.lastStatus();
    for (const std::string& s : p.reporter.statuses)
        EXPECT_EQ(s.find("Finished"), std::string::npos);
}

} // namespace
} // namespace varnock
