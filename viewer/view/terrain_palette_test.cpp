/*
 * Checks the built-in palettes' height lookup, blending, byte round trip and fallback against
 * channel values worked out by hand.
 */
#include "viewer/view/terrain_palette.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tarnbrook {
namespace {

std::tuple<int, int, int> channels(Pixel555 p) {
    return {red555(p), green555(p), blue555(p)};
}

TEST(TerrainPalette, DefaultColoursHeightsByTheFirstThresholdAboveThem) {
    const Palette& palette = *builtInPalette("Default");
    // -32768 and 32767 are the ends of the 16-bit sample range; 0 takes blue because the lookup
    // passes both thresholds at 0.
    const struct {
        int elevation;
        std::tuple<int, int, int> rgb;
    } cases[] = {
        {-5, {27, 6, 11}},   {0, {1, 7, 21}},      {1, {17, 24, 8}},      {49, {17, 24, 8}},
        {100, {17, 29, 14}}, {5000, {31, 31, 31}}, {-32768, {27, 6, 11}}, {32767, {31, 31, 31}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(channels(elevationColour(palette, c.elevation, false)), c.rgb) << c.elevation;
}

TEST(TerrainPalette, BlendInterpolatesEachChannelBetweenTheTwoSteps) {
    const Palette& palette = *builtInPalette("Default");
    // 150 lies between the steps at 50 (17, 24, 8) and 250 (17, 29, 14): green is 24 + 5 * 100 /
    // 200 = 26 and blue is 8 + 6 * 100 / 200 = 11.
    EXPECT_EQ(channels(elevationColour(palette, 150, true)), std::make_tuple(17, 26, 11));
    EXPECT_EQ(channels(elevationColour(palette, 50, true)), std::make_tuple(17, 24, 8)); // at a step
    // A palette whose first step lies above the height has nothing to blend from.
    const Palette high{{100, rgb555(1, 2, 3)}, {kPaletteTerminator, rgb555(31, 31, 31)}};
    EXPECT_EQ(channels(elevationColour(high, 0, true)), std::make_tuple(1, 2, 3));
}

TEST(TerrainPalette, StoredBytesRoundTripAndDamagedValuesAreRefused) {
    for (const NamedPalette& named : builtInPalettes()) {
        const std::vector<std::uint8_t> bytes = paletteBytes(named.entries);
        EXPECT_EQ(bytes.size(), named.entries.size() * 8) << named.name;
        EXPECT_EQ(paletteFromBytes(bytes), named.entries) << named.name;
        EXPECT_EQ(named.entries.back().threshold, kPaletteTerminator);
    }
    // Default has 12 entries and Blue-Red has 17, at 8 bytes each.
    EXPECT_EQ(paletteBytes(*builtInPalette("Default")).size(), 96u);
    EXPECT_EQ(paletteBytes(*builtInPalette("Blue-Red")).size(), 136u);
    // 100 bytes is not a whole number of entries.
    EXPECT_FALSE(paletteFromBytes(std::vector<std::uint8_t>(100, 1)));
    EXPECT_FALSE(paletteFromBytes({}));
}

TEST(TerrainPalette, FallbackIsTheFirstElevenDefaultEntriesTerminated) {
    const Palette fallback = fallbackPalette();
    ASSERT_EQ(fallback.size(), 11u);
    EXPECT_EQ(fallback.back().threshold, kPaletteTerminator);
    EXPECT_EQ(channels(fallback.back().colour), std::make_tuple(28, 28, 28));
    // 5000 lies past every kept step, so it takes the grey of the terminated 4000 entry.
    EXPECT_EQ(channels(elevationColour(fallback, 5000, false)), std::make_tuple(28, 28, 28));
}

} // namespace
} // namespace tarnbrook
