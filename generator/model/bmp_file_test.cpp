#include "generator/model/bmp_file.h"

#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

using test::BmpLayout;
using test::drawBitmap;
using test::encodeBmp;

// A 5 x 3 picture whose rows differ, so a misread stride or row order shows.
test::TestBitmap fivePixelsWide() {
    return drawBitmap({"LM.RS", "RS.LM", "N.X.I"});
}

void expectSamePixels(const BmpImage& image, const test::TestBitmap& b) {
    ASSERT_EQ(image.width, b.width);
    ASSERT_EQ(image.height, b.height);
    EXPECT_EQ(image.pixels, b.pixels);
    EXPECT_EQ(image.palette, b.palette);
}

TEST(BmpFile, ReadsWellFormedFilesAsTheirHeaderSays) {
    struct Case {
        const char* name;
        BmpLayout layout;
        std::size_t gap;
    };
    const Case cases[] = {
        {"rows padded to four bytes", BmpLayout::Standard, 0},
        {"pixels after byte 1078", BmpLayout::Standard, 36},
    };
    const auto b = fivePixelsWide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BmpDecoding d = decodeBmp(encodeBmp(b, c.layout, c.gap));
        ASSERT_TRUE(d.image) << d.refusal;
        expectSamePixels(*d.image, b);
    }
}

TEST(BmpFile, ReadsTheEditorsFixedLayoutWithoutPadding) {
    // Width 5 without padding: the header's offsets are those of the fixed layout, but its rows
    // are not padded. Only the fixed layout reads it back, and it is what the editor writes when
    // its header does not declare a BMP of its own.
    const auto b = fivePixelsWide();
    std::vector<std::uint8_t> bytes = encodeBmp(b, BmpLayout::EditorFixed);
    bytes[0] = 0; // no "BM" signature: not a well-formed BMP
    const BmpDecoding d = decodeBmp(bytes);
    ASSERT_TRUE(d.image) << d.refusal;
    expectSamePixels(*d.image, b);
}

TEST(BmpFile, ReadsTopDownRows) {
    const auto b = fivePixelsWide();
    std::vector<std::uint8_t> bytes = encodeBmp(b);
    // Height -3 and the rows stored top row first.
    test::put32(bytes, 22, static_cast<std::uint32_t>(-3));
    std::vector<std::uint8_t> flipped = bytes;
    for (int row = 0; row < 3; ++row)
        std::copy_n(bytes.begin() + 1078 + 8 * row, 8, flipped.begin() + 1078 + 8 * (2 - row));
    const BmpDecoding d = decodeBmp(flipped);
    ASSERT_TRUE(d.image) << d.refusal;
    expectSamePixels(*d.image, b);
}

TEST(BmpFile, RefusesDamagedAndUnmanageableFiles) {
    const auto b = fivePixelsWide();
    const auto good = encodeBmp(b);
    auto truncated = good;
    truncated.resize(good.size() - 4);
    auto huge = good;
    test::put32(huge, 18, 40000);
    test::put32(huge, 22, 40000);
    auto trueColour = good;
    test::put16(trueColour, 28, 24);
    auto offsetPastEnd = good;
    test::put32(offsetPastEnd, 10, 0x7fffffff);
    auto shortFixed = encodeBmp(b, BmpLayout::EditorFixed);
    shortFixed[0] = 0;
    shortFixed.resize(1078 + 14);
    const std::vector<std::uint8_t> tiny{'B', 'M', 1, 2, 3};

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* refusalStart;
    };
    const Case cases[] = {
        {"truncated pixel data", truncated, "Bitmap refused: the header declares more pixel data"},
        {"pixel offset past the end", offsetPastEnd, "Bitmap refused: the header declares more pixel data"},
        {"fixed layout too short", shortFixed, "Bitmap refused: the header declares more pixel data"},
        {"larger than read-in holds", huge, "Bitmap refused: 40000 x 40000 pixels"},
        {"24-bit colour", trueColour, "Bitmap refused: only 8-bit palette bitmaps"},
        {"too short for a header", tiny, "Bitmap refused: the file is too short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BmpDecoding d = decodeBmp(c.bytes);
        EXPECT_FALSE(d.image);
        EXPECT_EQ(d.refusal.rfind(c.refusalStart, 0), 0u) << d.refusal;
    }
}

} // namespace
} // namespace varnock
