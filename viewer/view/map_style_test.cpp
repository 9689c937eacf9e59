#include "viewer/view/map_style.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

constexpr Rgb kPaleBlue{96, 144, 255};
constexpr Rgb kUnsetBlue{113, 195, 219};
constexpr Rgb kDeepBlue{96, 96, 255};

TEST(MapStyle, TransparentWaterBrushByVersionOutlinesAndHeights) {
    struct Case {
        std::uint16_t version;
        bool outlines;
        WaterHeights heights;
        Rgb expected;
    };
    const Case cases[] = {
        {0x0100, true, {5, 5, 1, 1}, kPaleBlue},        // version 0x0100: always the pale brush
        {0x0201, false, {5, 5, 1, 1}, kPaleBlue},       // outlines off: always the pale brush
        {0x0201, true, {-9999, -9999, 3, 3}, kUnsetBlue},
        {0x0300, true, {-9999, -9999, 0, 9}, kUnsetBlue},
        {0x0300, true, {-9999, 0, 0, 0}, kDeepBlue},    // only one height unset
        {0x0300, true, {0, 0, 0, 0}, kPaleBlue},
        {0x0300, true, {0, 0, 0, 1}, kDeepBlue},        // a value set
        {0x0201, true, {12, 12, 0, 0}, kDeepBlue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(transparentWaterColour(c.version, c.outlines, c.heights), c.expected)
            << c.version << " " << c.outlines << " " << c.heights.heightA << "/" << c.heights.heightB;
}

TEST(MapStyle, PolygonBrushByGroupAndPolygonClass) {
    struct Case {
        int groupClass;
        int polygonClass;
        Rgb expected;
    };
    const WaterHeights unset{-9999, -9999, 0, 0};
    const Case cases[] = {
        {0, 1, {64, 160, 64}},   {2, 1, {64, 160, 64}}, // land polygons are green in any group
        {0, 0, {240, 240, 240}}, {1, 0, {240, 240, 240}}, // water in a water or land group
        {2, 0, {128, 0, 0}},                             // flatten
        {3, 0, kUnsetBlue},                              // transparent: by its heights
    };
    for (const Case& c : cases)
        EXPECT_EQ(lwmPolygonColour(c.groupClass, c.polygonClass, 0x0300, true, unset), c.expected)
            << c.groupClass << " " << c.polygonClass;
}

TEST(MapStyle, DetailThresholds) {
    // Below 12 pixels per cell only backgrounds and fills larger than 4 x 4 LOD13 cells.
    EXPECT_FALSE(drawLwmDetail(11.99, false));
    EXPECT_TRUE(drawLwmDetail(12.0, false));
    EXPECT_TRUE(drawLwmDetail(1.0, true));
    EXPECT_FALSE(drawLwmFill(2, 10.0, false));
    EXPECT_TRUE(drawLwmFill(3, 10.0, false));
    EXPECT_TRUE(drawLwmFill(0, 10.0, true));
    EXPECT_TRUE(drawLwmFill(0, 12.0, false));

    // Vertices: only with "Points", and only once a dot would be over 0.1 pixels (s > 0.04).
    EXPECT_FALSE(markVertices(false, 1.0, true));
    EXPECT_FALSE(markVertices(true, 0.04, false));
    EXPECT_TRUE(markVertices(true, 0.0401, false));
    EXPECT_TRUE(markVertices(true, 0.001, true));
    EXPECT_EQ(pointPenWidth(0.1), 3);
    EXPECT_EQ(pointPenWidth(2.0), 5);

    // VTP segments: skipped up to 0.025 pixels of width.
    EXPECT_FALSE(drawVtpSegment(5, 0.005, false));
    EXPECT_TRUE(drawVtpSegment(5, 0.0051, false));
    EXPECT_TRUE(drawVtpSegment(0, 0.5, true));
    EXPECT_EQ(widePointPenWidth(5, 0.5), 2);
    EXPECT_EQ(widePointPenWidth(1, 0.5), 0);
    EXPECT_EQ(childPointPenWidth(1, 0.5), 1);
}

TEST(MapStyle, CornerVerticesAreTheFourCornersOfTheLod13Cell) {
    EXPECT_TRUE(isCornerVertex(0, 0));
    EXPECT_TRUE(isCornerVertex(255, 255));
    EXPECT_TRUE(isCornerVertex(0, 255));
    EXPECT_TRUE(isCornerVertex(255, 0));
    EXPECT_FALSE(isCornerVertex(0, 128));
    EXPECT_FALSE(isCornerVertex(254, 255));
}

TEST(MapStyle, VtpLineLookByLayer) {
    struct Case {
        int layer;
        bool special;
        LineLook expected;
    };
    const Case cases[] = {
        {4, false, {LineStyle::Solid, {64, 64, 224}}},  {5, false, {LineStyle::Dashed, {64, 48, 48}}},
        {6, false, {LineStyle::Solid, {128, 96, 96}}},  {7, false, {LineStyle::Solid, {0, 0, 0}}},
        {8, false, {LineStyle::Solid, {224, 224, 60}}}, {3, false, {LineStyle::Solid, {128, 160, 128}}},
        {9, false, {LineStyle::Solid, {128, 160, 128}}}, {4, true, {LineStyle::Dotted, {64, 48, 48}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vtpLineLook(c.layer, c.special), c.expected) << c.layer << " " << c.special;
}

} // namespace
} // namespace tarnbrook
