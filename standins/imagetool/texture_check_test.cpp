/*
 * Tests checkTexture on BMP images built in memory, checkTextureFolder on a scratch folder, and
 * parseImagetoolArguments on the arguments the generator passes. Each texture case pairs the bytes
 * with the exact finding text expected.
 */
#include "standins/imagetool/texture_check.h"
#include "standins/tmf/tool_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace tmf {
namespace {

namespace fs = std::filesystem;

// An uncompressed BMP with a 40-byte info header and a 256-colour palette.
std::vector<std::uint8_t> bmp(int width, int height, int bits, std::size_t cut = 0) {
    // Rows are padded to 4 bytes: 255 pixels at 8 bits take 256 bytes, 256 at 24 bits take 768.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) / 4 * 4;
    // 1078 = a 14-byte file header, a 40-byte info header and a 256-entry palette of 4 bytes each;
    // the zero fill leaves the compression field at 30 at 0.
    std::vector<std::uint8_t> b(1078 + stride * std::abs(height), 0);
    // Writes v as n bytes, least significant first.
    const auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int k = 0; k < n; ++k)
            b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(10, 1078, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, static_cast<std::uint32_t>(bits), 2);
    // Cutting bytes from the end leaves the last pixel row short.
    b.resize(b.size() - cut);
    return b;
}

TEST(Imagetool, ChecksEachTextureAndSaysWhy) {
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
        {bmp(256, 256, 8), "256 x 256, 8-bit"},
        {bmp(255, -3, 8), "255 x 3, 8-bit"},
        {bmp(256, 256, 24), "24-bit pixels, 8-bit expected"},
        {bmp(256, 256, 8, 1), "pixel rows missing (the file is cut short)"},
        {bmp(0, 256, 8), "a size of 0 x 256"},
        {{'B', 'M', 0}, "not a BMP file"},
        {std::vector<std::uint8_t>(2000, 'x'), "not a BMP file"},
    };
    for (const auto& [bytes, text] : cases) {
        const TextureFinding f = checkTexture("t.bmp", bytes);
        EXPECT_EQ(f.text, text);
        // Convertible exactly when the expected text ends in "8-bit": in "24-bit pixels, 8-bit
        // expected" the first "8-bit" sits at 15, not at 30 - 5 = 25.
        EXPECT_EQ(f.convertible, text.find("8-bit") == text.size() - 5) << text;
    }
}

TEST(Imagetool, FolderAndArgumentsAsTheGeneratorGivesThem) {
    // The process id keeps concurrent runs out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("imagetool_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const auto write = [&](const std::string& name, const std::vector<std::uint8_t>& b) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), b.size());
    };
    write("005b2su1.bmp", bmp(256, 256, 8));
    // An upper-case ".BMP" still counts, and its name sorts before "005b2su1.bmp"; readme.txt is
    // not listed.
    write("002B2SU1.BMP", bmp(256, 256, 24));
    write("readme.txt", {'x'});
    const auto findings = checkTextureFolder(folder);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].name, "002B2SU1.BMP");
    EXPECT_FALSE(findings[0].convertible);
    EXPECT_TRUE(findings[1].convertible);
    // A folder that does not exist is a ToolError, not an empty list.
    EXPECT_THROW(checkTextureFolder(folder / "none"), ToolError);
    fs::remove_all(folder);

    const ImagetoolOptions options =
        parseImagetoolArguments({"-nomip", "-bmp", "-nogui", "-batch", "/tmp/x"});
    EXPECT_FALSE(options.mipmaps);
    EXPECT_EQ(options.folder, fs::path("/tmp/x"));
    // No folder, an unknown option and two folders each throw.
    EXPECT_THROW(parseImagetoolArguments({"-nomip", "-bmp"}), ToolError);
    EXPECT_THROW(parseImagetoolArguments({"-fast", "/tmp/x"}), ToolError);
    EXPECT_THROW(parseImagetoolArguments({"/tmp/x", "/tmp/y"}), ToolError);
}

} // namespace
} // namespace tmf
