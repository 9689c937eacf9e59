/*
 * Tests readJob and destinationLod on the INF files the generator and the viewer write, and that
 * each missing or unfit key gives its exact "INF:LINE: reason" message. Windows "c:" folders are
 * sent to a scratch folder through VARNOCK_DRIVE_C, so the expected paths are built under it. The
 * bad-key cases each change one line of the terrain INF and read it again.
 */
#include "standins/resample/resample_job.h"
#include "standins/resample/test_folder.h"
#include "standins/tmf/tool_error.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tmf::test {
namespace {

namespace fs = std::filesystem;

// The terrain INF exactly as the generator writes it: CR LF, numbers with their leading blank.
const char* kTerrainInf = "[Destination]\r\n"
                          "LOD = 10\r\n"
                          "DestDir =\"c:\\Varnock\\terrain\\demo\"\r\n"
                          "DestBaseFileName = \"terrain\"\r\n"
                          "UseSourceDimensions = 1\r\n"
                          "\r\n"
                          "[Source]\r\n"
                          "Type = ElevS16LSB\r\n"
                          "SourceDir = \"c:\\Varnock\\terrain\\demo\"\r\n"
                          "SourceFile = \"terrain\"\r\n"
                          "Lat =  10.44325\r\n"
                          "Lon =  39.41285\r\n"
                          "NumOfCellsPerLine =  1601\r\n"
                          "NumOfLines =  1201\r\n"
                          "CellXdimensionDeg =  7.339375E-04\r\n"
                          "CellYdimensionDeg =  .00073875\r\n"
                          "ScaleinMeters = 1.0\r\n"
                          "\r\n";

// The generator's landclass INF.
const char* kLandclassInf =
    "[Source]\r\nType = Multisource\r\nNumberOfSources = 2\r\n\r\n"
    "[Source1]\r\nType=ClassU8\r\nSourceDir = \"c:\\Varnock\\terrain\\demo\"\r\n"
    "SourceFile = \"textures.raw\"\r\nLon =  39.41285\r\nLat =  10.44325\r\n"
    "NumOfCellsPerLine =  81\r\nNumOfLines =  81\r\nCellXdimensionDeg =  1.449753086419753E-02\r\n"
    "CellYdimensionDeg =  1.094444444444444E-02\r\nScaleinMeters = 1.0\r\n\r\n"
    "[Source2]\r\nType = ClassU8\r\nSourceDir = \"c:\\Varnock\\terrain\"\r\n"
    "SourceFile = \"transparent.raw\"\r\nLon = -180.0000\r\nLat = 90.000\r\n"
    "NumOfCellsPerLine= 100\r\nNumOfLines = 100\r\n"
    "CellXdimensionDeg = 3.636363636363636363636363636\r\n"
    "CellYdimensionDeg = 1.818181818181818181818181818\r\n\r\n"
    "[Destination]\r\nDestDir =\"c:\\Varnock\\terrain\\demo\"\r\nDestBaseFileName = \"textures\"\r\n"
    "UseSourceDimensions = 0\r\nNorthLat =  12.25\r\nSouthLat =  7.4375\r\n"
    "EastLong =  42.25\r\nWestLong =  35.25\r\n\r\n";

// The viewer's landclass INF for the grid LC4713.
const char* kViewerInf = "[Destination]\n\tLOD = Auto\n\tDestDir = \"Scenery\"\n"
                         "\tDestBaseFileName = \"LC4713\"\n\tUseSourceDimensions = 1\n\n"
                         "[Source]\n\tType = ClassU8\n\tSourceDir = \".\"\n"
                         "\tSourceFile = \"LC4713.raw\"\n\tLat = 53.437500000000\n\tLon = -3.750000000000\n"
                         "\tNumOfCellsPerLine = 257\n\tNumOfLines = 257\n"
                         "\tCellXDimensionDeg = 0.0146484375\n\tCellYDimensionDeg = 0.010986328125\n";

class ResampleJobs : public ::testing::Test {
protected:
    // Overwrites any earlier value; TearDown removes it so other tests do not see the drive.
    void SetUp() override { setenv("VARNOCK_DRIVE_C", (folder.path() / "c").c_str(), 1); }
    void TearDown() override { unsetenv("VARNOCK_DRIVE_C"); }
    // "t.inf" is the name the messages start with; the scratch folder is the base, so "Scenery"
    // and "." resolve inside it.
    ResampleJob read(const std::string& text) { return readJob(InfFile("t.inf", text), folder.path()); }

    ScratchFolder folder;
};

TEST_F(ResampleJobs, TheGeneratorsAndTheViewersInfFiles) {
    const fs::path demo = folder.path() / "c" / "Varnock" / "terrain" / "demo";
    const ResampleJob terrain = read(kTerrainInf);
    EXPECT_EQ(terrain.type, SampleType::Elevation);
    ASSERT_EQ(terrain.sources.size(), 1u);
    const SourceSpec& s = terrain.sources[0];
    EXPECT_EQ(s.file, demo / "terrain");
    // SourceFile is the tenth line of kTerrainInf, counting from 1 with [Destination].
    EXPECT_EQ(s.fileLine, 10);
    EXPECT_DOUBLE_EQ(s.lat, 10.44325);
    EXPECT_DOUBLE_EQ(s.lon, 39.41285);
    EXPECT_EQ(s.cellsPerLine, 1601);
    EXPECT_EQ(s.lines, 1201);
    EXPECT_DOUBLE_EQ(s.cellX, 7.339375e-4);
    EXPECT_DOUBLE_EQ(s.cellY, 0.00073875);
    EXPECT_EQ(terrain.destination.file, demo / "terrain.tmf");
    EXPECT_TRUE(terrain.destination.useSourceDimensions);
    // An explicit LOD is used as given.
    EXPECT_EQ(destinationLod(terrain), 10);

    const ResampleJob landclass = read(kLandclassInf);
    EXPECT_EQ(landclass.type, SampleType::Class);
    ASSERT_EQ(landclass.sources.size(), 2u);
    // Source2's folder is c:\Varnock\terrain, one level above Source1's.
    EXPECT_EQ(landclass.sources[1].file, folder.path() / "c" / "Varnock" / "terrain" / "transparent.raw");
    EXPECT_EQ(landclass.sources[1].cellsPerLine, 100);
    EXPECT_FALSE(landclass.destination.useSourceDimensions);
    EXPECT_EQ(landclass.destination.north, 12.25);
    EXPECT_EQ(landclass.destination.west, 35.25);
    // Classes with no LOD line get LOD 5.
    EXPECT_EQ(destinationLod(landclass), 5);

    const ResampleJob viewer = read(kViewerInf);
    // The viewer writes CellXDimensionDeg with a capital D and still reads, so the key lookup
    // ignores case; tabs and LF line ends are read too.
    EXPECT_EQ(viewer.sources[0].file, folder.path() / "LC4713.raw");
    EXPECT_EQ(viewer.destination.file, folder.path() / "Scenery" / "LC4713.tmf");
    EXPECT_EQ(destinationLod(viewer), 5);

    // LOD Auto for elevations: the coarsest level whose 256 steps are no wider than the source's.
    std::string autoLod = kTerrainInf;
    // 8 is the length of "LOD = 10".
    autoLod.replace(autoLod.find("LOD = 10"), 8, "LOD = Auto");
    EXPECT_EQ(destinationLod(read(autoLod)),
              10); // LOD 9 would step 9.2e-4 degrees, LOD 10 4.6e-4, the source 7.3e-4
}

TEST_F(ResampleJobs, MissingOrBadKeysNameTheLine) {
    struct Case {
        std::string from, to; // a change to the terrain INF
        std::string message;
    };
    const std::vector<Case> cases = {
        {"NumOfLines =  1201\r\n", "", "t.inf:7: [Source] has no NumOfLines line"},
        {"Lat =  10.44325", "Lat = ten", "t.inf:11: Lat = ten is not a number"},
        {"Lat =  10.44325", "Lat = 10.4x", "t.inf:11: Lat = 10.4x is not a number"},
        {"NumOfLines =  1201", "NumOfLines = 12.5",
         "t.inf:14: NumOfLines = 12.5 must be a whole number from 1 to 1048576"},
        {"CellYdimensionDeg =  .00073875", "CellYdimensionDeg = 0",
         "t.inf:16: CellYdimensionDeg must be above 0"},
        {"LOD = 10", "LOD = 14", "t.inf:2: LOD = 14 must be a whole number from 0 to 13"},
        {"Type = ElevS16LSB", "Type = ElevU16",
         "t.inf:8: Type = ElevU16 is not a source type of ours (ElevS16LSB, ClassU8 or Multisource)"},
        {"SourceFile = \"terrain\"", "SourceFile = \"\"", "t.inf:10: SourceFile is empty"},
        {"UseSourceDimensions = 1", "UseSourceDimensions = 0", "t.inf:1: [Destination] has no NorthLat line"},
        {"[Destination]", "[Dest]", "t.inf:0: no [Destination] section"},
    };
    for (const Case& c : cases) {
        std::string text = kTerrainInf;
        // Only the first match is replaced, and each from text occurs once in the terrain INF.
        text.replace(text.find(c.from), c.from.size(), c.to);
        try {
            read(text);
            // Reached only when read did not throw.
            ADD_FAILURE() << c.message;
        } catch (const ToolError& e) {
            // The whole message is compared, file name and line included.
            EXPECT_EQ(e.what(), c.message);
        }
    }

    std::string mixed = kLandclassInf;
    // Source1 writes "Type=ClassU8" with no blanks, so the first "Type = ClassU8" (14 characters)
    // is Source2's, which becomes an elevation beside a class.
    mixed.replace(mixed.find("Type = ClassU8"), 14, "Type = ElevS16LSB");
    // Mixing elevations and classes is refused.
    EXPECT_THROW(read(mixed), ToolError);
}

} // namespace
} // namespace tmf::test
