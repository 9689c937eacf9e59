/*
 * Answers questions about one TMF section from its scanned index. scan keeps a copy of scanIndex's
 * result and a map from grid position to entry. The edge getters turn the layout's first and
 * past-the-end row and column into degrees, and cellAt finds the listed cell whose grid square
 * holds a point. render uses that cell's offset into the caller's data to copy class bytes, decode
 * elevations or shade them. Every query answers 0 or null until a scan succeeds.
 */
#include "standins/tmfrender/render_context.h"

#include "standins/tmf/lod_grid.h"
#include "standins/tmfrender/shading.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace tmf {

namespace {

constexpr std::size_t kSamples = static_cast<std::size_t>(kSamplesPerSide) * kSamplesPerSide;
// Metres in a degree of latitude, as the BGL header counts them.
constexpr double kMetresPerDegree = 111130.5;

// Row in the high 32 bits, column in the low 32, so each position on the grid gets its own key;
// column 1877, row 910 gives 910 x 2^32 + 1877.
std::uint64_t key(std::int64_t column, std::int64_t row) {
    return (static_cast<std::uint64_t>(row) << 32) | static_cast<std::uint32_t>(column);
}

// The cell's heights in a buffer kept for the thread: a map paint renders hundreds of cells, and
// a fresh 130 KB vector for each one cost more in page faults than the shading itself.
std::span<const std::int16_t> elevationsOf(const std::uint8_t* cell) {
    // Samples are little-endian int16; the span returned points into this buffer and is
    // overwritten by the next call on the same thread.
    thread_local std::vector<std::int16_t> samples(kSamples);
    for (std::size_t k = 0; k < kSamples; ++k)
        samples[k] = static_cast<std::int16_t>(cell[2 * k] | (cell[2 * k + 1] << 8));
    return samples;
}

} // namespace

void RenderContext::scan(std::span<const std::uint8_t> index) {
    // A failed scan still clears the old cells, so a context never answers from an earlier index.
    index_ = scanIndex(index);
    byPosition_.clear();
    if (!index_)
        return;
    // The map stores each entry's place in the index, which cellAt turns back into the entry;
    // scanIndex has already dropped any entry that repeats a position.
    for (std::size_t i = 0; i < index_->cells.size(); ++i)
        byPosition_.emplace(key(index_->cells[i].column, index_->cells[i].row), static_cast<int>(i));
}

double RenderContext::north() const {
    return index_ ? LodGrid(lod()).northOf(index_->layout.firstRow) : 0.0;
}
double RenderContext::west() const {
    return index_ ? LodGrid(lod()).westOf(index_->layout.firstColumn) : 0.0;
}

// South is the north edge of the row just past the layout: LOD 10 rows 910 and 911 end at
// northOf(912).
double RenderContext::south() const {
    return index_ ? LodGrid(lod()).northOf(static_cast<std::int64_t>(index_->layout.firstRow) +
                                           index_->layout.cellsDown)
                  : 0.0;
}

double RenderContext::east() const {
    return index_ ? LodGrid(lod()).westOf(static_cast<std::int64_t>(index_->layout.firstColumn) +
                                          index_->layout.cellsAcross)
                  : 0.0;
}

const CellEntry* RenderContext::cellAt(double north, double west) const {
    if (!index_)
        return nullptr;
    const LodGrid grid(lod());
    const std::int64_t column = grid.columnAt(west);
    const std::int64_t row = grid.rowAt(north);
    // Points off the grid, such as (200, 400), are turned away before the lookup.
    if (column < 0 || row < 0 || column >= grid.columns() || row >= grid.rows())
        return nullptr;
    const auto found = byPosition_.find(key(column, row));
    return found == byPosition_.end() ? nullptr : &index_->cells[static_cast<std::size_t>(found->second)];
}

int RenderContext::hitTest(double north, double west) const {
    const CellEntry* cell = cellAt(north, west);
    // The id is the entry's place in the index plus 1, so 0 stays free to mean no cell.
    return cell ? static_cast<int>(cell - index_->cells.data()) + 1 : 0;
}

void RenderContext::setSampleSpacing(int metres) {
    // A zero spacing would divide by zero in shadeCell, and a negative one would flip every slope.
    spacing_ = std::max(metres, 1);
}

void* RenderContext::render(const std::uint8_t* data, double north, double west, int classFlag,
                            int shadingFlag) const {
    const CellEntry* cell = cellAt(north, west);
    if (!cell || !data)
        return nullptr;
    const bool elevation = index_->layout.type == SampleType::Elevation;
    // The entry's offset counts from the start of the data; scanIndex kept only entries one cell
    // long that end below 2^31, and data must hold dataSize() bytes.
    const std::uint8_t* samples = data + cell->offset;
    // A class section answers only (1, 0), copying its one byte per sample as it is.
    if (classFlag == 1 && shadingFlag == 0 && !elevation) {
        void* block = std::malloc(kSamples);
        if (block)
            std::memcpy(block, samples, kSamples);
        return block;
    }
    // An elevation section answers only (0, 0) and (0, 1).
    if (classFlag != 0 || !elevation || (shadingFlag != 0 && shadingFlag != 1))
        return nullptr;
    auto* block = static_cast<std::uint16_t*>(std::malloc(kSamples * 2));
    if (!block)
        return nullptr;
    const std::span<const std::int16_t> heights = elevationsOf(samples);
    if (shadingFlag == 0) {
        std::memcpy(block, heights.data(), kSamples * 2);
        return block;
    }
    // Unless the caller set one, the true distance between samples along a meridian.
    const double spacing =
        spacing_.value_or(LodGrid(lod()).cellHeight() / (kSamplesPerSide - 1) * kMetresPerDegree);
    shadeCell(heights, spacing, std::span(block, kSamples));
    return block;
}

} // namespace tmf
