/*
 * Tests the tiled write's box and frame arithmetic, the tiled and single-pass writes over a real
 * read-in of a small bitmap, and callAirport. Project draws a 40 x 40 bitmap with four roads, one
 * in each quarter, and sets dynamic objects only. Its runner writes "compiled" into a .bgl beside
 * each source. write(split) builds the read-in stages with the culling stage and calls
 * writeObjectFiles, so each test sees the files, compile calls and statuses one write leaves
 * behind.
 */
#include "generator/objects/write_object_files.h"

#include "generator/model/clock.h"
#include "generator/model/number_format.h"
#include "generator/model/test_bitmap.h"
#include "generator/objects/call_airport.h"
#include "generator/objects/culling_grid.h"
#include "generator/objects/dynamic_numbers.h"
#include "generator/objects/objects_test_store.h"
#include "generator/tracing/trace_test_fixture.h"
#include "generator/writers/recording_process_runner.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

namespace fs = std::filesystem;

TEST(TiledWrite, TilesCountColumnsFromTheWestAndRowsFromTheSouth) {
    const struct {
        int column, row;
        ReadInBox box;
    } cases[] = {{0, 0, {0, 200, 150, 300}},
                 {0, 1, {0, 200, 0, 150}},
                 {1, 0, {200, 400, 150, 300}},
                 {1, 1, {200, 400, 0, 150}}};
    for (const auto& c : cases) {
        const ReadInBox b = tileBox(c.column, c.row, 2, 400, 300);
        EXPECT_EQ(std::vector<int>({b.left, b.right, b.top, b.bottom}),
                  std::vector<int>({c.box.left, c.box.right, c.box.top, c.box.bottom}))
            << c.column << " " << c.row;
    }
    // Split 3 over 100 pixels: cuts Int(33.3) = 33 and Int(66.7) = 66, and row 0 takes the last
    // third, 66 to 100.
    const ReadInBox third = tileBox(1, 0, 3, 100, 100);
    EXPECT_EQ(std::vector<int>({third.left, third.right, third.top, third.bottom}),
              std::vector<int>({33, 66, 66, 100}));

    // Column 1, row 0 of the 0.5 by 0.3 degree frame: longitude -1.0 - 0.25 + 0.125 + 0.25 =
    // -0.875 and latitude 51.5 - 0.15 + 0.075 = 51.425.
    const DynamicTile south = frameTile(test::testFrame(), 1, 0, 2);
    EXPECT_DOUBLE_EQ(south.centreLatitude, 51.425);
    EXPECT_DOUBLE_EQ(south.centreLongitude, -0.875);
    EXPECT_DOUBLE_EQ(south.sizeX, 0.25);
    EXPECT_DOUBLE_EQ(south.sizeY, 0.15);
}

// A project folder with a bitmap of four roads, one in each quarter, and the objects settings.
struct Project {
    test::TempFolder folder;
    MapPointStore store{20000};
    LineTypeTable table = test::tracingTable();
    ReadInWorkspace workspace;
    ObjectCulling culling;
    RecordingReporter reporter;
    RecordingProcessRunner runner;
    ScriptedClock clock{1.0};
    SeededRandomSource random{2};
    test::Assignments assignments;
    ObjectPassSettings settings = test::staticSettings(folder.path());

    Project() {
        std::vector<std::string> rows(40, std::string(40, '.'));
        // Roads in pixel rows 5 and 30, columns 2 to 17 and 22 to 37, so each lies wholly within
        // one quarter.
        for (int x = 2; x < 18; ++x)
            rows[5][std::size_t(x)] = rows[5][std::size_t(x + 20)] = rows[30][std::size_t(x)] =
                rows[30][std::size_t(x + 20)] = 'R';
        folder.write("bitmaps/demo.bmp", test::encodeBmp(test::drawBitmap(rows)));
        // 0.04 degrees over 40 pixels around 10 N, 40 E, so with split 2 each tile spans 0.02
        // degrees.
        settings.frame = {10, 40, 0.04, 0.04, 40, 40};
        settings.staticObjects = false;
        settings.dynamicObjects = true;
        fs::create_directories(settings.sceneryFolder);
        // Colour 20 gets a dynamic definition; the tests expect two objects in each tile's file.
        assignments[20] = "dyn_12345678 2 20 3 left 1 10 0z";
        runner.onRun = [](const ProcessCommand& c) {
            fs::path bgl = c.arguments.at(0);
            // The source path with its extension changed to .bgl; the pass copies that file into
            // the scenery folder, as the tests check.
            std::ofstream(bgl.replace_extension(".bgl"), std::ios::binary) << "compiled";
            return ProcessResult{};
        };
    }

    ObjectPassResult write(int split) {
        ReadInStages stages = standardReadInStages(true);
        // The culling stage is added so that each tile's read-in builds the culling grid, as
        // TileReadIn asks.
        addObjectCullingStage(stages, culling, 1);
        ReadInParameters p;
        p.memory = 20000;
        p.frame = settings.frame;
        p.bitmap = folder.path() / "bitmaps" / "demo.bmp";
        TileReadIn readIn{p, table, workspace, stages, clock};
        return writeObjectFiles(store, assignments, settings, split, readIn, culling, random, runner,
                                reporter);
    }

    std::string source(int i, int j) const {
        return test::readText(folder.path() / "dynamic_objects" /
                              ("created_path_" + std::to_string(i) + "_" + std::to_string(j) + ".asm"));
    }
};

TEST(TiledWrite, FileSplitTwoWritesFourFilesTileRowZeroInTheSouth) {
    Project p;
    const ObjectPassResult r = p.write(2);
    ASSERT_TRUE(r.succeeded) << p.reporter.lastStatus();
    std::vector<std::string> compiled;
    for (const RecordingProcessRunner::Call& c : p.runner.calls) {
        // Each compile is waited for before the next tile.
        EXPECT_TRUE(c.waited);
        EXPECT_EQ(c.command.program, fs::absolute(p.folder.path() / "bglc.exe"));
        compiled.push_back(fs::path(c.command.arguments.at(0)).filename().string());
    }
    // Columns are the outer loop and rows the inner: 0_0, 0_1, 1_0, 1_1.
    EXPECT_EQ(compiled, (std::vector<std::string>{"created_path_0_0.asm", "created_path_0_1.asm",
                                                  "created_path_1_0.asm", "created_path_1_1.asm"}));
    for (const char* copy : {"demo_dyn_path_0_0.bgl", "demo_dyn_path_1_1.bgl"})
        EXPECT_EQ(test::readText(p.settings.sceneryFolder / copy), "compiled") << copy;

    // Each tile's file holds only the objects of its own road, between its own bounds.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const std::string text = p.source(i, j);
            EXPECT_EQ(test::occurrences(text, "  label  word\r\n  ADD_OBJECT_LIBRARY"), 2) << i << j;
            // The frame spans 9.98 to 10.02 N and 39.98 to 40.02 E. Tile (i, j) bounds are
            // therefore 9.98 + 0.02 j to 9.98 + 0.02 (j + 1) north, and likewise east with i.
            const double north = 9.98 + 0.02 * (j + 1);
            const double east = 39.98 + 0.02 * (i + 1);
            const std::string header = "FE_DYNAMIC_HEADER " + formatNumber(latitudeBand(north)) + ", " +
                                       formatNumber(latitudeBand(north - 0.02)) + "," +
                                       formatNumberTrimmed(angle16(east)) + "," +
                                       formatNumberTrimmed(angle16(east - 0.02)) + ", dynamic_end";
            EXPECT_NE(text.find(header), std::string::npos) << header;
        }
    }
    // The last status is that of the last tile written, column 1 and row 1.
    EXPECT_EQ(p.reporter.lastStatus(),
              " Square 1, 1:  2 dynamic objects," + formatNumber(r.pathNodes) + " path nodes.");
}

TEST(TiledWrite, WithoutSplitOnePassOverTheStoreAndAFailingCompilerIsReported) {
    Project p;
    // With no definition no tile has objects, so no compile is started.
    p.assignments[20] = "";
    ASSERT_TRUE(p.write(2).succeeded);
    EXPECT_TRUE(p.runner.calls.empty()) << "a file without objects is not compiled";

    test::ObjectStore objects;
    objects.addEastLine(4, 100);
    // The hand-built store replaces the traced one. write(1) takes the single-pass branch, which
    // reads nothing in, so this store is used as it stands.
    p.store = objects.store;
    p.assignments[4] = "dyn_12345678 2 20 3 left 1 10 0z";
    p.settings.frame = test::testFrame();
    // A compiler that cannot start fails the pass. The .bgl is then never copied, but the .asm
    // source stays in dynamic_objects.
    p.runner.onRun = [](const ProcessCommand&) {
        return ProcessResult{ProcessResult::Status::NotStarted, 0, "missing"};
    };
    const ObjectPassResult r = p.write(1);
    EXPECT_FALSE(r.succeeded);
    ASSERT_EQ(p.runner.calls.size(), 1u);
    EXPECT_EQ(p.reporter.lastStatus().find("**** Compiler could not be started (missing): "), 0u)
        << p.reporter.lastStatus();
    EXPECT_FALSE(fs::exists(p.settings.sceneryFolder / "demo_dyn_path_0_0.bgl"));
    EXPECT_TRUE(fs::exists(p.folder.path() / "dynamic_objects" / "created_path_0_0.asm"));
}

TEST(CallAirport, StartsAirportOnEveryFileOfTheLastPass) {
    test::TempFolder folder;
    for (const char* name : {"demo_apt.apt", "demo_apt_1.apt", "demo_apt_2.apt"})
        std::ofstream(folder.path() / name) << "apt";
    RecordingProcessRunner runner;
    RecordingReporter reporter;
    // Three files: the unnumbered one and the continuations _1 and _2. Each is started without
    // waiting, in a normal window.
    EXPECT_TRUE(callAirport("/opt/airport", folder.path(), "demo", 3, false, runner, reporter));
    ASSERT_EQ(runner.calls.size(), 3u);
    std::vector<std::string> files;
    for (const RecordingProcessRunner::Call& c : runner.calls) {
        EXPECT_FALSE(c.waited);
        EXPECT_EQ(c.command.program, fs::path("/opt/airport/airport.exe"));
        EXPECT_EQ(c.command.window, WindowState::Normal);
        files.push_back(c.command.arguments.at(0));
    }
    EXPECT_EQ(files, (std::vector<std::string>{(folder.path() / "demo_apt.apt").string(),
                                               (folder.path() / "demo_apt_1.apt").string(),
                                               (folder.path() / "demo_apt_2.apt").string()}));
    // Each start is logged as a diagnostic line of program and file, and success leaves no status.
    EXPECT_EQ(reporter.diagnostics.at(1),
              "/opt/airport/airport.exe " + (folder.path() / "demo_apt_1.apt").string());
    EXPECT_TRUE(reporter.statuses.empty());
}

TEST(CallAirport, MissingFilesMissingProgramAndRefusalsAreReported) {
    test::TempFolder folder;
    std::ofstream(folder.path() / "demo_apt.apt") << "apt";
    const struct {
        const char* name;
        int files;
        bool wait;
        ProcessResult answer;
        const char* status;
    } cases[] = {
        {"missing continuation",
         2,
         false,
         {ProcessResult::Status::Started, 0, {}},
         "**** Airport file not found: "},
        {"missing program",
         1,
         false,
         {ProcessResult::Status::NotStarted, 0, "No such file"},
         "**** airport.exe could not be started (No such file): "},
        {"refused", 1, true, {ProcessResult::Status::Exited, 1, {}}, "**** airport.exe refused "},
    };
    for (const auto& c : cases) {
        RecordingProcessRunner runner;
        // startAnswer answers starts without waiting and onRun answers waited runs, so each case
        // sets both to its answer. Two files asked for with only demo_apt.apt present, a program
        // that does not start, and a waited run exiting with 1 must each fail with their own
        // status.
        runner.startAnswer = c.answer;
        runner.onRun = [&](const ProcessCommand&) { return c.answer; };
        RecordingReporter reporter;
        EXPECT_FALSE(callAirport(folder.path(), folder.path(), "demo", c.files, c.wait, runner, reporter))
            << c.name;
        EXPECT_EQ(reporter.lastStatus().find(c.status), 0u) << c.name << ": " << reporter.lastStatus();
    }
}

} // namespace
} // namespace varnock
