/*
 * Tests the density map. A small decoded bitmap stretched over the test frame must give the
 * expected factor at each pixel and 1 outside it. Missing, short and damaged files must each give
 * a neutral map of the frame's bitmap size with one status message, and only the damaged file adds
 * a diagnostic.
 */
#include "generator/objects/density_map.h"

#include "generator/model/reporter.h"
#include "generator/model/test_bitmap.h"
#include "generator/objects/objects_test_store.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(DensityMap, PixelsScaleTheDensityOverTheFrame) {
    test::TempFolder folder;
    test::TestBitmap b;
    b.width = 4;
    b.height = 2;
    // Here 4 by 2 pixels cover 0.5 by 0.3 degrees, so each pixel spans 0.125 by 0.15 degrees. So
    // -1.2, 51.6 falls in column 0, row 0, and -0.8, 51.4 falls in column 3, row 1, which is index
    // 7, pixel 4.
    b.pixels = {255, 127, 0, 63, 1, 2, 3, 4}; // top row first
    const auto file = folder.write("bitmaps/demo_obj.bmp", test::encodeBmp(b));
    RecordingReporter reporter;
    const BitmapFrame f = test::testFrame(); // 0.5 by 0.3 degrees around 51.5 N, 1 W
    const DensityMap map = DensityMap::load(file, f, reporter);
    EXPECT_TRUE(reporter.statuses.empty());
    const struct {
        double lon, lat, factor;
    } cases[] = {
        {-1.2, 51.6, 2.0},       // top left: 255
        {-1.05, 51.6, 1.0},      // 127
        {-0.9, 51.6, 1 / 128.0}, // 0
        {-0.8, 51.4, 5 / 128.0}, // bottom right: 4
        {-1.3, 51.5, 1.0},       // outside the map
        {-1.0, 51.7, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.factor(f, c.lon, c.lat), c.factor) << c.lon << " " << c.lat;
}

TEST(DensityMap, MissingShortOrDamagedFilesGiveTheNeutralMap) {
    test::TempFolder folder;
    const BitmapFrame f = test::testFrame();
    const std::vector<std::uint8_t> damaged = [] {
        test::TestBitmap b;
        b.width = 40;
        b.height = 40;
        b.pixels.assign(1600, 9);
        std::vector<std::uint8_t> bytes = test::encodeBmp(b);
        // At 1200 bytes the file is still longer than 11 bytes, so it reaches the decoder and
        // produces a diagnostic.
        bytes.resize(1200); // the pixels cut off
        return bytes;
    }();
    const struct {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes;
        std::size_t diagnostics;
    } cases[] = {{"missing", std::nullopt, 0},
                 {"short", std::vector<std::uint8_t>(10, 'B'), 0},
                 {"damaged", damaged, 1}};
    for (const auto& c : cases) {
        const auto file = c.bytes ? folder.write(c.name, *c.bytes) : folder.path() / c.name;
        RecordingReporter reporter;
        const DensityMap map = DensityMap::load(file, f, reporter);
        EXPECT_EQ(reporter.statuses, std::vector<std::string>{"Objects bitmap not found!"}) << c.name;
        EXPECT_EQ(reporter.diagnostics.size(), c.diagnostics) << c.name;
        EXPECT_EQ(map.width(), 400);
        EXPECT_EQ(map.height(), 300);
        // Any position inside the map reads the neutral pixel 128, which gives (128 + 1) / 128.
        EXPECT_EQ(map.factor(f, -1.0, 51.5), 129 / 128.0) << "filled with 128";
    }
}

} // namespace
} // namespace varnock
