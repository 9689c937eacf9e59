#include "generator/terrain/landclass_scenery.h"

#include "generator/model/reporter.h"
#include "generator/terrain/terrain_test_fixture.h"
#include "generator/writers/recording_process_runner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace varnock {
namespace {

using test::bitmapFile;
using test::TerrainFolder;

TEST(LandclassScenery, TexturesRawShiftsTheRowsAsTheResamplerExpects) {
    // 4 x 2 cells: top row 1 2 3 4, bottom row 5 6 7 8.
    const std::vector<std::uint8_t> bmp = bitmapFile(4, 2, [](int x, int y) { return std::uint8_t(1 + x + 4 * y); });
    // Row 2 (the last) starts at pixel row 0 (the bottom) and ends with the first pixel of row 1;
    // row 1 holds pixel row 1 and a byte beyond the pixels; row 0 lies wholly beyond them.
    EXPECT_EQ(texturesRaw(bmp, 4, 2), std::string("\0\0\0\0\0" "\x01\x02\x03\x04\0" "\x05\x06\x07\x08\x01", 15));
    // A file that ends early gives zeros, never a read past its end.
    EXPECT_EQ(texturesRaw(std::span(bmp).first(1080), 4, 2), std::string("\0\0\0\0\0\0\0\0\0\0\x05\x06\0\0\0", 15));
}

TEST(LandclassScenery, LandclassInfRoundsTheDestinationOutward) {
    TerrainFolder folder;
    // The expected lines put the fixture job's north-west corner at 39.41285 E, 10.44325 N and its
    // project folder at proj; 81 cells a line come from width 80 plus one.
    const std::vector<std::string> lines = landclassInfLines(folder.job, 80, 80);
    const std::string dir = folder.root().string();
    const std::vector<std::string> expected{
        "[Source]", "Type = Multisource", "NumberOfSources = 2", "", "[Source1]", "Type=ClassU8",
        "SourceDir = \"" + dir + "\\proj\"", "SourceFile = \"textures.raw\"", "Lon =  39.41285", "Lat =  10.44325",
        "NumOfCellsPerLine =  81", "NumOfLines =  81", "CellXdimensionDeg =  .0144975308641975",
        "CellYdimensionDeg =  .0109444444444444", "ScaleinMeters = 1.0", "", "[Source2]", "Type = ClassU8",
        "SourceDir = \"" + dir + "\"", "SourceFile = \"transparent.raw\"", "Lon = -180.0000", "Lat = 90.000",
        "NumOfCellsPerLine= 100", "NumOfLines = 100", "CellXdimensionDeg = 3.636363636363636363636363636",
        "CellYdimensionDeg = 1.818181818181818181818181818", "", "[Destination]", "DestDir =\"" + dir + "\\proj\"",
        "DestBaseFileName = \"textures\"", "UseSourceDimensions = 0", "NorthLat =  12.25", "SouthLat =  7.4375",
        "EastLong =  42.25", "WestLong =  36.5", ""};
    // Comparing the whole vector also pins the blank lines, the uneven spacing around = and the
    // empty last line.
    EXPECT_EQ(lines, expected);
}

// The three SDK programs as the chain needs them: each writes its output when its inputs exist,
// else fails as the real ones do; `failing` names a program call that fails instead.
struct FakeTools {
    explicit FakeTools(const TerrainFolder& folder) : folder(folder) {
        // The recording runner hands each run call to run below.
        runner.onRun = [this](const ProcessCommand& c) { return run(c); };
    }
    // The program is told apart by file name, and resample.exe further by whether its INF is
    // terrain.inf.
    ProcessResult run(const ProcessCommand& c) {
        const std::string program = c.program.filename().string();
        std::vector<std::filesystem::path> inputs, outputs;
        if (program == "resample.exe") {
            const bool terrain = c.arguments[0].ends_with("terrain.inf");
            inputs = {c.arguments[0], folder.file(terrain ? "terrain" : "textures.raw")};
            outputs = {folder.file(terrain ? "terrain.tmf" : "textures.tmf")};
        } else if (program == "tmfmerge.exe") {
            inputs = {c.arguments[1], c.arguments[2]};
            outputs = {c.arguments[0]};
        } else {
            inputs = {c.arguments[0]};
            outputs = {c.arguments[1]};
        }
        // The output is recorded before any failure check, so ran lists failed calls too.
        ran.push_back(outputs[0].filename().string());
        // A failing call, or one with a missing input, exits with code 1 and writes nothing.
        if (ran.back() == failing)
            return {ProcessResult::Status::Exited, 1, {}};
        for (const auto& input : inputs)
            if (!std::filesystem::exists(input))
                return {ProcessResult::Status::Exited, 1, {}};
        // The output's text names its first input, which later assertions use to trace where a
        // file came from.
        folder.write(outputs[0], "made from " + inputs[0].filename().string());
        return {};
    }
    // Held by reference, so the fixture must outlive the FakeTools.
    const TerrainFolder& folder;
    RecordingProcessRunner runner;
    std::vector<std::string> ran; // the outputs asked for, in order
    // Output file name whose call fails whatever its inputs; empty means none fails.
    std::string failing;
};

void writeSample(const TerrainFolder& folder) {
    // Two 8 x 4 sources: terrain.bmp graded across x and textures.bmp all class 37.
    folder.write(folder.file("terrain.bmp"), bitmapFile(8, 4, [](int x, int) { return std::uint8_t(x); }));
    folder.write(folder.file("textures.bmp"), bitmapFile(8, 4, [](int, int) { return 37; }));
}

TEST(LandclassScenery, MakeSceneryRunsEveryStepInOrderAndCopiesTheBgl) {
    TerrainFolder folder;
    writeSample(folder);
    folder.job.copyToFs = true;
    folder.job.sceneryBglPath = (folder.root() / "scenery").string();
    // The trailing blank checks that the output name is trimmed, giving hills.bgl.
    folder.job.outputFile = "hills ";
    std::filesystem::create_directories(folder.root() / "scenery");
    FakeTools tools(folder);
    int redraws = 0;
    std::vector<int> pauses;
    RecordingReporter reporter;
    ElevationGrid grid;
    EXPECT_TRUE(makeScenery(folder.job, grid, tools.runner, reporter,
                            {[&] { ++redraws; }, [&](int ms, Reporter&) { pauses.push_back(ms); }}));
    // terrain.tmf and textures.tmf come from the two resampler runs, TerrainAndTextures.tmf from
    // tmfmerge and proj.bgl from tmf2bgl.
    EXPECT_EQ(tools.ran, (std::vector<std::string>{"terrain.tmf", "textures.tmf", "TerrainAndTextures.tmf", "proj.bgl"}));
    EXPECT_EQ(redraws, 1); // once, at the end
    // A 500 ms pause still reaches the caller, although the steps before compile get no redraw.
    EXPECT_EQ(pauses, std::vector<int>{500});
    EXPECT_EQ(grid.width, 8);
    // The copied bgl's text names the merged TMF, so the copy is tmf2bgl's output.
    EXPECT_EQ(folder.read(folder.root() / "scenery" / "hills.bgl"), "made from TerrainAndTextures.tmf");
    EXPECT_EQ(reporter.lastStatus(), "Scenery bgl file generated and copied to Flight Simulator.");
    const std::vector<std::string> order{" Generating terrain....", "Resample completed.", "Textures generated.",
                                         "TMF merge completed."};
    // Each search starts where the last status was found, so these statuses must appear in this
    // order, with others allowed between them.
    auto at = reporter.statuses.begin();
    for (const std::string& s : order) {
        at = std::find(at, reporter.statuses.end(), s);
        EXPECT_NE(at, reporter.statuses.end()) << s;
    }
}

TEST(LandclassScenery, AFailedStepIsReportedAndTheLaterStepsSayTheirInputIsMissing) {
    TerrainFolder folder;
    writeSample(folder);
    FakeTools tools(folder);
    // Only the textures resampler run fails; terrain.tmf is still made.
    tools.failing = "textures.tmf";
    RecordingReporter reporter;
    ElevationGrid grid;
    // Empty hooks: no redraw and no pause.
    EXPECT_FALSE(makeScenery(folder.job, grid, tools.runner, reporter, {}));
    // Every step still ran.
    EXPECT_EQ(tools.ran, (std::vector<std::string>{"terrain.tmf", "textures.tmf", "TerrainAndTextures.tmf", "proj.bgl"}));
    // Neither the compile nor the merge success status may appear anywhere.
    for (const std::string& s : reporter.statuses) {
        EXPECT_EQ(s.find("Scenery bgl file generated"), std::string::npos);
        EXPECT_NE(s, "TMF merge completed.");
    }
    // The first failure, the textures step, names the message; the later failures do not replace
    // it.
    EXPECT_EQ(reporter.lastStatus(), "**** MAKE SCENERY failed at textures; see the diagnostics list");
    auto has = [&](const std::string& line) {
        return std::find(reporter.diagnostics.begin(), reporter.diagnostics.end(), line) != reporter.diagnostics.end();
    };
    // Merge and compile still ran, and each reported the input the failed step never wrote.
    EXPECT_TRUE(has("**** TMF merge ran on missing input: " + folder.job.projectFile("textures.tmf")));
    EXPECT_TRUE(has("**** Compile ran on missing input: " + folder.job.projectFile("TerrainAndTextures.tmf")));
    // The fake tmf2bgl refused to run without the merged file, so no bgl exists.
    EXPECT_FALSE(std::filesystem::exists(folder.file("proj.bgl")));
}

TEST(LandclassScenery, TmOnlyAndLcOnlyCopyOneTmfAndSkipTheOtherInf) {
    struct Case {
        bool tmOnly, lcOnly;
        std::string merged;
        bool terrainInf, texturesInf;
    };
    // TM ONLY copies terrain.tmf, whose text names terrain.inf; LC ONLY copies textures.tmf, named
    // after textures.inf; each flag also leaves one INF unwritten.
    const Case cases[] = {
        {true, false, "made from terrain.inf", true, false},
        {false, true, "made from textures.inf", false, true},
    };
    for (const Case& c : cases) {
        TerrainFolder folder;
        writeSample(folder);
        folder.job.tmOnly = c.tmOnly;
        folder.job.lcOnly = c.lcOnly;
        // The INF the flag leaves out is given by hand, so its resampler run can succeed.
        folder.write(folder.file(c.tmOnly ? "textures.inf" : "terrain.inf"), std::string("by hand"));
        FakeTools tools(folder);
        RecordingReporter reporter;
        ElevationGrid grid;
        EXPECT_TRUE(makeScenery(folder.job, grid, tools.runner, reporter, {}));
        EXPECT_EQ(folder.read(folder.file("TerrainAndTextures.tmf")), c.merged);
        // An INF that still reads "by hand" was not rewritten by its step.
        EXPECT_EQ(folder.read(folder.file("terrain.inf")) != "by hand", c.terrainInf);
        EXPECT_EQ(folder.read(folder.file("textures.inf")) != "by hand", c.texturesInf);
        // Only the two resampler runs and the compile are listed, because the merge is a file
        // copy, not a program call.
        EXPECT_EQ(tools.ran, (std::vector<std::string>{"terrain.tmf", "textures.tmf", "proj.bgl"}));
    }
}

TEST(LandclassScenery, MakeLcBmpsCopiesTheTexturesThatExistAndStartsImagetool) {
    TerrainFolder folder;
    // With drive C mapped here, both the fixed c:\varnock preview folder and the c:\work working
    // folder resolve inside the test folder, as the program path check below shows.
    setenv("VARNOCK_DRIVE_C", folder.root().c_str(), 1);
    const auto world = folder.root() / "fs" / "scenery" / "world" / "texture";
    folder.write(world / "005b2su1.bmp", std::string("five"));
    folder.write(world / "300b2su1.bmp", std::string("three hundred"));
    folder.write(world / "006b2su1.bmp", std::string()); // empty: passed over
    // The preview folder is made up front so the copies have a place to land.
    std::filesystem::create_directories(folder.root() / "varnock/terrain/textures/generic1");
    RecordingProcessRunner runner;
    RecordingReporter reporter;
    EXPECT_TRUE(makeLandclassBitmaps((folder.root() / "fs").string(), "c:\\work", runner, reporter));
    const auto previews = folder.root() / "varnock/terrain/textures/generic1";
    EXPECT_EQ(folder.read(previews / "005b2su1.bmp"), "five");
    EXPECT_EQ(folder.read(previews / "300b2su1.bmp"), "three hundred");
    EXPECT_FALSE(std::filesystem::exists(previews / "006b2su1.bmp"));
    // No 007 file ever existed, so nothing is made for it.
    EXPECT_FALSE(std::filesystem::exists(previews / "007b2su1.bmp"));
    ASSERT_EQ(runner.calls.size(), 1u);
    // imagetool is started once and not waited for.
    EXPECT_FALSE(runner.calls[0].waited);
    EXPECT_EQ(runner.calls[0].command.program, folder.root() / "work/terrain/textures/generic1/imagetool.exe");
    EXPECT_EQ(runner.calls[0].command.arguments,
              (std::vector<std::string>{"-nomip", "-bmp", "-nogui", "-batch", "c:\\Varnock\\terrain\\textures\\generic1"}));
    unsetenv("VARNOCK_DRIVE_C");
}

} // namespace
} // namespace varnock
