/*
 * Loads one raw source into memory after checking its size against the spec, and reads samples
 * from it by column and line in row-major order. load checks the size on disk before reading
 * anything and checks the length again after reading. Every failure message is prefixed with the
 * position of the source's SourceFile line.
 */
#include "standins/resample/source_grid.h"

#include "standins/tmf/file_io.h"
#include "standins/tmf/tool_error.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace tmf {

SourceGrid SourceGrid::load(const SourceSpec& spec, SampleType type, const InfFile& inf) {
    // Computed in 64 bits so large dimensions cannot overflow. Example: 257 x 129 elevations need
    // 66306 bytes.
    const std::uint64_t expected =
        static_cast<std::uint64_t>(spec.cellsPerLine) * spec.lines * bytesPerSample(type);
    const std::string where = inf.at(spec.fileLine) + spec.file.string();
    // The size first, so a wrong description does not make us read a huge file for nothing.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(spec.file, error);
    if (error)
        throw ToolError(where + ": the source file cannot be read: " + error.message());
    if (size != expected)
        throw ToolError(where + " holds " + std::to_string(size) + " bytes, " + std::to_string(expected) +
                        " expected for " + std::to_string(spec.cellsPerLine) + " x " +
                        std::to_string(spec.lines) +
                        (type == SampleType::Elevation ? " 16-bit elevations" : " class bytes"));
    std::vector<std::uint8_t> raw;
    try {
        raw = readFile(spec.file);
    } catch (const ToolError& e) {
        // readFile's message starts with the path, so only the INF position is added.
        throw ToolError(inf.at(spec.fileLine) + e.what());
    }
    // Catches a file whose length changed between the size check and the read.
    if (raw.size() != expected)
        throw ToolError(where + " changed while it was read");
    return SourceGrid(spec, std::move(raw));
}

SourceGrid::SourceGrid(const SourceSpec& spec, std::vector<std::uint8_t> raw)
    : spec_(spec), raw_(std::move(raw)) {}

double SourceGrid::elevation(int column, int line) const {
    // Index (line * cellsPerLine + column) * 2. Callers must keep column below cellsPerLine and
    // line below lines.
    const std::size_t at = (static_cast<std::size_t>(line) * spec_.cellsPerLine + column) * 2;
    // The low byte comes first; the signed value is then multiplied by the spec's scale.
    const auto v = static_cast<std::int16_t>(raw_[at] | (raw_[at + 1] << 8));
    return v * spec_.scale;
}

std::uint8_t SourceGrid::landclass(int column, int line) const {
    return raw_[static_cast<std::size_t>(line) * spec_.cellsPerLine + column];
}

} // namespace tmf
