/*
 * Tests runResample end to end: each test writes an INF file and raw grids into a scratch folder,
 * runs the tool and decodes the TMF it writes. The cases cover linear heights that bilinear
 * interpolation must reproduce exactly, rounding on a curved surface, nearest-sample classes with
 * later sources winning except where they are Transparent, and errors prefixed with the INF
 * position. The error cases leave only the older output file in the folder.
 */
#include "standins/resample/resample_run.h"
#include "standins/resample/test_folder.h"
#include "standins/tmf/lod_grid.h"
#include "standins/tmf/tmf_file.h"
#include "standins/tmf/tool_error.h"

#include <gtest/gtest.h>

namespace tmf::test {
namespace {

namespace fs = std::filesystem;

// LOD 10 cell (1877, 910), north-west corner 10.01953125 N, 39.9609375 E; a source with two
// samples to every 1/256 of a cell side lies on every other destination sample.
const LodGrid kLod10(10);
// The elevation source's first sample sits on this cell's north-west corner.
constexpr std::uint32_t kColumn = 1877, kRow = 910;

// The source spacing is 1/128 of a cell side. Its 257 columns therefore span 256 steps, which is
// two cells across, and its 129 lines span one cell down. With UseSourceDimensions = 1 that extent
// is the destination area.
std::string elevationInf(const std::string& extra = "", int columns = 257, int lines = 129) {
    return "[Destination]\nLOD = 10\nDestDir = \"out\"\nDestBaseFileName = \"terrain\"\nUseSourceDimensions "
           "= 1\n"
           "[Source]\nType = ElevS16LSB\nSourceDir = \".\"\nSourceFile = \"terrain\"\n"
           "Lat = " +
           exact(kLod10.northOf(kRow)) + "\nLon = " + exact(kLod10.westOf(kColumn)) +
           "\nNumOfCellsPerLine = " + std::to_string(columns) + "\nNumOfLines = " + std::to_string(lines) +
           "\nCellXdimensionDeg = " + exact(kLod10.cellWidth() / 128) +
           "\nCellYdimensionDeg = " + exact(kLod10.cellHeight() / 128) + "\n" + extra;
}

// Each sample starts at the cell's offset plus (i * 257 + j) samples; elevations are decoded as
// little-endian signed 16-bit values.
int sampleAt(const Section& s, std::size_t cell, int i, int j) {
    const std::size_t at = s.cells[cell].offset + (static_cast<std::size_t>(i) * kSamplesPerSide + j) *
                                                      bytesPerSample(s.layout.type);
    if (s.layout.type == SampleType::Class)
        return s.data[at];
    return static_cast<std::int16_t>(s.data[at] | s.data[at + 1] << 8);
}

TEST(Resample, KnownHeightsLandOnTheSamplesOfEveryCellTheSourceSpans) {
    ScratchFolder folder;
    // Heights linear in column and line, so bilinear interpolation has to give them exactly.
    folder.writeElevations("terrain", 257, 129, [](int c, int l) { return 10 * c + 4 * l - 500; });
    const fs::path inf = folder.write("terrain.inf", elevationInf());
    const fs::path written = runResample(inf);
    EXPECT_EQ(written, folder.path() / "out" / "terrain.tmf");

    const TmfFile file = readTmfFile(written);
    ASSERT_TRUE(file.elevation.has_value());
    EXPECT_FALSE(file.landclass.has_value());
    const Section& s = *file.elevation;
    EXPECT_EQ(s.layout, (Layout{SampleType::Elevation, 10, 257, kColumn, kRow, 2, 1}));
    ASSERT_EQ(s.cells.size(), 2u);
    EXPECT_EQ(s.cells[1].column, kColumn + 1);
    for (int i : {0, 1, 128, 255, 256}) {
        for (int j : {0, 1, 77, 256}) {
            // Destination sample (i, j) lies on source line i / 2 and column j / 2, so 10 * (j /
            // 2) + 4 * (i / 2) - 500 = 5j + 2i - 500. Cell 1 begins 256 destination samples east.
            // Example: i = j = 1 is source point (0.5, 0.5), giving -493.
            EXPECT_EQ(sampleAt(s, 0, i, j), 5 * j + 2 * i - 500) << i << " " << j;
            EXPECT_EQ(sampleAt(s, 1, i, j), 5 * (j + 256) + 2 * i - 500) << i << " " << j;
        }
    }

    // A curved surface: between source samples the value lies between its neighbours'.
    folder.writeElevations("terrain", 257, 129, [](int c, int l) { return (c * c + l * l) / 8; });
    const Section curved = *readTmfFile(runResample(inf)).elevation;
    EXPECT_EQ(sampleAt(curved, 0, 20, 20), 25); // source (10, 10)
    // Source (11, 10) holds (121 + 100) / 8, which truncates to 27.
    EXPECT_EQ(sampleAt(curved, 0, 20, 21), 26); // halfway from 25 to 27
    EXPECT_EQ(sampleAt(curved, 0, 21, 21), 27); // (25 + 27 + 27 + 30) / 4, rounded
}

// The viewer's LC grid form: 257 x 257 classes on the sample points of one LOD5 cell.
std::string classSource(int n, const std::string& file, double lat, double lon, int columns, int lines,
                        double step) {
    return "[Source" + std::to_string(n) + "]\nType = ClassU8\nSourceDir = \".\"\nSourceFile = \"" + file +
           "\"\nLat = " + exact(lat) + "\nLon = " + exact(lon) +
           "\nNumOfCellsPerLine = " + std::to_string(columns) + "\nNumOfLines = " + std::to_string(lines) +
           "\nCellXdimensionDeg = " + exact(step * 120 / 90) + "\nCellYdimensionDeg = " + exact(step) + "\n";
}

TEST(Resample, ClassesTakeTheNearestSampleAndLaterSourcesWinWhereTheyHaveData) {
    ScratchFolder folder;
    const LodGrid lod5(5);
    const double north = lod5.northOf(13), west = lod5.westOf(47), step = lod5.cellHeight() / 256;
    folder.writeClasses("grid.raw", 257, 257, [](int c, int l) { return (c + 2 * l) % 200; });
    // Over it: class 90 on a block of every other sample, Transparent between them.
    folder.writeClasses("patch.raw", 20, 10, [](int c, int) { return c % 2 ? 254 : 90; });
    // A world of Transparent, as the generator's transparent.raw.
    folder.writeClasses("world.raw", 100, 100, [](int, int) { return 254; });
    // The patch starts 100 steps south and 50 longitude steps east of the grid, at twice its
    // spacing. Patch sample (c, l) therefore falls on destination i = 100 + 2l, j = 50 + 2c; for
    // (2, 3) that is (106, 54).
    const fs::path inf = folder.write(
        "lc.inf",
        "[Source]\nType = Multisource\nNumberOfSources = 3\n" +
            classSource(1, "grid.raw", north, west, 257, 257, step) +
            classSource(2, "patch.raw", north - 100 * step, west + 50 * step * 120 / 90, 20, 10, 2 * step) +
            classSource(3, "world.raw", 90, -180, 100, 100, 1.818181818181818181818181818) +
            "[Destination]\nDestDir = \".\"\nDestBaseFileName = \"lc\"\nUseSourceDimensions = 0\n"
            "NorthLat = 56\nSouthLat = 48\nEastLong = 4\nWestLong = -8\n");
    const Section s = *readTmfFile(runResample(inf)).landclass;

    // Of the 5 x 3 cells the area touches, only the one with classes is written.
    EXPECT_EQ(s.layout, (Layout{SampleType::Class, 5, 257, 47, 13, 1, 1}));
    ASSERT_EQ(s.cells.size(), 1u);
    for (int i : {0, 99, 256}) {
        for (int j : {0, 1, 45, 256})
            EXPECT_EQ(sampleAt(s, 0, i, j), (j + 2 * i) % 200) << i << " " << j;
    }
    // The patch's sample (2, 3) lies on destination (106, 54) and covers (105..106, 53..54).
    EXPECT_EQ(sampleAt(s, 0, 106, 54), 90);
    EXPECT_EQ(sampleAt(s, 0, 105, 53), 90);
    // Destination column 56 is patch column 3, which is Transparent, so grid.raw shows through.
    EXPECT_EQ(sampleAt(s, 0, 106, 56), (56 + 2 * 106) % 200); // under the patch's Transparent (3, 3)
    EXPECT_EQ(sampleAt(s, 0, 130, 54), (54 + 260) % 200);     // beyond the patch
}

// The cases share one folder and run in order, each changing what the next sees. First there is no
// raw file, then a file one byte short, then a valid grid whose Lat lies outside the world. Each
// time, the older out/terrain.tmf must remain the folder's only entry.
TEST(Resample, BadSourcesGiveTheInfLineAndLeaveNoOutput) {
    ScratchFolder folder;
    fs::create_directories(folder.path() / "out");
    folder.write("out/terrain.tmf", "older");
    const fs::path inf = folder.write("terrain.inf", elevationInf());
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::string message;
    };
    const std::string raw = (folder.path() / "terrain").string();
    const std::vector<Case> cases = {
        {"missing", [] {},
         inf.string() + ":9: " + raw + ": the source file cannot be read: No such file or directory"},
        {"one byte short", [&] { folder.write("terrain", std::string(257 * 129 * 2 - 1, '\0')); },
         inf.string() + ":9: " + raw + " holds 66305 bytes, 66306 expected for 257 x 129 16-bit elevations"},
        {"outside the world",
         [&] {
             folder.writeElevations("terrain", 257, 129, [](int, int) { return 0; });
             folder.write("terrain.inf",
                          elevationInf("", 257, 129).replace(elevationInf().find("Lat = "), 6, "Lat = 1000"));
         },
         inf.string() + ":0: no source has data inside the destination area: nothing to write"},
    };
    for (const Case& c : cases) {
        c.setUp();
        try {
            runResample(inf);
            ADD_FAILURE() << c.what;
        } catch (const ToolError& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
        std::vector<std::string> names;
        // Any name besides terrain.tmf would be a leftover temporary or partial file.
        for (const auto& e : fs::directory_iterator(folder.path() / "out"))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"terrain.tmf"}) << c.what;
    }
}

} // namespace
} // namespace tmf::test
