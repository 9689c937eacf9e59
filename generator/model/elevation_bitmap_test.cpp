/*
 * Tests the pixel lookup against a small grid with hand-traced positions, the choice between the
 * project file and the terrain fallback, and the refusal of a truncated file. Each file case
 * starts from empty folders, so its result depends only on the files that case writes.
 */
#include "generator/model/elevation_bitmap.h"

#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(ElevationBitmap, LooksUpTheScaledGreyLevelInsideTheFrame) {
    // 4 x 3 grey levels over a frame of 3 x 2 degrees centred on 0, 0; 2 metres a level.
    const ElevationBitmap e(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 0, 3, 2, 2.0});
    struct Case {
        double lon;
        double lat;
        std::optional<int> elevation;
    };
    // Longitude 0, latitude 0 gives column R(2) = 2 and row 1, which is index 1 * 4 + 2 = 6, level
    // 7 and elevation 14. Longitude 1, latitude -1 gives index 2 * 4 + 3 = 11 and level 12.
    // Longitude -1 gives index 5 and level 6.
    const Case cases[] = {
        {0, 0, 14},      // column R(2) = 2, row 1
        {1, -1, 24},     // column 3, row 2
        {-1, 0, 12},     // column 1
        {-2, 0, {}},     // column 0: the line type's height
        {0, 1, {}},      // row 0 likewise
        {2, 0, {}},      // column 4: outside
        {0, -2, {}},     // row 3: outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.lakeElevation(c.lon, c.lat), c.elevation) << c.lon << ", " << c.lat;
    const ElevationBitmap flat(4, 3, std::vector<std::uint8_t>(12, 9), {0, 0, 0, 0, 2.0});
    // At position 0, 0 the offset is 0 * 3 / 0, which is NaN, and NaN fails every bound test.
    EXPECT_EQ(flat.lakeElevation(0, 0), std::nullopt); // a frame of no size never divides by zero
}

TEST(ElevationBitmap, ReadsTheProjectFileOrTheTerrainFallback) {
    test::TempFolder folder;
    auto grey = test::drawBitmap({"LM", "RS"});
    const auto primary = folder.path() / "bitmaps" / "p_elev.bmp";
    const auto fallback = folder.path() / "terrain" / "t" / "terrain.bmp";
    const ElevationFiles files{primary, "c:\\w\\bitmaps\\p_elev.bmp", fallback, "c:\\w\\terrain\\t\\terrain.bmp"};
    RecordingReporter reporter;
    struct Case {
        const char* name;
        bool writePrimary;
        bool shortPrimary;
        bool writeFallback;
        std::string status;
    };
    // Ten bytes is the largest size still taken as no file, so the short case shows the fallback's
    // name.
    const Case cases[] = {
        {"project file", true, false, true, "Elevation read from c:\\w\\bitmaps\\p_elev.bmp"},
        {"project file too short", true, true, true, "Elevation read from c:\\w\\terrain\\t\\terrain.bmp"},
        {"only the fallback", false, false, true, "Elevation read from c:\\w\\terrain\\t\\terrain.bmp"},
        {"neither", false, false, false, "  Elevation file not found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are removed each round, so a file written by an earlier case cannot decide
        // a later one.
        std::filesystem::remove_all(folder.path() / "bitmaps");
        std::filesystem::remove_all(folder.path() / "terrain");
        if (c.writePrimary)
            folder.write("bitmaps/p_elev.bmp", c.shortPrimary ? std::vector<std::uint8_t>(10, 1) : test::encodeBmp(grey));
        if (c.writeFallback)
            folder.write("terrain/t/terrain.bmp", test::encodeBmp(grey));
        // The status starts as "x" to show that the reader appends to it rather than replacing it.
        std::string status = "x";
        const auto e = readElevationBitmap(files, {}, 100, status, reporter);
        EXPECT_EQ(status, "x" + c.status);
        // In the short-primary case the fallback supplies the bitmap, so a result is expected
        // whenever either file is written.
        EXPECT_EQ(e.has_value(), c.writePrimary || c.writeFallback);
    }
}

TEST(ElevationBitmap, RefusesADamagedFileWithoutLoadingIt) {
    test::TempFolder folder;
    auto bytes = test::encodeBmp(test::drawBitmap({"LM", "RS"}));
    // With 3 bytes cut off, the header declares more pixel data than the file holds.
    bytes.resize(bytes.size() - 3);
    const auto path = folder.write("e.bmp", bytes);
    RecordingReporter reporter;
    std::string status;
    EXPECT_FALSE(readElevationBitmap({path, "e.bmp", {}, {}}, {}, 2, status, reporter));
    // The file's name is reported first, and the decoder's refusal follows after two spaces.
    EXPECT_EQ(status, "Elevation read from e.bmp  Bitmap refused: the header declares more pixel data than the file holds.");
}

} // namespace
} // namespace varnock
