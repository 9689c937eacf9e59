#include "viewer/shell/area_pattern.h"

#include <gtest/gtest.h>

namespace tarnbrook {
namespace {

TEST(AreaPattern, AreaAndRegionPatterns) {
    EXPECT_EQ(lod8Column(-0.5), 382);
    EXPECT_EQ(lod8Row(51.5), 109);
    EXPECT_EQ(areaFilePattern(51.5, -0.5), "??947130.BGL");
    EXPECT_EQ(regionFilePattern(51.5, -0.5), "DW060N90.BGL");
    // East of Greenwich the longitude part is 0, which still reads "W" ("E" only above 0).
    EXPECT_EQ(regionFilePattern(10.0, 5.0), "DW000N45.BGL");
    EXPECT_EQ(regionFilePattern(-33.5, 151.2), "DE120N00.BGL");
    EXPECT_EQ(regionFilePattern(-50.0, 70.0), "DE060S45.BGL");
}

} // namespace
} // namespace tarnbrook
