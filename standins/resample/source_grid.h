#pragma once

#include "standins/resample/resample_job.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tmf {

// One source's samples in memory, as read from its raw file: signed 16-bit little-endian
// elevations or one byte per class, north line first, each line west to east.
class SourceGrid {
public:
    // Reads and checks the raw file: it must hold exactly NumOfCellsPerLine x NumOfLines samples.
    // Throws ToolError "INF:LINE: reason", LINE being the source's SourceFile line.
    static SourceGrid load(const SourceSpec& spec, SampleType type, const InfFile& inf);
    SourceGrid(const SourceSpec& spec, std::vector<std::uint8_t> raw);

    const SourceSpec& spec() const { return spec_; }
    double west() const { return spec_.lon; }
    double east() const { return spec_.lon + (spec_.cellsPerLine - 1) * spec_.cellX; }
    double north() const { return spec_.lat; }
    double south() const { return spec_.lat - (spec_.lines - 1) * spec_.cellY; }

    // Positions in samples: column = (lon - Lon) / CellX, line = (Lat - lat) / CellY.
    double columnOf(double lon) const { return (lon - spec_.lon) / spec_.cellX; }
    double lineOf(double lat) const { return (spec_.lat - lat) / spec_.cellY; }

    double elevation(int column, int line) const; // in metres (the raw value times the scale)
    std::uint8_t landclass(int column, int line) const;

private:
    SourceSpec spec_;
    std::vector<std::uint8_t> raw_;
};

} // namespace tmf
