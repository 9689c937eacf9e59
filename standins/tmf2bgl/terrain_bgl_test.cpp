/*
 * Checks terrainBgl's output byte by byte. A file with an LOD 10 elevation section and an LOD 5
 * class section is compiled, and the BGL header's version, size, marker and bounds are read back.
 * The terrain header's offsets are followed to confirm each section sits there exactly as
 * encodeSection writes it. A class-only file then shows the elevation offset left at 0.
 */
#include "standins/tmf/test_sections.h"
#include "standins/tmf2bgl/terrain_bgl.h"

#include <gtest/gtest.h>

namespace tmf::test {
namespace {

// Little-endian 32 bits; the top byte is cast first so the shift by 24 is done unsigned.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(TerrainBgl, HeadersPointToTheSectionsAsTheyWereWritten) {
    TmfFile file;
    file.elevation = makeSection(SampleType::Elevation, 10, {{1877, 910}, {1878, 911}},
                                 [](auto, auto, int i, int) { return i; });
    file.landclass = makeSection(SampleType::Class, 5, {{58, 28}}, [](auto, auto, int, int j) { return j; });
    const std::vector<std::uint8_t> bgl = terrainBgl(file);

    EXPECT_EQ(bgl[0] | bgl[1] << 8, 1);
    EXPECT_EQ(u32(bgl, 0x36), 0xA8u);
    EXPECT_EQ(u32(bgl, 0x76), 0x87654321u);
    // Bounds of all cells: the LOD5 cell (58, 28) holds the two LOD10 cells.
    EXPECT_EQ(static_cast<std::int32_t>(u32(bgl, 0x02)), 1250218);   // 11.25 N x 111130.5, rounded
    // One LOD 5 row lower: 11.25 - 2.8125 = 8.4375.
    EXPECT_EQ(static_cast<std::int32_t>(u32(bgl, 0x06)), 937664);    // 8.4375 N
    EXPECT_EQ(static_cast<std::int32_t>(u32(bgl, 0x0A)), 492131681); // 41.25 E x 11930465, rounded
    // One LOD 5 column is 3.75 degrees wide: 37.5 + 3.75 = 41.25.
    EXPECT_EQ(static_cast<std::int32_t>(u32(bgl, 0x0E)), 447392438); // 37.5 E

    const std::size_t terrain = 0xA8;
    EXPECT_EQ(u32(bgl, terrain), 100u);
    // Byte 1 of the second word holds the 2 of 0x0200.
    EXPECT_EQ(u32(bgl, terrain + 4) >> 8 & 0xFF, 2u);
    EXPECT_EQ(u32(bgl, terrain + 0x38), 0u);
    EXPECT_EQ(u32(bgl, terrain + 0x3C), 0u);
    const std::vector<std::uint8_t> elevation = encodeSection(*file.elevation);
    const std::vector<std::uint8_t> landclass = encodeSection(*file.landclass);
    const std::size_t e = terrain + u32(bgl, terrain + 0x10), c = terrain + u32(bgl, terrain + 0x14);
    EXPECT_EQ(std::vector<std::uint8_t>(bgl.begin() + e, bgl.begin() + e + elevation.size()), elevation);
    // The class section is written last, so it runs to the end of the file.
    EXPECT_EQ(std::vector<std::uint8_t>(bgl.begin() + c, bgl.end()), landclass);

    // One kind alone leaves the other field 0.
    file.elevation.reset();
    const std::vector<std::uint8_t> classOnly = terrainBgl(file);
    EXPECT_EQ(u32(classOnly, terrain + 0x10), 0u);
    // With no elevation, the class section moves up to directly after the terrain header.
    EXPECT_EQ(u32(classOnly, terrain + 0x14), 100u);
}

} // namespace
} // namespace tmf::test
