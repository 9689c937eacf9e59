/*
 * Tests the reading of object assignments: cutting text at every "z", reading numbers from fields,
 * and mapping fields to static and dynamic definitions, checked against the panel's default
 * definition and small made-up cases.
 */
#include "generator/objects/object_definition.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using Fields = DefinitionFields;

// The panel's default definition, as UPDATE POLY stores it.
constexpr const char* kDefault =
    "TREES_1\\TRST20_3.API 100 3 10,25 both 100,220 2,3 3,8 20,60 23,66 10,38 17,20 small housez";

// Each case pairs an assignment with the field lists expected from it.
TEST(ObjectDefinition, AssignmentsAreCutAtEveryLowercaseZ) {
    const struct {
        const char* text;
        std::vector<Fields> definitions;
    } cases[] = {
        {"", {}},
        {"a 1,2z", {{"a", "1", "2"}}},
        {"a,,1  2z b 3z", {{"a", "1", "2"}, {"b", "3"}}},
        // The comment's own "z" ends the definition; the rest starts another.
        {"a 1 puzzlez", {{"a", "1", "pu"}, {"le"}}},
        // Text after the last "z" ends no definition; an empty one is no definition.
        {"a 1z zz b 2", {{"a", "1"}}},
        {"A 1 Zebraz", {{"A", "1", "Zebra"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitAssignment(c.text), c.definitions) << c.text;
}

// A field reads its leading number, so "12abc" gives 12; a number beyond 1e100 or overflowing,
// like "1e999" and "-1e101", gives 0, while 1e100 itself is kept.
TEST(ObjectDefinition, FieldsReadTheNumberTheyBeginWith) {
    const struct {
        const char* field;
        double value;
    } cases[] = {{"100", 100},  {"-2.5", -2.5}, {".5", 0.5},      {"+3", 3},    {"1E+2", 100},
                 {"12abc", 12}, {"both", 0},    {"", 0},          {".", 0},     {"-", 0},
                 {"1e999", 0},  {" 7", 7},      {"1e100", 1e100}, {"-1e101", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(fieldValue(c.field), c.value) << c.field;
}

TEST(ObjectDefinition, StaticFieldsInTheirOrder) {
    // The comma in "10,25" separates fields like a blank, so it fills both offset bounds.
    const StaticDefinition s = staticDefinition(splitAssignment(kDefault).at(0));
    EXPECT_EQ(s.name, "TREES_1\\TRST20_3.API");
    EXPECT_EQ(s.density, 100);
    EXPECT_EQ(s.group, 3);
    EXPECT_EQ(s.offset.minimum, 10);
    EXPECT_EQ(s.offset.maximum, 25);
    EXPECT_EQ(s.side, "both");
    EXPECT_EQ(s.size.maximum, 220);
    EXPECT_EQ(s.parameters[2].minimum, 20);
    EXPECT_EQ(s.parameters[5].maximum, 20);
    // The comment joins fields 21 and 22 with one blank.
    EXPECT_EQ(s.comment, "small house");
    EXPECT_FALSE(s.isBuilding());
    EXPECT_EQ(placementLine(12, s),
              "polygon 12: TREES_1\\TRST20_3.API  100  3  10  25  100  220  2  3  3  8  20  60  "
              "23  66  10  38  17  20  small house");
    EXPECT_TRUE(staticDefinition({"building"}).isBuilding());
}

TEST(ObjectDefinition, DynamicFieldsHaveNoOffsetMaximum) {
    const DynamicDefinition d = dynamicDefinition(
        splitAssignment("dyn_12345678 5 20 30 right 1 200 150 9 9 cars on the roadz").at(0));
    EXPECT_TRUE(isDynamicName(d.name));
    EXPECT_EQ(d.count, 5);
    EXPECT_EQ(d.speed, 20);
    EXPECT_EQ(d.offset, 30);
    EXPECT_EQ(d.side, "right");
    EXPECT_EQ(d.direction, 1);
    EXPECT_EQ(d.spacing, 200);
    EXPECT_EQ(d.altitude, 150);
    // The prefix test is case-sensitive.
    EXPECT_FALSE(isDynamicName("DYN_12345678"));
}

} // namespace
} // namespace varnock
