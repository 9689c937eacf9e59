/*
 * Tests the geodata operations through the batch driver on a temporary working folder: importing
 * GeoJSON through a mapping file, and building the terrain bitmap from an ASCII elevation grid.
 * SetUp saves settings in which the Main and Tools panels share one frame, sets a terrain folder
 * and project, and writes a blank bitmap and the GeoJSON lake. Each test then calls run with
 * operation names and checks the exit status, the status lines and the diagnostics.
 */
#include "generator/model/test_bitmap.h"
#include "generator/model/test_files.h"
#include "generator/shell/batch_driver.h"
#include "generator/shell/generator_state.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/test_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace varnock {
namespace {

using test::linesOf;

// A lake of index 10 in GeoJSON, well inside a 0.4 x 0.3 degree frame round 51.5 N, 1 W.
constexpr const char* kLake = R"({"type": "FeatureCollection", "features": [
 {"type": "Feature", "properties": {"kind": "lake"}, "geometry": {"type": "Polygon", "coordinates":
  [[[-1.15, 51.6], [-0.85, 51.6], [-0.85, 51.4], [-1.15, 51.4], [-1.15, 51.6]]]}}]})";

// Heights 0 to 300 m rising eastward, 4 x 3 cells of 0.1 degree over the frame.
constexpr const char* kDem = "ncols 4\nnrows 3\nxllcorner -1.2\nyllcorner 51.35\ncellsize 0.1\n"
                             "0 100 200 300\n0 100 200 300\n0 100 200 300\n";
// Well-known text for geographic WGS 84, written as the .prj beside the grid.
constexpr const char* kWgs84 = R"(GEOGCS["WGS 84",DATUM["WGS_1984",SPHEROID["WGS 84",6378137,298.257223563]],)"
                               R"(PRIMEM["Greenwich",0],UNIT["degree",0.0174532925199433]])";

class GeodataBatch : public ::testing::Test {
protected:
    void SetUp() override {
        GeneratorState s;
        s.settings.main.projectName = "lake";
        s.settings.main.outputFile = "lake.asm";
        s.settings.main.centreLatitude = s.settings.tools.centreLatitude = "51.5";
        s.settings.main.centreLongitude = s.settings.tools.centreLongitude = "-1.0";
        s.settings.main.sizeX = s.settings.tools.sizeX = "0.4";
        s.settings.main.sizeY = s.settings.tools.sizeY = "0.3";
        s.settings.tools.outputBitmapWidth = "64";
        s.settings.tools.outputBitmapHeight = "48";
        s.settings.tools.memory = "40000";
        s.settings.editor.inputBitmap = "lake";
        s.settings.editor.outputBitmap = "lake";
        // The terrain folder sits beside work, not inside it; the elevation test looks for its
        // output under terrain/hills.
        s.settings.terrain.workingFolder = (folder.path() / "terrain").string();
        s.settings.terrain.projectName = "hills";
        s.settings.terrain.boxes = {"51.5", "-1.0", "0.4", "0.3", "", "", "2", "", ""}; // SCALE 2 m

        // Line type 10 is the only record, so every mapping rule in these tests points at it.
        s.lineTypes.records[10] = "1050, water, both, 35, 7, 3, 3, 0, 0, lake";
        RecordingReporter saved;
        ASSERT_TRUE(saveSettings(s.settings, s.lineTypes, s.lists, SettingsSource::Default, saved));
        const auto blank = test::encodeBmp(test::drawBitmap(std::vector<std::string>(2, "....")));
        folder.write("work/bitmaps/blank.bmp", std::string(blank.begin(), blank.end()));
        folder.write("work/lake.geojson", kLake);
    }

    int run(const std::vector<std::string>& ops) {
        std::vector<std::string> args{"--batch", "--workdir", (folder.path() / "work").string()};
        args.insert(args.end(), ops.begin(), ops.end());
        std::ostringstream out, err;
        const int status = runBatch(args, out, err);
        statusLines = linesOf(out.str());
        diagnostics = linesOf(err.str());
        return status;
    }

    std::string lastStatus() const { return statusLines.empty() ? "" : statusLines.back(); }
    // Matches the fragment anywhere in a line, since diagnostics carry text around the part being
    // checked.
    bool anyDiagnostic(const std::string& part) const {
        return std::any_of(diagnostics.begin(), diagnostics.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    TestFolder folder;
    std::vector<std::string> statusLines;
    std::vector<std::string> diagnostics;
};

TEST_F(GeodataBatch, AGeoJsonLakeImportsAndReadsInAsOnePolygon) {
    folder.write("work/lake.map", "# lakes by kind\nlake|kind=lake -> 10\n");
    // GeoJSON names its one layer after the file, without its extension.
    ASSERT_EQ(run({"mapping", "lake.map", "import", "lake.geojson", "save-bitmap", "check", "read"}), 0)
        << lastStatus();
    // The count serves as a truth value: at least one status line must read exactly "Import
    // completed.".
    EXPECT_TRUE(std::count(statusLines.begin(), statusLines.end(), "Import completed."));
    EXPECT_TRUE(anyDiagnostic("Number of polygons:  1")) << "the outline traces as one polygon";

    // A missing input file makes the import fail with status 1.
    EXPECT_EQ(run({"mapping", "lake.map", "import", "nowhere.geojson"}), 1);
    folder.write("work/bad.map", "lake|depth=3 -> 10\n");
    // A rule that names an attribute the layer lacks is refused, and the message gives the file
    // name and line number.
    EXPECT_EQ(run({"mapping", "bad.map", "import", "lake.geojson"}), 1);
    EXPECT_TRUE(anyDiagnostic("bad.map:1: layer \"lake\" has no attribute \"depth\"")) << lastStatus();

    // A line that is no rule stops the batch at the OP that names the file, before any import.
    folder.write("work/broken.map", "# lakes\nlake|kind=lake 10\n");
    // The second line of broken.map lacks the arrow; the count check below confirms that no import
    // ran.
    EXPECT_EQ(run({"mapping", "broken.map", "import", "lake.geojson"}), 1);
    EXPECT_TRUE(anyDiagnostic("broken.map:2: expected \"LAYER -> INDEX\"")) << lastStatus();
    EXPECT_EQ(std::count(statusLines.begin(), statusLines.end(), "Import completed."), 0);
    // A mapping file that does not exist fails at the mapping step itself.
    EXPECT_EQ(run({"mapping", "missing.map"}), 1);
    EXPECT_TRUE(anyDiagnostic("Mapping file not found: ")) << lastStatus();
}

TEST_F(GeodataBatch, ElevationFromAModelWritesTheTerrainBitmap) {
    folder.write("work/hills.asc", kDem);
    folder.write("work/hills.prj", kWgs84);
    std::filesystem::create_directories(folder.path() / "terrain/hills");
    // The grid spans -1.2 to -0.8 in longitude and 51.35 to 51.65 in latitude, which is exactly
    // the 0.4 x 0.3 frame round 51.5 N, 1 W.
    ASSERT_EQ(run({"elevation-from", "hills.asc", "make-terrain"}), 0) << lastStatus();
    const std::string bmp = test::fileText(folder.path() / "terrain/hills/terrain.bmp");
    // 1078 is the 54-byte header plus a 256-entry palette of 4 bytes each, which is where the
    // pixels of this 8-bit bitmap begin.
    ASSERT_GE(bmp.size(), 1078u);
    // Bytes 18 and 19 are the low half of the little-endian width field in the BMP header.
    EXPECT_EQ(static_cast<unsigned char>(bmp[18]) + 256 * static_cast<unsigned char>(bmp[19]), 1600)
        << "the Main panel's IMAGE SIZE when there is no terrain bitmap yet";
    // Column 800 lies on 1 W, half way between the cell centres of 100 and 200 m: 150 m, grey 75.
    EXPECT_EQ(static_cast<unsigned char>(bmp[1078 + 800]), 75);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "terrain/hills/terrain")) << "make-terrain used it";
    // A model file that is not there fails with status 1.
    EXPECT_EQ(run({"elevation-from", "missing.tif"}), 1);
}

} // namespace
} // namespace varnock
