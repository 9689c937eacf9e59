#pragma once

#include "standins/tmf/tmf_format.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tmf {

// A .tmf file as resample.exe writes it and tmfmerge.exe and tmf2bgl.exe read it: a 16-byte head
// ("TMF1", its size, the offsets of the elevation and the class section, 0 for none) and the
// sections, elevation first.
struct TmfFile {
    std::optional<Section> elevation;
    std::optional<Section> landclass;
};

inline constexpr std::uint32_t kTmfMagic = 0x31464D54; // "TMF1"
inline constexpr std::uint32_t kTmfHeadSize = 16;

std::vector<std::uint8_t> encodeTmfFile(const TmfFile& file);

// Checks all of it; throws ToolError "PATH: reason" for a file that is not ours or is damaged.
TmfFile decodeTmfFile(std::span<const std::uint8_t> bytes, const std::string& path);

TmfFile readTmfFile(const std::filesystem::path& path);

} // namespace tmf
