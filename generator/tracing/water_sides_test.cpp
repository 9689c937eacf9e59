#include "generator/tracing/water_sides.h"

#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnock {
namespace {

// 'L' (10) separates water from land; the road 'R' (20) does not; 'X' (251) does where it
// touches a shore.
std::array<bool, 256> outlineColours() {
    std::array<bool, 256> outline{};
    outline[10] = true;
    return outline;
}

std::array<bool, 256> joiningColours() {
    std::array<bool, 256> joining{};
    joining[251] = true;
    return joining;
}

WaterSides sidesOf(const std::vector<std::string>& rows, bool topLeftWater) {
    const PixelGrid grid = test::gridOf(test::drawBitmap(rows));
    return WaterSides::compute(grid, outlineColours(), joiningColours(), topLeftWater);
}

struct Probe {
    int x;
    int y;
    bool water;
};

struct SidesCase {
    const char* what;
    std::vector<std::string> rows;
    bool topLeftWater;
    std::vector<Probe> probes;
};

const std::vector<std::string> kLakeWithIsland = {
    "....................", //
    "..LLLLLLLLLLLLLLL...", //
    "..L.............L...", //
    "..L.............L...", //
    "..L....LLLLL....L...", //
    "..L....L...L....L...", //
    "..L....L...L....L...", //
    "..L....L...L....L...", //
    "..L....LLLLL....L...", //
    "..L.............L...", //
    "..L.............L...", //
    "..LLLLLLLLLLLLLLL...", //
    "....................", //
};

std::vector<std::string> withPixel(std::vector<std::string> rows, int x, int y, char c) {
    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
    return rows;
}

TEST(WaterSides, ColoursTheAreasBetweenOutlinesInTurn) {
    const std::vector<SidesCase> cases = {
        {"a lake with an island, land at the top left", kLakeWithIsland, false,
         {{0, 0, false}, {4, 6, true}, {9, 6, false}, {18, 6, false}}},
        {"the same, the top left said to be water", kLakeWithIsland, true,
         {{0, 0, true}, {4, 6, false}, {9, 6, true}, {18, 6, true}}},
        // A gap REPAIR left in the shore must not let the lake's water out over the land.
        {"a lake whose shore has a one-pixel gap", withPixel(kLakeWithIsland, 16, 6, '.'), false,
         {{0, 0, false}, {4, 6, true}, {9, 6, false}, {18, 6, false}}},
        {"a road across the land is no shore",
         withPixel(withPixel(withPixel(kLakeWithIsland, 18, 4, 'R'), 18, 5, 'R'), 18, 6, 'R'), false,
         {{0, 0, false}, {4, 6, true}, {19, 5, false}}},
        // A no-VTP section on a road that runs across the land and cuts it in two: no shore.
        {"a no-VTP section of a road",
         {
             "..........R.........", //
             "..........X.........", //
             "..........X.........", //
             "..........X.........", //
             "..........X.........", //
             "..........X.........", //
             "..........X.........", //
             "..........R.........", //
         },
         false,
         {{0, 0, false}, {15, 4, false}}},
        // The same section closing a lake's outline is part of its shore.
        {"a no-VTP section of a shore",
         withPixel(withPixel(kLakeWithIsland, 2, 5, 'X'), 2, 6, 'X'), false,
         {{0, 0, false}, {4, 6, true}, {18, 6, false}}},
        // A coast cut by the frame, the sea at the top left, a lake on the land.
        {"a sea coast cut by the frame with a lake inland",
         {
             "......L.............", //
             ".....L..............", //
             "....L...............", //
             "...L................", //
             "..L.................", //
             ".L..................", //
             "L...................", //
             "....................", //
             "....................", //
             "........LLLLL.......", //
             "........L...L.......", //
             "........L...L.......", //
             "........L...L.......", //
             "........L...L.......", //
             "........LLLLL.......", //
             "....................", //
         },
         true,
         {{0, 0, true}, {10, 12, true}, {3, 12, false}, {19, 2, false}}},
        // An island one pixel off the coast, the channel between drawn as one line that joins
        // both outlines: the island faces the mainland there, but it faces the sea all round.
        {"an island joined to the coast by a one-pixel channel",
         {
             "....................", //
             "....................", //
             "......LLLLLLL.......", //
             "......L.....L.......", //
             "......L.....L.......", //
             "......L.....L.......", //
             "......LLLLLLL.......", //
             ".........L..........", //
             "LLLLLLLLLLLLLLLLLLLL", //
             "....................", //
             "....................", //
             "....................", //
         },
         true,
         {{0, 0, true}, {9, 4, false}, {2, 11, false}, {17, 4, true}}},
    };
    for (const SidesCase& c : cases) {
        const WaterSides sides = sidesOf(c.rows, c.topLeftWater);
        for (const Probe& p : c.probes) {
            const auto water = sides.waterAt(p.x, p.y);
            ASSERT_TRUE(water.has_value()) << c.what << " at " << p.x << "," << p.y;
            EXPECT_EQ(*water, p.water) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST(WaterSides, KnowsNothingOnTheOutlineOrOutsideAndLooksPastTheOutline) {
    const WaterSides sides = sidesOf(kLakeWithIsland, false);
    EXPECT_FALSE(sides.waterAt(2, 6).has_value());  // on the shore
    EXPECT_FALSE(sides.waterAt(-1, 0).has_value()); // outside the bitmap
    EXPECT_FALSE(sides.waterAt(20, 0).has_value());
    // From the island's top-left outline pixel: the lake is too narrow above it to be known, but
    // left of it the lake lies.
    EXPECT_EQ(sides.waterBeside(7, 4, 0, -1), std::nullopt);
    EXPECT_EQ(sides.waterBeside(7, 4, -1, 0), std::optional<bool>(true));
    // From the lake's: up runs into the frame before it leaves the widened outline; left is land.
    EXPECT_EQ(sides.waterBeside(2, 1, 0, -1), std::nullopt);
    EXPECT_EQ(sides.waterBeside(2, 1, -1, 0), std::optional<bool>(false));
    EXPECT_EQ(sides.waterBeside(16, 6, 1, 0), std::optional<bool>(false));
}

TEST(WaterSides, ReadsAPositionThroughTheNearestPixelCentre) {
    const WaterSides sides = sidesOf(kLakeWithIsland, false);
    // One degree per pixel, pixel centres on the frame's edges: x = longitude + 9.5.
    const BitmapFrame frame{0, 0, 19, 12, 20, 13};
    EXPECT_EQ(sides.waterAtPosition(frame, 4 - 9.5, 6 - 6.0), std::optional<bool>(true));
    EXPECT_EQ(sides.waterAtPosition(frame, 9 - 9.5, 0.2), std::optional<bool>(false));
    EXPECT_EQ(sides.waterAtPosition(frame, 30, 0), std::nullopt);
}

} // namespace
} // namespace varnock
