#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tmf {

// What a BMP texture would become: a finding line for the report, and whether it can be converted.
struct TextureFinding {
    std::string name;
    bool convertible = false;
    std::string text; // "256 x 256, 8-bit" or why it cannot be converted
};

// Checks one file's bytes: a BMP ("BM") with a 40-byte (or larger) info header, 8 bits a pixel,
// no compression, a width and height from 1 to 4096 and all its pixel rows present.
TextureFinding checkTexture(const std::string& name, std::span<const std::uint8_t> bytes);

// Every file of the folder whose name ends in ".bmp" in any letter case, in name order. Throws
// ToolError when the folder cannot be read.
std::vector<TextureFinding> checkTextureFolder(const std::filesystem::path& folder);

struct ImagetoolOptions {
    bool mipmaps = true;
    std::filesystem::path folder;
};

// The generator's arguments: -nomip, -bmp, -nogui, -batch and one folder (in its Windows form or
// ours). Throws ToolError for an unknown option or a folder missing or given twice.
ImagetoolOptions parseImagetoolArguments(const std::vector<std::string>& args);

} // namespace tmf
