/*
 * Checks readTerraScene against tables of file lines, expected diagnostics lines and expected box
 * texts, and checks the not-found path for a short file. The expected texts follow the general
 * number format: a blank before a non-negative value and no zero before the decimal point.
 */
#include "generator/terrain/terrascene.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// One table row: the lines fed in, the four diagnostics lines expected in order, and the four box
// texts expected.
struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> diagnostics;
    TerraSceneBounds boxes;
};

// The filler lines match no key, so the last line lands at index filler. withFiller(29, ...) makes
// it the 30th line, the last one that is read.
std::vector<std::string> withFiller(std::size_t filler, const std::string& last) {
    std::vector<std::string> lines(filler, "textures.format=bmp");
    lines.push_back(last);
    return lines;
}

TEST(TerraScene, ReadsTheFourKeysByTheirRules) {
    const std::vector<std::string> corners{
        "textures.lowerLeft.latitude=51.25",   "textures.lowerLeft.longitude=-1.5",
        "textures.upperRight.latitude=51.75",  "textures.upperRight.longitude=-0.75",
    };
    std::vector<std::string> reversed{
        "textures.lowerLeft.latitude=51.75",  "textures.lowerLeft.longitude=-0.75",
        "textures.upperRight.latitude=51.25", "textures.upperRight.longitude=-1.5",
    };
    // Worked rows: 51.25 and 51.75 give centre 51.5 and size .5. In the override row, 8.5 replaces
    // 7.5 and 9x reads as 9, giving centre 8.75 and size .5. In the line-30 row, a top of 4
    // against a bottom of 0 gives centre 2 and size 4.
    const Case cases[] = {
        {"all four",
         corners,
         {"Lower latitude:  51.25", "Left longitude: -1.5", "Top latitude:  51.75", "Right longitude: -.75"},
         {" 51.5", "-1.125", " .75", " .5"}},
        {"corners the other way round give the same sizes and centre",
         reversed,
         {"Lower latitude:  51.75", "Left longitude: -.75", "Top latitude:  51.25", "Right longitude: -1.5"},
         {" 51.5", "-1.125", " .75", " .5"}},
        {"sizes are cut to 8 decimals, the centre is not",
         {"textures.lowerLeft.longitude=10", "textures.upperRight.longitude=10.123456789",
          "textures.lowerLeft.latitude=0.5", "textures.upperRight.latitude=0.5"},
         {"Lower latitude:  .5", "Left longitude:  10", "Top latitude:  .5", "Right longitude:  10.123456789"},
         {" .5", " 10.0617283945", " .12345678", " 0"}},
        {"blanks after = are skipped, a later line overrides, the rest of a line is ignored",
         {"textures.lowerLeft.latitude=   7.5", "textures.lowerLeft.latitude=8.5 deg", "textures.upperRight.latitude=9x"},
         {"Lower latitude:  8.5", "Left longitude:  0", "Top latitude:  9", "Right longitude:  0"},
         {" 8.75", " 0", " 0", " .5"}},
        {"a key in another case or not at the line start is not read",
         {"Textures.lowerLeft.latitude=5", " textures.lowerLeft.latitude=5", "textures.LowerLeft.latitude=5"},
         {"Lower latitude:  0", "Left longitude:  0", "Top latitude:  0", "Right longitude:  0"},
         {" 0", " 0", " 0", " 0"}},
        {"line 30 is read",
         withFiller(29, "textures.upperRight.latitude=4"),
         {"Lower latitude:  0", "Left longitude:  0", "Top latitude:  4", "Right longitude:  0"},
         {" 2", " 0", " 0", " 4"}},
        {"line 31 is not",
         withFiller(30, "textures.upperRight.latitude=4"),
         {"Lower latitude:  0", "Left longitude:  0", "Top latitude:  0", "Right longitude:  0"},
         {" 0", " 0", " 0", " 0"}},
        {"a number beyond the double range counts as none",
         {"textures.upperRight.latitude=1e999"},
         {"Lower latitude:  0", "Left longitude:  0", "Top latitude:  0", "Right longitude:  0"},
         {" 0", " 0", " 0", " 0"}},
    };
    for (const Case& c : cases) {
        RecordingReporter reporter;
        // The byte text only has to reach ten bytes; its content is not parsed, and the corners
        // come from c.lines alone.
        const auto boxes = readTerraScene("a file of more than ten bytes", c.lines, reporter);
        ASSERT_TRUE(boxes) << c.name;
        EXPECT_EQ(reporter.diagnostics, c.diagnostics) << c.name;
        EXPECT_EQ(boxes->centreLatitude, c.boxes.centreLatitude) << c.name;
        EXPECT_EQ(boxes->centreLongitude, c.boxes.centreLongitude) << c.name;
        EXPECT_EQ(boxes->sizeX, c.boxes.sizeX) << c.name;
        EXPECT_EQ(boxes->sizeY, c.boxes.sizeY) << c.name;
    }
}

// Nine bytes is one short of the limit, so even a line holding a key yields no result and no
// diagnostics.
TEST(TerraScene, AFileOfFewerThanTenBytesIsNotFound) {
    RecordingReporter reporter;
    EXPECT_FALSE(readTerraScene("123456789", {"textures.lowerLeft.latitude=5"}, reporter));
    EXPECT_EQ(reporter.lastStatus(), "  ****** TerraScene text file not found ******");
    EXPECT_TRUE(reporter.diagnostics.empty());
}

} // namespace
} // namespace varnock
