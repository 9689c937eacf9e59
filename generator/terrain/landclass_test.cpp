/*
 * Tests the landclass bitmap's sizing, its file round trip, the brush and the texture preview
 * against a TerrainFolder fixture. Bitmaps are made by newLandclass from a small template, then
 * painted or loaded and checked cell by cell. Clicks run against a RecordingReporter and a
 * RecordingCanvas, so status text and draw calls can be compared exactly. The preview test maps
 * drive C to the fixture through VARNOCK_DRIVE_C, so the fixed preview folder lies inside it.
 */
#include "generator/terrain/landclass.h"

#include "generator/display/recording_canvas.h"
#include "generator/model/reporter.h"
#include "generator/terrain/terrain_test_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace varnock {
namespace {

using test::bitmapFile;
using test::TerrainFolder;

// A 4 x 2 bitmap file of zeros serves as the NEW template; its header and palette are what NEW
// copies.
const std::vector<std::uint8_t> kTemplate = bitmapFile(4, 2, [](int, int) { return 0; });

TEST(Landclass, NewSizeFromTheBoundsRaisedToMultiplesOf4And2) {
    struct Case {
        double x, y;
        int width, height;
    };
    const Case cases[] = {
        {1.1743, 0.8865, 80, 80}, // Int(80.17), Int(80.69)
        {1.2, 0.9, 84, 82},       // 81.92 -> 81 -> 84; 81.92 -> 81 -> 82
        {0.5, 0.3, 36, 28},       // 34.13 -> 34 -> 36; 27.3 -> 27 -> 28
    };
    for (const Case& c : cases) {
        const auto made = newLandclass({10, 40, c.x, c.y}, kTemplate);
        ASSERT_TRUE(made) << c.x;
        EXPECT_EQ(made->width, c.width) << c.x;
        EXPECT_EQ(made->height, c.height) << c.y;
        EXPECT_EQ(made->cells, std::vector<std::uint8_t>(std::size_t(c.width * c.height), 254));
        EXPECT_EQ(made->image.size(), std::size_t(c.width * c.height + 2000));
        // Width and height are read back from the image header as little-endian 16-bit values at
        // bytes 18 and 22.
        EXPECT_EQ(made->image[18] + 256 * made->image[19], c.width);
        EXPECT_EQ(made->image[22] + 256 * made->image[23], c.height);
        // The palette is the template's, so its entries show up unchanged in the new bitmap.
        EXPECT_EQ(made->palette[200], (PaletteEntry{200, 55, 7}));
    }
    // A template too short for header and palette, or bounds of zero size, gives no bitmap.
    EXPECT_FALSE(newLandclass({10, 40, 1, 1}, std::vector<std::uint8_t>(100, 0))); // template too short
    EXPECT_FALSE(newLandclass({10, 40, 0, 0}, kTemplate));                         // no size
}

TEST(Landclass, SaveThenLoadGivesTheSameCellsAndARefusedSizeLoadsNothing) {
    TerrainFolder folder;
    LandclassBitmap b = *newLandclass({10, 40, 0.5, 0.3}, kTemplate);
    // Every cell's value depends on its position, so a flipped or shifted row would not compare
    // equal.
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            b.at(x, y) = std::uint8_t(x * 7 + y);
    RecordingReporter reporter;
    ASSERT_TRUE(saveLandclassCommand(folder.job, b, reporter));
    EXPECT_EQ(reporter.lastStatus(), " Landclass bitmap data saved to " + folder.job.projectFile("textures.bmp"));
    const std::string file = folder.read(folder.file("textures.bmp"));
    // The file's first pixel byte is the bottom row's first cell.
    EXPECT_EQ(std::uint8_t(file[1078]), b.at(0, b.height - 1)); // bottom row first

    LandclassBitmap loaded;
    ASSERT_TRUE(loadLandclassCommand(folder.job, loaded, reporter));
    // The 36 x 28 size is read back from the saved header, not from any bounds.
    EXPECT_EQ(reporter.lastStatus(), " Landclass bitmap loaded. (Pixel size  36,  28 )");
    EXPECT_EQ(loaded.cells, b.cells);
    EXPECT_EQ(loaded.palette, b.palette);

    // Width 30 is not a multiple of 4 and the refusal suggests 32; height 28 passes.
    folder.write(folder.file("textures.bmp"), bitmapFile(30, 28, [](int, int) { return 1; }));
    EXPECT_FALSE(loadLandclassCommand(folder.job, loaded, reporter));
    EXPECT_EQ(reporter.lastStatus(), " ********* Bitmap size error ********** - suggest resizing to  32,  28");
    // The refused load leaves the earlier cells untouched.
    EXPECT_EQ(loaded.cells, b.cells);
    std::filesystem::remove(folder.file("textures.bmp"));
    EXPECT_FALSE(loadLandclassCommand(folder.job, loaded, reporter));
    EXPECT_EQ(reporter.lastStatus(), "Landclass file not found!");
}

TEST(Landclass, LoadOfShortPixelDataReadsZerosAndSavesWhole) {
    std::vector<std::uint8_t> bytes = bitmapFile(8, 4, [](int, int) { return 5; });
    // The 8 bytes past the pixel offset hold exactly one row of 8 cells.
    bytes.resize(1078 + 8); // only the bottom row
    const LandclassDecoding d = decodeLandclass(bytes);
    ASSERT_TRUE(d.bitmap);
    // Row 3 is the south row (row 0 is north), so it got the only stored row, and the north row
    // reads 0.
    EXPECT_EQ(d.bitmap->at(3, 3), 5);
    EXPECT_EQ(d.bitmap->at(3, 0), 0);
    // Saving writes all 32 cells, not just the bytes that were loaded.
    EXPECT_EQ(encodeLandclass(*d.bitmap).size(), 1078u + 32u);
}

struct ClickCase {
    const char* name;
    double latitude, longitude;
    double size;
    int painted; // cells that took the type
};

TEST(Landclass, DrawLcPaintsTheSquareOfTheSizeInsideTheBitmap) {
    // 80 x 80 cells over 39.41285 .. 40.58715 E and 9.55675 .. 10.44325 N.
    const GeoBounds bounds{10, 40, 1.1743, 0.8865};
    // SIZE 3 paints radius 2, a 5 x 5 square of 25 cells; SIZE 1 and SIZE 0 both give radius 0,
    // one cell. At the north-west corner the click lands on cell 0, 0, so the square is cut to 3 x
    // 3 = 9.
    const ClickCase cases[] = {
        {"centre, SIZE 3", 10, 40, 3, 25},
        {"centre, SIZE 1", 10, 40, 1, 1},
        {"centre, SIZE 0", 10, 40, 0, 1},
        {"north-west corner, SIZE 3", 10.44, 39.414, 3, 9},
        {"north of the bounds", 10.5, 40, 3, 0},
        {"west of the bounds", 10, 39.4, 3, 0},
    };
    for (const ClickCase& c : cases) {
        LandclassBitmap b = *newLandclass(bounds, kTemplate);
        RecordingReporter reporter;
        RecordingCanvas canvas;
        // Type 17.4 becomes 17, the value the count below looks for.
        const LandclassClick result = clickLandclass(b, bounds, c.latitude, c.longitude, {true, 17.4, c.size}, canvas,
                                                     "", reporter);
        EXPECT_EQ(std::count(b.cells.begin(), b.cells.end(), 17), c.painted) << c.name;
        if (c.painted == 0) {
            EXPECT_EQ(result, LandclassClick::Outside) << c.name;
            // A click outside the bounds paints nothing and asks the user to check them.
            EXPECT_EQ(reporter.lastStatus(), "Not on LWM/VTP map - check bounds.") << c.name;
        } else {
            EXPECT_EQ(result, LandclassClick::Painted) << c.name;
        }
    }
    LandclassBitmap b = *newLandclass(bounds, kTemplate);
    RecordingReporter reporter;
    RecordingCanvas canvas;
    clickLandclass(b, bounds, 10.1, 40.1, {true, 17, 1}, canvas, "", reporter);
    EXPECT_EQ(b.at(46, 30), 17); // x = 80 * 0.68715 / 1.1743 = 46.8, y = 80 * 0.34325 / 0.8865 = 30.98
    // The status gives the cell and the clicked point.
    EXPECT_EQ(reporter.lastStatus(), "Clicked at  46,  30        Lat,long:  10.1,  40.1");
}

TEST(Landclass, PreviewTableAndFileNames) {
    // Types without a preview texture, out-of-range ones included, give 0.
    const std::pair<int, int> cases[] = {{0, 0},     {1, 31},   {37, 5},    {94, 10},  {122, 1}, {123, 123},
                                         {129, 129}, {130, 56}, {138, 138}, {139, 131}, {142, 1}, {2, 0},
                                         {143, 0},   {254, 0},  {-1, 0}};
    for (auto [type, texture] : cases)
        EXPECT_EQ(previewTexture(type), texture) << type;
    // Texture numbers are zero-padded to three digits.
    EXPECT_EQ(previewFileName(5), "005b2su1.bmp");
    EXPECT_EQ(previewFileName(131), "131b2su1.bmp");
}

TEST(Landclass, ClickWithoutDrawLcShowsTheTexturePreview) {
    TerrainFolder folder;
    setenv("VARNOCK_DRIVE_C", folder.root().c_str(), 1);
    const GeoBounds bounds{10, 40, 1.1743, 0.8865};
    LandclassBitmap b = *newLandclass(bounds, kTemplate);
    // Type 37 shows texture 5, so the click looks for 005b2su1.bmp.
    b.at(46, 30) = 37;
    RecordingReporter reporter;
    RecordingCanvas canvas;
    EXPECT_EQ(clickLandclass(b, bounds, 10.1, 40.1, {}, canvas, "before", reporter), LandclassClick::PreviewMissing);
    // The missing-file message is appended to the status line passed in, and nothing is drawn.
    EXPECT_EQ(reporter.lastStatus(), "before    File not found!");
    EXPECT_TRUE(canvas.calls.empty());

    // Only the texel at x 0, y 255 holds 9; all others hold 0.
    folder.write(folder.root() / "varnock/terrain/textures/generic1/005b2su1.bmp",
                 bitmapFile(256, 256, [](int x, int y) { return std::uint8_t(x == 0 && y == 255 ? 9 : 0); }));
    EXPECT_EQ(clickLandclass(b, bounds, 10.1, 40.1, {}, canvas, "before", reporter), LandclassClick::Previewed);
    EXPECT_EQ(reporter.lastStatus(), " Landclass type:  37   (file name 005b2su1.bmp)");
    const auto points = canvas.of(RecordingCanvas::Kind::Point);
    // One point is drawn for each texel.
    ASSERT_EQ(points.size(), 256u * 256u);
    // The file's first pixel byte (the bottom row's first) is drawn first, at the top left.
    EXPECT_EQ(points[0].colour, (Rgb{9, 246, 7}));
    EXPECT_EQ(points[1].colour, (Rgb{0, 255, 7}));
    // Point 256 begins the second row of texels, 10 units below the first.
    EXPECT_EQ(points[256].y1, 10.0);
    unsetenv("VARNOCK_DRIVE_C");
}

} // namespace
} // namespace varnock
