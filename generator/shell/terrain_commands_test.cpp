/*
 * Checks the terrain commands on panel strings and through the batch driver. The first tests build
 * settings in memory and compare the job numbers and the copied or formatted box strings. The last
 * two tests work in a TestFolder, which makes a scratch folder the current one, so relative names
 * such as bitmaps/hills.txt and ts.txt resolve inside it. The formatted results carry
 * formatNumber's leading blank for positive numbers and drop the zero before the point, as in "
 * .8865".
 */
#include "generator/shell/terrain_commands.h"

#include "generator/shell/batch_driver.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace varnock {
namespace {

using P = TerrainPanel;

TEST(TerrainCommands, PanelBoxesBecomeTheJob) {
    ProjectSettings s;
    s.terrain.workingFolder = "c:\\Varnock\\terrain";
    s.terrain.projectName = "alps";
    // The first four entries are the mesh centre and sizes, the seventh is SCALE, and the eighth
    // is the output file. The blank entries read as 0.
    s.terrain.boxes = {"46.5", "8", "1.5", "1", "", "", "25", "alps_mesh", ""};
    s.terrain.landclassLatitude = "46";
    s.terrain.landclassSizeY = "none"; // no number: 0
    const TerrainJob job = terrainJob(s);
    // The project file path joins the working folder, the project name and the file name with
    // backslashes, whatever platform runs the test.
    EXPECT_EQ(job.projectFile("terrain.inf"), "c:\\Varnock\\terrain\\alps\\terrain.inf");
    EXPECT_EQ(job.mesh.north(), 47);
    EXPECT_EQ(job.mesh.west(), 7.25);
    EXPECT_EQ(job.scale, 25);
    EXPECT_EQ(job.outputFile, "alps_mesh");
    EXPECT_EQ(job.landclass.centreLatitude, 46);
    EXPECT_EQ(job.landclass.sizeY, 0);
}

TEST(TerrainCommands, CopyButtonsMoveTheFourBounds) {
    ProjectSettings s;
    s.terrain.boxes[P::kMeshLatitude] = "51.5";
    s.terrain.boxes[P::kMeshSizeY] = "0.3";
    copyMeshToLandclass(s.terrain);
    EXPECT_EQ(s.terrain.landclassLatitude, "51.5");
    EXPECT_EQ(s.terrain.landclassSizeY, "0.3");

    s.terrain.landclassLongitude = "-1.25";
    copyLandclassToMain(s.terrain, s.main);
    EXPECT_EQ(s.main.centreLatitude, "51.5");
    EXPECT_EQ(s.main.centreLongitude, "-1.25");
    EXPECT_EQ(s.main.sizeY, "0.3");
    copyLandclassToMesh(s.terrain);
    EXPECT_EQ(s.terrain.boxes[P::kMeshLongitude], "-1.25");

    s.tools.centreLatitude = "12";
    s.tools.centreLongitude = "13";
    s.tools.sizeX = "14";
    s.tools.sizeY = "15";
    copyToolsToMain(s.tools, s.main);
    // Joining the four strings checks all of them with one comparison: each box must hold its own
    // number, in order.
    EXPECT_EQ(s.main.centreLatitude + s.main.centreLongitude + s.main.sizeX + s.main.sizeY, "12131415");

    elevationFromMain(s.main, s.elevation);
    EXPECT_EQ(s.elevation.sizeY, "15");
}

TEST(TerrainCommands, FromTerrainTakesTheMeshBoundsAndScaleTimes255) {
    TerrainPanel t;
    // The worked case for FROM TERRAIN. The centre comes back unchanged (10, 40), the sizes are
    // reformatted, and SCALE 20 x 255 gives 5100. The preset e.scale of "1" must be overwritten.
    t.boxes = {"10", "40", "1.1743", "0.8865", "", "", "20", "", ""};
    ElevationBitmapPanel e;
    e.scale = "1";
    elevationFromTerrain(t, e);
    EXPECT_EQ(e.centreLatitude, " 10");
    EXPECT_EQ(e.centreLongitude, " 40");
    EXPECT_EQ(e.sizeX, " 1.1743");
    EXPECT_EQ(e.sizeY, " .8865");
    EXPECT_EQ(e.scale, " 5100");
}

TEST(TerrainCommands, ReadTsSetsTheMainPanelFromTheProjectsTextFile) {
    TestFolder folder;
    ProjectSettings s;
    s.main.workingFolder = folder.path().string();
    s.main.projectName = " hills ";
    RecordingReporter reporter;
    // Before the file exists the read fails, and the Main panel keeps its default centre latitude
    // "10".
    EXPECT_FALSE(readTsTextCommand(s, reporter));
    EXPECT_EQ(s.main.centreLatitude, "10");

    // Lower left 51.25, -1.5 and upper right 51.75, -1 give centre 51.5, -1.25 and sizes 0.5 by
    // 0.5.
    folder.write("bitmaps/hills.txt", "textures.lowerLeft.latitude=51.25\r\ntextures.lowerLeft.longitude=-1.5\r\n"
                                      "textures.upperRight.latitude=51.75\r\ntextures.upperRight.longitude=-1\r\n");
    EXPECT_TRUE(readTsTextCommand(s, reporter));
    EXPECT_EQ(s.main.centreLatitude, " 51.5");
    EXPECT_EQ(s.main.centreLongitude, "-1.25");
    EXPECT_EQ(s.main.sizeX, " .5");
    EXPECT_EQ(s.main.sizeY, " .5");
}

TEST(TerrainCommands, BatchOpsAnswerForTheirSteps) {
    TestFolder folder;
    GeneratorState state;
    state.settings.terrain.workingFolder = folder.path().string();
    state.settings.terrain.projectName = "none";
    RecordingReporter reporter;
    // The default settings are saved first, so every batch run below starts from a settings file
    // whose terrain project points into the scratch folder.
    ASSERT_TRUE(saveSettings(state.settings, state.lineTypes, state.lists, SettingsSource::Default, reporter));
    // The file holds only one key, yet read-ts still succeeds with exit 0, so the reader accepts a
    // partial file.
    folder.write("ts.txt", "textures.upperRight.latitude=4\r\n");
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string lastLine;
    };
    // Exit 0 means the step succeeded, 1 means it failed and reported why, and 2 means read-ts was
    // given no file.
    const Case cases[] = {
        {{"--batch", "make-terrain"}, 1, "File not found!"},
        {{"--batch", "textures"}, 1, "File not found!"},
        {{"--batch", "read-ts", "ts.txt"}, 0, ""},
        {{"--batch", "read-ts", "missing.txt"}, 1, "  ****** TerraScene text file not found ******"},
        {{"--batch", "read-ts"}, 2, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runBatch(c.args, out, err), c.exit) << c.args[1];
        if (!c.lastLine.empty())
            EXPECT_NE(out.str().find(c.lastLine + "\n"), std::string::npos) << out.str();
    }
}

} // namespace
} // namespace varnock
