#pragma once

#include "standins/tmf/tmf_format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

namespace tmf {

// What one TMF section's context knows: the cells its index lists, and the sample spacing used
// for shading. It keeps its own copy of what it scanned, so later calls never look at the
// caller's index again.
class RenderContext {
public:
    // Replaces what the context knew; a damaged index leaves it with no cells.
    void scan(std::span<const std::uint8_t> index);

    int totalCells() const { return index_ ? static_cast<int>(index_->cells.size()) : 0; }
    int cellsAcross() const { return index_ ? static_cast<int>(index_->layout.cellsAcross) : 0; }
    int cellsDown() const { return index_ ? static_cast<int>(index_->layout.cellsDown) : 0; }
    int dataSize() const { return index_ ? static_cast<int>(index_->dataSize) : 0; }
    int lod() const { return index_ ? index_->layout.lod : 0; }
    int samplesPerSide() const { return index_ ? index_->layout.samplesPerSide : 0; }
    double north() const;
    double south() const;
    double west() const;
    double east() const;

    // 0 when no listed cell holds the point (north, west); else that cell's id, its place in the
    // index plus 1. The south-east corner is not used: a request names the cell by its north-west
    // corner, as the viewer's tiles are laid on the cells.
    int hitTest(double north, double west) const;

    // The shading's distance between neighbouring samples, in metres; below 1 counts as 1.
    void setSampleSpacing(int metres);

    // The 257 x 257 samples of the cell holding (north, west), in memory from malloc: 16-bit
    // elevations (flags 0, 0), class bytes (1, 0) or 16-bit light values in the high byte (0, 1).
    // Null when no cell holds the point, for another combination of flags, or for a request the
    // section's kind does not answer (classes from elevations, elevations or light from classes).
    // `data` must hold dataSize() bytes, as the section's data does.
    void* render(const std::uint8_t* data, double north, double west, int classFlag, int shadingFlag) const;

private:
    const CellEntry* cellAt(double north, double west) const;

    std::optional<ScannedIndex> index_;
    std::unordered_map<std::uint64_t, int> byPosition_;
    std::optional<double> spacing_;
};

} // namespace tmf
