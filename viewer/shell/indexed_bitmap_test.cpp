#include "viewer/shell/indexed_bitmap.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarnbrook {
namespace {

std::uint32_t u32At(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

TEST(IndexedBitmap, ThreePixelRowsArePaddedAndStoredBottomUp) {
    const auto layout = bitmapLayout(3, 3);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->stride, 4u);
    EXPECT_EQ(layout->fileSize, 194u);
    std::ostringstream out;
    // Row y holds the colour index y + 1 in every pixel.
    ASSERT_TRUE(writeIndexedBitmap(out, *layout, [](std::uint32_t y, std::uint8_t* row) {
        for (int x = 0; x < 3; ++x)
            row[x] = static_cast<std::uint8_t>(y + 1);
    }));
    const std::string file = out.str();
    ASSERT_EQ(file.size(), 194u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(u32At(file, 2), 194u);
    EXPECT_EQ(u32At(file, 10), 182u);
    EXPECT_EQ(u32At(file, 14), 40u);
    EXPECT_EQ(u32At(file, 18), 3u);
    EXPECT_EQ(u32At(file, 22), 3u);
    EXPECT_EQ(u32At(file, 28) & 0xFFFF, 8u);
    EXPECT_EQ(u32At(file, 46), 32u);
    // Colour table: entry 2 is 64,64,224 stored blue, green, red, 0.
    EXPECT_EQ(file.substr(54 + 8, 4), std::string("\xE0\x40\x40\x00", 4));
    EXPECT_EQ(file.substr(182, 4), std::string("\x03\x03\x03\x00", 4)); // bottom row first
    EXPECT_EQ(file.substr(190, 4), std::string("\x01\x01\x01\x00", 4));
}

TEST(IndexedBitmap, SizesThatDoNotFitAreRefusedBeforeAllocating) {
    EXPECT_FALSE(bitmapLayout(0, 10));
    EXPECT_FALSE(bitmapLayout(10, -1));
    EXPECT_FALSE(bitmapLayout(12582144, 8388096));     // the whole world at the largest zoom
    EXPECT_FALSE(bitmapLayout(70000, 70000));          // the file would pass 4 GB
    EXPECT_FALSE(bitmapLayout(30000, 30000));          // the 3.6 GB drawing would pass the limit
    EXPECT_FALSE(bitmapLayout(1000, 1000, 3'999'999)); // one byte short of the drawing
    EXPECT_TRUE(bitmapLayout(1000, 1000, 4'000'000));
    EXPECT_TRUE(bitmapLayout(16000, 16000));
}

TEST(IndexedBitmap, DrawnColoursMapToTheirTableEntry) {
    const auto& table = exportColours();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(exportColourIndex(table[i]), i);
    // Colours outside the table land on the nearest entry: the pale water of unset heights on the
    // pale blue 160,160,224, the corner-point brown on the dark grey-brown 96,80,80.
    EXPECT_EQ(exportColourIndex({113, 195, 219}), 14);
    EXPECT_EQ(exportColourIndex({126, 71, 41}), 12);
    EXPECT_EQ(exportColourIndex({250, 250, 250}), 0);
}

} // namespace
} // namespace tarnbrook
