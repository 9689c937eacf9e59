/*
 * Checks the fixed content of the texture catalogue and the landclass texture table. It covers
 * line counts and ordering, the exact text of lines whose spacing or punctuation differs from the
 * rest, and sampled landclass entries.
 */
#include "generator/linetypes/texture_catalogue.h"

#include "generator/linetypes/landclass_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace varnock {
namespace {

TEST(TextureCatalogue, HeadingsAndTexturesInOrder) {
    const auto& catalogue = textureCatalogue();
    int headings = 0;
    std::vector<int> numbers;
    for (std::string_view line : catalogue) {
        // A leading blank marks a heading, which offers no texture number.
        if (line.front() == ' ') {
            ++headings;
            EXPECT_EQ(catalogueTextureNumber(line), 0) << line;
        } else {
            numbers.push_back(catalogueTextureNumber(line));
            // The number must be the first four characters of a texture line.
            EXPECT_EQ(std::to_string(numbers.back()), line.substr(0, 4)) << line;
        }
    }
    EXPECT_EQ(catalogue.size(), 199u);
    EXPECT_EQ(headings, 27);
    // 1024 to 1197 is 174 numbers; with 1134 and 1182 absent and no duplicates, 172 remain.
    ASSERT_EQ(numbers.size(), 172u);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(numbers.front(), 1024);
    EXPECT_EQ(numbers.back(), 1197);
    const std::set<int> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), 172u);
    EXPECT_EQ(distinct.count(1134), 0u);
    EXPECT_EQ(distinct.count(1182), 0u);
}

TEST(TextureCatalogue, IrregularLinesAreKeptAsWritten) {
    const auto& c = textureCatalogue();
    const auto has = [&](std::string_view line) { return std::find(c.begin(), c.end(), line) != c.end(); };
    // Each line is matched whole, stray spaces included, so the catalogue text must stay exactly
    // as written.
    for (std::string_view line : {
             "         Stream Lines",
             "1024  stream lines / unknown / perennial",
             "1025 stream lines / unknown / non-perennial Ocean",
             "1034 ocean / dry oceanbed / perennial",
             "1039  ocean, harbor, non-perennial",
             "1043  ocean, dry oceanbed, non-perennial",
             "1044  ocean, white sand, surf",
             "1046 ocean, black sand , surf",
             "1047 ocean,urban, surf",
             "1070 lake, dry lakebed, perennial",
             "1133 river, dry riverbed, no surf",
             "              Roads",
             "             6 Lanes - Divided Median",
             "            10  Lanes - Divided Median",
             "1157 dirt, 10  lanes, divided median",
             "1162 concrete , 2 lanes , undivided median",
             "1178 concrete, 10 lanes, undivided median",
             "1184 Arid ",
         })
        EXPECT_TRUE(has(line)) << '"' << line << '"';
    // The roads heading is followed directly by the first road group's heading.
    const auto roads = std::find(c.begin(), c.end(), "              Roads");
    ASSERT_NE(roads, c.end());
    // No texture lines sit between the Roads heading and its first lane-group heading.
    EXPECT_EQ(roads[1], "            1 Lane - Divided Median");
    EXPECT_EQ(roads[2], "1135 asphalt, 1 lane, divided median");
}

TEST(LandclassTextures, ListedClassesAndZeroElsewhere) {
    const auto& t = landclassTextures();
    // There is one entry per landclass, from 0 to 142.
    ASSERT_EQ(t.size(), 143u);
    struct Case {
        int landclass, texture;
    } cases[] = {{0, 0},     {1, 31},    {12, 0},    {29, 21},   {59, 50},   {65, 0},   {94, 10},
                 {95, 0},    {100, 0},   {122, 1},   {123, 123}, {129, 129}, {130, 56}, {131, 131},
                 {138, 138}, {139, 131}, {140, 131}, {141, 56},  {142, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(t[c.landclass], c.texture) << c.landclass;
    // 33 entries are zero, so 110 landclasses have a texture.
    EXPECT_EQ(std::count(t.begin(), t.end(), 0), 143 - 110);
}

} // namespace
} // namespace varnock
