/*
 * Lays the sources onto the destination's LOD grid one data cell at a time. For each cell in the
 * clamped column and row range, every source gets a table per axis that maps the 257 sample
 * positions to source indices. Each destination sample then takes its value from the last source
 * that covers it. Cells with data only on their border are dropped. Kept cells are appended to
 * section.data in row-major order with their byte offset, and the layout is shrunk to the bounding
 * box of the kept cells.
 */
#include "standins/resample/resampler.h"

#include "standins/tmf/lod_grid.h"
#include "standins/tmf/tool_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace tmf {

namespace {

// Intervals between the 257 samples of a side, so a cell's side divided by kSteps is the distance
// between neighbouring samples.
constexpr int kSteps = kSamplesPerSide - 1;
// Points computed from degrees may miss a grid's last sample by a rounding error: forgiven, in samples.
constexpr double kSampleTolerance = 1e-6;
// Offsets in a section are 32-bit and read back as signed.
constexpr std::int64_t kLargestSectionBytes = std::numeric_limits<std::int32_t>::max();

// Where the destination's 257 sample positions along one axis fall in one source.
struct NearestAxis {
    std::vector<int> index; // -1: outside the source
};

struct LinearAxis {
    std::vector<int> index; // the first of the two samples around the point; -1: outside
    std::vector<double> fraction;
};

NearestAxis nearestAxis(double first, double step, int samples) {
    NearestAxis axis;
    axis.index.resize(kSamplesPerSide);
    for (int k = 0; k < kSamplesPerSide; ++k) {
        const double u = first + k * step;
        axis.index[k] = (u >= -0.5 && u < samples - 0.5) ? static_cast<int>(std::floor(u + 0.5)) : -1;
    }
    return axis;
}

// Only points within the source's first-to-last sample span, plus the tolerance, get an index.
// Capping i at samples - 2 makes the last sample appear as i = samples - 2 with fraction 1, so
// bilinear never reads past the grid. Example: samples = 129, u = 128 gives i = 127 and fraction
// 1.0. A one-sample source gives i = 0 and fraction 0.
LinearAxis linearAxis(double first, double step, int samples) {
    LinearAxis axis;
    axis.index.resize(kSamplesPerSide);
    axis.fraction.resize(kSamplesPerSide);
    for (int k = 0; k < kSamplesPerSide; ++k) {
        const double u = first + k * step;
        if (!(u >= -kSampleTolerance && u <= samples - 1 + kSampleTolerance)) {
            axis.index[k] = -1;
            continue;
        }
        const double clamped = std::clamp(u, 0.0, static_cast<double>(samples - 1));
        const int i = std::min(static_cast<int>(clamped), std::max(samples - 2, 0));
        axis.index[k] = i;
        axis.fraction[k] = samples > 1 ? clamped - i : 0.0;
    }
    return axis;
}

struct CellArea {
    double north, west, stepLat, stepLon;
};

// A zero fraction reuses the same column or line instead of the next one. This keeps exact hits
// and one-sample sources from reading a neighbour that does not exist; with fraction 1, the next
// sample carries all the weight.
double bilinear(const SourceGrid& g, int column, int line, double fx, double fy) {
    const int c1 = fx > 0 ? column + 1 : column;
    const int l1 = fy > 0 ? line + 1 : line;
    const double top = g.elevation(column, line) * (1 - fx) + g.elevation(c1, line) * fx;
    const double bottom = g.elevation(column, l1) * (1 - fx) + g.elevation(c1, l1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// Rounds to the nearest whole metre, then clamps to the int16 range so out-of-range heights
// saturate instead of wrapping.
std::int16_t toSample(double metres) {
    const double r = std::nearbyint(metres);
    return static_cast<std::int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// A cell's border samples are also its neighbours': data there alone does not make a cell.
bool inside(int i, int j) {
    return i > 0 && i < kSteps && j > 0 && j < kSteps;
}

// Fills one cell's elevations; false when no sample but border ones lies inside any source.
bool elevationCell(const CellArea& area, const std::vector<SourceGrid>& sources,
                   std::vector<std::uint8_t>& out) {
    std::vector<LinearAxis> columns, lines;
    for (const SourceGrid& g : sources) {
        columns.push_back(
            linearAxis(g.columnOf(area.west), area.stepLon / g.spec().cellX, g.spec().cellsPerLine));
        lines.push_back(linearAxis(g.lineOf(area.north), area.stepLat / g.spec().cellY, g.spec().lines));
    }
    bool any = false;
    std::size_t at = 0;
    for (int i = 0; i < kSamplesPerSide; ++i) {
        for (int j = 0; j < kSamplesPerSide; ++j, at += 2) {
            double metres = 0;
            // Counts s down from sources.size() - 1 to 0, and does nothing when there are no
            // sources, which leaves 0 m.
            for (std::size_t s = sources.size(); s-- > 0;) {
                const int line = lines[s].index[i];
                const int column = columns[s].index[j];
                if (line < 0 || column < 0)
                    continue;
                metres = bilinear(sources[s], column, line, columns[s].fraction[j], lines[s].fraction[i]);
                // Data on border samples alone never sets any.
                any |= inside(i, j);
                break;
            }
            const auto v = static_cast<std::uint16_t>(toSample(metres));
            out[at] = static_cast<std::uint8_t>(v);
            out[at + 1] = static_cast<std::uint8_t>(v >> 8);
        }
    }
    return any;
}

// Fills one cell's classes; false when every sample but border ones is Transparent.
bool classCell(const CellArea& area, const std::vector<SourceGrid>& sources, std::vector<std::uint8_t>& out) {
    std::vector<NearestAxis> columns, lines;
    for (const SourceGrid& g : sources) {
        columns.push_back(
            nearestAxis(g.columnOf(area.west), area.stepLon / g.spec().cellX, g.spec().cellsPerLine));
        lines.push_back(nearestAxis(g.lineOf(area.north), area.stepLat / g.spec().cellY, g.spec().lines));
    }
    bool any = false;
    std::size_t at = 0;
    for (int i = 0; i < kSamplesPerSide; ++i) {
        for (int j = 0; j < kSamplesPerSide; ++j, ++at) {
            std::uint8_t v = kTransparentClass;
            for (std::size_t s = sources.size(); s-- > 0 && v == kTransparentClass;) {
                if (lines[s].index[i] >= 0 && columns[s].index[j] >= 0)
                    v = sources[s].landclass(columns[s].index[j], lines[s].index[i]);
            }
            out[at] = v;
            // Transparent samples and border samples do not make the cell count as having data.
            any |= v != kTransparentClass && inside(i, j);
        }
    }
    return any;
}

struct Range {
    std::int64_t first, last;
};

// Clamps first into [0, count - 1] and last into [first, count - 1], so the range is never empty
// or reversed. An area wholly outside the grid still yields one edge cell. Example: count = 10,
// first = -3, last = -1 gives {0, 0}.
Range clampedRange(std::int64_t first, std::int64_t last, std::int64_t count) {
    first = std::clamp<std::int64_t>(first, 0, count - 1);
    last = std::clamp<std::int64_t>(last, first, count - 1);
    return {first, last};
}

} // namespace

Section resample(const ResampleJob& job, const std::vector<SourceGrid>& sources) {
    const LodGrid grid(destinationLod(job));
    DestinationSpec area = job.destination;
    // The area becomes the union of the sources' sample extents, starting from infinities so the
    // first source sets every edge.
    if (area.useSourceDimensions) {
        area.north = area.east = -std::numeric_limits<double>::infinity();
        area.south = area.west = std::numeric_limits<double>::infinity();
        for (const SourceGrid& g : sources) {
            area.north = std::max(area.north, g.north());
            area.south = std::min(area.south, g.south());
            area.west = std::min(area.west, g.west());
            area.east = std::max(area.east, g.east());
        }
    }
    const Range columns =
        clampedRange(grid.columnAt(area.west), grid.lastColumnOf(area.east), grid.columns());
    const Range rows = clampedRange(grid.rowAt(area.north), grid.lastRowOf(area.south), grid.rows());

    const SampleType type = job.type;
    // Worked in 64 bits; the check divides the limit by the bytes per cell, so the product is
    // never formed and cannot overflow. Offsets are stored as 32-bit values.
    const std::int64_t cells = (columns.last - columns.first + 1) * (rows.last - rows.first + 1);
    if (cells > kLargestSectionBytes / static_cast<std::int64_t>(cellBytes(type)))
        throw ToolError("the destination area spans " + std::to_string(cells) + " data cells at LOD " +
                        std::to_string(grid.lod()) + ", more than one TMF section can hold");
    Section section;
    section.layout.type = type;
    section.layout.lod = grid.lod();
    // Reused for every cell. Each cell function writes every sample, so nothing from an earlier
    // cell is left behind.
    std::vector<std::uint8_t> samples(cellBytes(type));
    // Minimums start at the range's last index and maximums at its first, so the first kept cell
    // sets all four.
    std::int64_t minColumn = columns.last, maxColumn = columns.first, minRow = rows.last, maxRow = rows.first;
    for (std::int64_t row = rows.first; row <= rows.last; ++row) {
        for (std::int64_t column = columns.first; column <= columns.last; ++column) {
            // Sample k of the cell lies k steps south of the cell's north edge, or east of its
            // west edge.
            const CellArea cell{grid.northOf(row), grid.westOf(column), grid.cellHeight() / kSteps,
                                grid.cellWidth() / kSteps};
            const bool any = type == SampleType::Elevation ? elevationCell(cell, sources, samples)
                                                           : classCell(cell, sources, samples);
            if (!any)
                continue;
            // The offset is data's size before this cell's bytes are appended.
            section.cells.push_back({static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row),
                                     static_cast<std::uint32_t>(section.data.size()),
                                     static_cast<std::uint32_t>(samples.size())});
            section.data.insert(section.data.end(), samples.begin(), samples.end());
            minColumn = std::min(minColumn, column);
            maxColumn = std::max(maxColumn, column);
            minRow = std::min(minRow, row);
            maxRow = std::max(maxRow, row);
        }
    }
    // With no kept cells the layout keeps only type and LOD; runResample rejects that case.
    if (!section.cells.empty()) {
        section.layout.firstColumn = static_cast<std::uint32_t>(minColumn);
        section.layout.firstRow = static_cast<std::uint32_t>(minRow);
        section.layout.cellsAcross = static_cast<std::uint32_t>(maxColumn - minColumn + 1);
        section.layout.cellsDown = static_cast<std::uint32_t>(maxRow - minRow + 1);
    }
    return section;
}

} // namespace tmf
