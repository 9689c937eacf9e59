/*
 * Packs up to two encoded sections behind a 16-byte head and reads them back: encodeTmfFile
 * encodes the sections first so it knows where the class section starts, and decodeTmfFile checks
 * the head and hands each section's bytes to decodeSection.
 */
#include "standins/tmf/tmf_file.h"

#include "standins/tmf/file_io.h"
#include "standins/tmf/le_bytes.h"
#include "standins/tmf/tool_error.h"

namespace tmf {

std::vector<std::uint8_t> encodeTmfFile(const TmfFile& file) {
    const std::vector<std::uint8_t> elevation =
        file.elevation ? encodeSection(*file.elevation) : std::vector<std::uint8_t>{};
    const std::vector<std::uint8_t> landclass =
        file.landclass ? encodeSection(*file.landclass) : std::vector<std::uint8_t>{};
    ByteSink out;
    out.u32(kTmfMagic);
    out.u32(kTmfHeadSize);
    out.u32(file.elevation ? kTmfHeadSize : 0);
    // The class section follows the elevation section: after an elevation section of 1000 bytes it
    // starts at 16 + 1000 = 1016.
    out.u32(file.landclass ? static_cast<std::uint32_t>(kTmfHeadSize + elevation.size()) : 0);
    out.raw(elevation);
    out.raw(landclass);
    return out.take();
}

TmfFile decodeTmfFile(std::span<const std::uint8_t> bytes, const std::string& path) {
    const ByteSource in(bytes);
    if (in.u32(0) != kTmfMagic || in.u32(4) != kTmfHeadSize)
        throw ToolError(path +
                        ": not a TMF file of ours (it does not start with \"TMF1\" and its 16-byte head)");
    TmfFile file;
    const std::uint32_t elevation = *in.u32(8);
    const std::uint32_t landclass = *in.u32(12);
    // Offsets below the file size keep subspan in range; offset 0 stands for no section.
    if (elevation >= bytes.size() || landclass >= bytes.size())
        throw ToolError(path + ": a section lies past the end of the file");
    if (elevation)
        file.elevation =
            decodeSection(bytes.subspan(elevation), SampleType::Elevation, path + " (elevation section)");
    if (landclass)
        file.landclass =
            decodeSection(bytes.subspan(landclass), SampleType::Class, path + " (class section)");
    if (!file.elevation && !file.landclass)
        throw ToolError(path + ": the file holds no section");
    return file;
}

TmfFile readTmfFile(const std::filesystem::path& path) {
    return decodeTmfFile(readFile(path), path.string());
}

} // namespace tmf
