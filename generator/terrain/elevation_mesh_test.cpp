/*
 * Drives generateTerrain, resampleTerrain and plotTerrain against a temporary project folder,
 * checking the files they write, the grid they keep and the reporter text they produce. The
 * fixture's job evidently uses scale 20, because grey 255 becomes 5100. Failure tests seed earlier
 * files and an earlier grid, then check that nothing was replaced. Recording fakes stand in for
 * the process runner and canvas, so the resampler command and every plotted point can be
 * inspected.
 */
#include "generator/terrain/elevation_mesh.h"

#include "generator/display/recording_canvas.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"
#include "generator/terrain/terrain_test_fixture.h"
#include "generator/writers/recording_process_runner.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using test::bitmapFile;
using test::TerrainFolder;

// Rebuilds one signed value from its two little-endian bytes, matching how elevationRaw writes it.
std::int16_t rawValue(const std::string& raw, std::size_t index) {
    return static_cast<std::int16_t>(std::uint8_t(raw[2 * index]) | (std::uint8_t(raw[2 * index + 1]) << 8));
}

// A 1600 × 1200 bitmap yields 1601 × 1201 values of two bytes each: 1,922,801 × 2 = 3,845,602
// bytes.
TEST(ElevationMesh, FullSizeBitmapGivesTheRawFileAndInfOfItsSize) {
    TerrainFolder folder;
    folder.write(folder.file("terrain.bmp"), bitmapFile(1600, 1200, [](int x, int y) { return std::uint8_t(x + y); }));
    RecordingReporter reporter;
    ElevationGrid grid;
    ASSERT_TRUE(generateTerrain(folder.job, grid, reporter, {}));

    EXPECT_EQ(folder.read(folder.file("terrain")).size(), 3845602u);
    const std::string inf = folder.read(folder.file("terrain.inf"));
    const std::string dir = folder.root().string() + "\\proj";
    EXPECT_EQ(inf, "[Destination]\r\nLOD = 10\r\nDestDir =\"" + dir +
                       "\"\r\nDestBaseFileName = \"terrain\"\r\nUseSourceDimensions = 1\r\n\r\n"
                       "[Source]\r\nType = ElevS16LSB\r\nSourceDir = \"" + dir +
                       "\"\r\nSourceFile = \"terrain\"\r\nLat =  10.44325\r\nLon =  39.41285\r\n"
                       "NumOfCellsPerLine =  1601\r\nNumOfLines =  1201\r\n"
                       "CellXdimensionDeg =  .0007339375\r\nCellYdimensionDeg =  .00073875\r\n"
                       "ScaleinMeters = 1.0\r\n\r\n");
    // The diagnostics list shows the INF under its heading, after being cleared.
    ASSERT_EQ(reporter.diagnostics.size(), 19u);
    EXPECT_EQ(reporter.diagnostics[0], "**************** TERRAIN MESH INF FILE ***********************");
    EXPECT_EQ(reporter.diagnostics[11], "Lat =  10.44325");
    EXPECT_EQ(reporter.lastStatus(), "Terrain file generated   (" + dir + "\\terrain)");
}

// With an 8 × 4 picture, only x 1..6 and y 1..2 are averaged. The outer ring keeps its scaled
// value, which is why the corner grey 255 gives exactly 5100.
TEST(ElevationMesh, ScalesAveragesAndRepeatsTheLastColumnAndRow) {
    // 8 x 4 pixels: grey 255 in the top left corner (on the border, so never averaged), and a
    // known interior: pixel (x, y) = 10 x + y elsewhere.
    TerrainFolder folder;
    folder.write(folder.file("terrain.bmp"),
                 bitmapFile(8, 4, [](int x, int y) { return std::uint8_t(x == 0 && y == 0 ? 255 : 10 * x + y); }));
    RecordingReporter reporter;
    ElevationGrid grid;
    ASSERT_TRUE(generateTerrain(folder.job, grid, reporter, {}));

    // This is the scaled value the fill lambda's formula gives, not the smoothed grid value.
    auto scaled = [](int x, int y) { return 20 * (10 * x + y); };
    EXPECT_EQ(grid.at(0, 0), 5100);
    // (1, 1) averages its own, east and south values; (2, 1) reads its east neighbour before that
    // one is averaged itself.
    for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {6, 2}})
        EXPECT_EQ(grid.at(x, y), R((scaled(x, y) + scaled(x + 1, y) + scaled(x, y + 1)) / 3.0)) << x << "," << y;
    EXPECT_EQ(grid.at(7, 1), scaled(7, 1)); // last column and row are not averaged
    EXPECT_EQ(grid.at(3, 3), scaled(3, 3));

    // The raw file holds 9 × 5 values (width + 1 by height + 1), at 2 bytes each, for 90 bytes.
    const std::string raw = folder.read(folder.file("terrain"));
    ASSERT_EQ(raw.size(), 9u * 5u * 2u);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(rawValue(raw, std::size_t(y) * 9 + 8), rawValue(raw, std::size_t(y) * 9 + 7)) << y;
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(rawValue(raw, 4 * 9 + std::size_t(x)), rawValue(raw, 3 * 9 + std::size_t(x))) << x;
    // Index 4 × 9 + 8 is the corner, which no fill loop writes.
    EXPECT_EQ(rawValue(raw, 4 * 9 + 8), 0);
    EXPECT_EQ(rawValue(raw, 0), 5100);
}

TEST(ElevationMesh, RefusedOrMissingBitmapLeavesTheEarlierFilesAndGrid) {
    struct Case {
        int width, height;
        std::string status;
    };
    // Suggested sizes round up: 1602 → 1604 and 1201 → 1202. The leading blank comes from
    // formatNumber.
    const Case cases[] = {
        {1602, 1200, " ********* Bitmap size error ********** - suggest resizing to  1604,  1200"},
        {1600, 1201, " ********* Bitmap size error ********** - suggest resizing to  1600,  1202"},
        {1601, 1199, " ********* Bitmap size error ********** - suggest resizing to  1604,  1200"},
        {0, 0, "File not found!"}, // no file at all
    };
    for (const Case& c : cases) {
        TerrainFolder folder;
        if (c.width > 0)
            folder.write(folder.file("terrain.bmp"), bitmapFile(c.width, c.height, [](int, int) { return 9; }));
        // The earlier files and the 2 × 2 grid act as sentinels. Each refusal must leave them
        // exactly as seeded.
        folder.write(folder.file("terrain"), std::string("earlier raw"));
        folder.write(folder.file("terrain.inf"), std::string("earlier inf"));
        ElevationGrid grid{2, 2, std::vector<std::int16_t>(9, 7)};
        RecordingReporter reporter;
        EXPECT_FALSE(generateTerrain(folder.job, grid, reporter, {}));
        EXPECT_EQ(reporter.lastStatus(), c.status);
        EXPECT_EQ(folder.read(folder.file("terrain")), "earlier raw");
        EXPECT_EQ(folder.read(folder.file("terrain.inf")), "earlier inf");
        EXPECT_EQ(grid.width, 2);
    }
}

TEST(ElevationMesh, ShortPixelDataIsRefusedAndAFailedWriteIsNotAnnounced) {
    TerrainFolder folder;
    std::vector<std::uint8_t> shortFile = bitmapFile(8, 4, [](int, int) { return 1; });
    // An 8 × 4 picture needs 1078 + 32 bytes. Keeping only 10 pixel bytes trips the short-data
    // refusal, not a read past the end.
    shortFile.resize(1078 + 10);
    folder.write(folder.file("terrain.bmp"), shortFile);
    RecordingReporter reporter;
    ElevationGrid grid;
    EXPECT_FALSE(generateTerrain(folder.job, grid, reporter, {}));
    EXPECT_TRUE(grid.empty());

    // A folder where the raw file should go: the write fails and nothing says "generated".
    folder.write(folder.file("terrain.bmp"), bitmapFile(8, 4, [](int, int) { return 1; }));
    // A directory at the raw file's path makes writeTerrainFile fail after the bitmap has been
    // accepted.
    std::filesystem::create_directories(folder.file("terrain"));
    reporter = {};
    EXPECT_FALSE(generateTerrain(folder.job, grid, reporter, {}));
    EXPECT_EQ(reporter.lastStatus(), "**** Could not write " + folder.job.projectFile("terrain"));
    for (const std::string& s : reporter.statuses)
        EXPECT_EQ(s.find("generated"), std::string::npos) << s;
}

// LC ONLY skips the INF but still writes the raw file and reports success.
TEST(ElevationMesh, LcOnlyWritesNoInf) {
    TerrainFolder folder;
    folder.job.lcOnly = true;
    folder.write(folder.file("terrain.bmp"), bitmapFile(8, 4, [](int, int) { return 1; }));
    RecordingReporter reporter;
    ElevationGrid grid;
    EXPECT_TRUE(generateTerrain(folder.job, grid, reporter, {}));
    EXPECT_FALSE(std::filesystem::exists(folder.file("terrain.inf")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("terrain")));
}

// The cases cover a clean run, a run that writes no terrain.tmf, a nonzero exit code and a program
// that cannot start. Only the first case counts as success.
TEST(ElevationMesh, ResampleRunsTheResamplerAndJudgesItByTerrainTmf) {
    struct Case {
        ProcessResult answer;
        bool writes;
        bool ok;
        std::string status;
    };
    const Case cases[] = {
        {{}, true, true, "Resample completed."},
        {{}, false, false, "did not write"},
        {{ProcessResult::Status::Exited, 1, {}}, true, false, "failed (exit code 1)"},
        {{ProcessResult::Status::NotStarted, 0, "no such file"}, false, false, "could not be started (no such file)"},
    };
    for (const Case& c : cases) {
        TerrainFolder folder;
        folder.write(folder.file("terrain.tmf"), std::string("earlier tmf"));
        // Eight by four pixels need 9 × 5 = 45 values, so the rewritten INF must say 9 cells per
        // line.
        ElevationGrid grid{8, 4, std::vector<std::int16_t>(45, 3)};
        RecordingProcessRunner runner;
        runner.onRun = [&](const ProcessCommand&) {
            if (c.writes)
                folder.write(folder.file("terrain.tmf"), std::string("new tmf"));
            return c.answer;
        };
        std::vector<int> pauses;
        // The redraw hook is null and the pause hook records its argument, so the test can check
        // that the single 500 ms pause happened.
        TerrainHooks hooks{nullptr, [&](int ms, Reporter&) { pauses.push_back(ms); }};
        RecordingReporter reporter;
        reporter.diagnostic("from an earlier step");
        EXPECT_EQ(resampleTerrain(folder.job, grid, runner, reporter, hooks), c.ok);
        EXPECT_EQ(reporter.diagnostics.front(), "from an earlier step"); // not cleared
        EXPECT_NE(reporter.lastStatus().find(c.status), std::string::npos) << reporter.lastStatus();
        EXPECT_EQ(pauses, std::vector<int>{500});
        ASSERT_EQ(runner.calls.size(), 1u);
        const ProcessCommand& command = runner.calls[0].command;
        EXPECT_EQ(command.program, folder.root() / "resample.exe");
        EXPECT_EQ(command.arguments, std::vector<std::string>{folder.file("terrain.inf").string()});
        EXPECT_EQ(command.window, WindowState::Maximised);
        EXPECT_NE(folder.read(folder.file("terrain.inf")).find("NumOfCellsPerLine =  9\r\n"), std::string::npos);
        // A failed run gives the earlier output back, also over what the failed run left.
        EXPECT_EQ(folder.read(folder.file("terrain.tmf")), c.ok ? "new tmf" : "earlier tmf");
    }
}

TEST(ElevationMesh, PlotTerrainDrawsGreyPointsOnBlack) {
    // A 4 × 2 grid holds 5 × 3 = 15 values. Only the 8 in the first four columns of the first two
    // rows are plotted.
    ElevationGrid grid{4, 2, std::vector<std::int16_t>(15, 0)};
    grid.at(0, 0) = 100;  // 12.5 rounds to the even 12
    grid.at(1, 0) = -50;  // below 0 counts as 0
    grid.at(2, 0) = 3000; // above 255 is held at 255
    grid.at(3, 1) = 2040;
    grid.at(4, 0) = 2040; // the repeated column is not drawn
    RecordingCanvas canvas;
    plotTerrain(canvas, grid);
    ASSERT_EQ(canvas.of(RecordingCanvas::Kind::Clear).size(), 1u);
    EXPECT_EQ(canvas.calls[0].colour, (Rgb{0, 0, 0}));
    const auto points = canvas.of(RecordingCanvas::Kind::Point);
    ASSERT_EQ(points.size(), 8u);
    // The expected greys in point order, row 0 then row 1: (0,0) = 12, (1,0) = 0, (2,0) = 255,
    // then (3,1) = 2040 ÷ 8 = 255.
    const std::uint8_t expected[] = {12, 0, 255, 0, 0, 0, 0, 255};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(points[k].x1, 10.0 * double(k % 4));
        EXPECT_EQ(points[k].y1, 10.0 * double(k / 4));
        EXPECT_EQ(points[k].colour, (Rgb{expected[k], expected[k], expected[k]})) << k;
        EXPECT_EQ(points[k].penWidth, 2);
    }
}

} // namespace
} // namespace varnock
