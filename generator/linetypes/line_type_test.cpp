/*
 * Tests parseRecord on whole and partial records. It checks each field, the commas kept in the
 * comment, and values left from the previous parse when a field has no closing comma. It also
 * checks the case-sensitive water test and the layer limit.
 */
#include "generator/linetypes/line_type.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

TEST(ParseRecord, ReadsAllTenFieldsOfAFullRecord) {
    LineType t;
    parseRecord("1045,  water, both,  100,        0,  3,    100,    2,        10,    road, tarmac, "
                "10 meters wide",
                t);
    EXPECT_EQ(t.type, 1045);
    EXPECT_FALSE(t.land);
    EXPECT_EQ(t.target, LineTarget::Both);
    EXPECT_EQ(t.targetText, "both");
    EXPECT_EQ(t.width, 100);
    EXPECT_EQ(t.height, 0);
    EXPECT_EQ(t.bridge, 3);
    EXPECT_EQ(t.layer, 100);
    EXPECT_EQ(t.smooth, 2);
    EXPECT_EQ(t.random, 10);
    EXPECT_EQ(t.comments, "road, tarmac, 10 meters wide"); // commas of the comment kept
}

TEST(ParseRecord, FieldsWithoutAClosingCommaKeepThePreviousValues) {
    LineType t;
    parseRecord("1158, water, vtp, 35, 7, 1300, 8, 1, 4, default road", t);
    // Only type and land end with a comma here. "area" does not, so the target stays Vtp, while
    // the comments are expected to be empty.
    parseRecord("1045, land, area", t);
    EXPECT_EQ(t.type, 1045);
    EXPECT_TRUE(t.land);
    EXPECT_EQ(t.target, LineTarget::Vtp);
    EXPECT_EQ(t.width, 35);
    EXPECT_EQ(t.height, 7);
    EXPECT_EQ(t.bridge, 1300);
    EXPECT_EQ(t.random, 4);
    EXPECT_EQ(t.comments, "");
}

TEST(ParseRecord, OnlyTheExactWordWaterIsWater) {
    struct Case {
        const char* record;
        bool land;
    } cases[] = {
        {"1,water,", false}, {"1,   water   ,", false}, {"1,Water,", true}, {"1,land,", true}, {"1,,", true},
    };
    for (const auto& c : cases) {
        LineType t;
        parseRecord(c.record, t);
        EXPECT_EQ(t.land, c.land) << c.record;
    }
}

TEST(ParseRecord, LayerIsHeldToEightBits) {
    LineType t;
    // 300 is held to 255 and -4 to 0.
    parseRecord("1,water,both,1,1,1,300,1,1,x", t);
    EXPECT_EQ(t.layer, 255);
    parseRecord("1,water,both,1,1,1,-4,1,1,x", t);
    EXPECT_EQ(t.layer, 0);
}

} // namespace
} // namespace varnock
