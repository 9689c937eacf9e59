#include "generator/mapfiles/blank_template.h"

#include "generator/model/bmp_file.h"
#include "generator/model/test_bitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace varnock {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(VT_SOURCE_DIR) / "samples" / "demo" / "bitmaps" / kBlankTemplateName;

// The palette of the shipped template, made here so that it stays what it is meant to be. Index
// 0 is the black background; every index an import draws with (1 to 200, and 100 for ".dat") and
// every other index up to 249 has a colour of its own that is not grey, or read-in would take it
// for background; the special indexes keep the editor's colours. Set VT_UPDATE_DEMO=1 to write
// the file again after a deliberate change.
std::array<PaletteEntry, 256> templatePalette() {
    std::array<PaletteEntry, 256> p{};
    const PaletteEntry named[] = {{0, 0, 0},     {0, 0, 255},   {0, 128, 255},  {0, 200, 200}, {0, 160, 0},
                                  {120, 200, 0}, {140, 90, 40}, {255, 0, 0},    {255, 128, 0}, {230, 200, 0},
                                  {200, 0, 200}, {120, 0, 200}, {255, 120, 160}};
    std::copy(std::begin(named), std::end(named), p.begin());
    for (int k = 13; k < 250; ++k) {
        const auto c = [k](int a, int b) { return static_cast<std::uint8_t>(40 + (k * a + b) % 200); };
        p[k] = {c(37, 11), c(91, 53), c(53, 131)};
        if (p[k].red == p[k].green && p[k].green == p[k].blue)
            p[k].blue = static_cast<std::uint8_t>(p[k].blue + 15);
    }
    p[100] = {0, 90, 255};
    p[250] = {128, 128, 128};
    p[251] = {255, 0, 0};
    p[252] = {255, 0, 255};
    p[253] = {255, 255, 0};
    p[254] = {255, 0, 0};
    p[255] = {255, 255, 255};
    return p;
}

std::string templateBytes() {
    test::TestBitmap b;
    b.width = 4;
    b.height = 2;
    b.pixels.assign(8, 0);
    b.palette = templatePalette();
    const std::vector<std::uint8_t> bytes = test::encodeBmp(b);
    return std::string(bytes.begin(), bytes.end());
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BlankTemplate, ShippedTemplateIsWhatItIsMeantToBe) {
    const std::string bytes = templateBytes();
    if (std::getenv("VT_UPDATE_DEMO"))
        std::ofstream(kShipped, std::ios::binary) << bytes;
    EXPECT_TRUE(readFile(kShipped) == bytes) << kShipped << " is stale";
    const auto p = templatePalette();
    for (int k = 1; k < 250; ++k)
        EXPECT_FALSE(p[k].red == p[k].green && p[k].green == p[k].blue) << "index " << k << " is grey";
}

TEST(BlankTemplate, GivesTheImportedBitmapItsHeaderAndPalette) {
    EditorImage image;
    image.pixels.allocate(12, 6);
    image.pixels.set(1, 0, 7);
    ASSERT_TRUE(applyBlankTemplate(kShipped, image));
    EXPECT_EQ(image.palette, templatePalette());
    ASSERT_EQ(image.fileImage.size(), kTemplateHeaderBytes + 12 * 6);

    // Written as the editor's SAVE writes it, the file reads back as a 12 x 6 bitmap.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            image.fileImage[kTemplateHeaderBytes + static_cast<std::size_t>((5 - y) * 12 + x)] =
                static_cast<std::uint8_t>(image.pixels.at(x, y));
    const BmpDecoding decoded = decodeBmp(image.fileImage);
    ASSERT_TRUE(decoded.image) << decoded.refusal;
    EXPECT_EQ(decoded.image->width, 12);
    EXPECT_EQ(decoded.image->height, 6);
    EXPECT_EQ(decoded.image->at(1, 0), 7);
    EXPECT_EQ(decoded.image->palette, templatePalette());
}

TEST(BlankTemplate, AMissingOrShortTemplateChangesNothing) {
    test::TempFolder folder;
    const fs::path shortFile = folder.write("bitmaps/blank.bmp", std::vector<std::uint8_t>(1000, 1));
    for (const fs::path& p : {folder.path() / "none.bmp", shortFile}) {
        EditorImage image;
        image.pixels.allocate(4, 2);
        image.fileImage = {1, 2, 3};
        image.palette[3] = {1, 1, 2};
        EXPECT_FALSE(applyBlankTemplate(p, image));
        EXPECT_EQ(image.fileImage, (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_EQ(image.palette[3], (PaletteEntry{1, 1, 2}));
    }
}

} // namespace
} // namespace varnock
