#pragma once

#include "generator/display/canvas.h"
#include "generator/terrain/terrain_job.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace varnock {

// The elevation grid: (width + 1) x (height + 1) heights, x from 0 to width and y from 0 to
// height, y = 0 the north row. Column `width` repeats column width - 1 and row `height` repeats
// row height - 1; the corner (width, height) is 0.
struct ElevationGrid {
    int width = 0;
    int height = 0;
    std::vector<std::int16_t> values;

    bool empty() const { return width == 0; }
    std::int16_t at(int x, int y) const { return values[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)]; }
    std::int16_t& at(int x, int y) { return values[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)]; }
};

// The terrain and landclass bitmaps need a width that is a multiple of 4 and a height that is a
// multiple of 2. The status text that refuses any other size with the size to use instead, or
// nothing for a usable size.
std::optional<std::string> bitmapSizeError(int width, int height);

// Width and height of a bitmap file image from its 16-bit fields at bytes 18 and 22; nothing
// when the file is too short to hold them.
std::optional<std::pair<int, int>> bitmapFileSize(std::span<const std::uint8_t> bytes);

// The grid of a terrain bitmap file image: every pixel byte (from byte 1078, bottom row first)
// times `scale`, rounded, then averaged with its east and south neighbours. Either the grid or
// the status text that refuses the file.
struct ElevationBuild {
    std::optional<ElevationGrid> grid;
    std::string refusal;
};
ElevationBuild buildElevationGrid(std::span<const std::uint8_t> bitmap, double scale);

// The raw file: every row of the grid north to south, 16-bit little-endian.
std::string elevationRaw(const ElevationGrid& grid);

// The terrain INF's lines for a grid of width x height pixels.
std::vector<std::string> terrainInfLines(const TerrainJob& job, int width, int height);

// GENERATE TERRAIN: reads {directory}\{project}\terrain.bmp, writes terrain.inf (unless LC ONLY)
// and the raw file terrain, and keeps the grid in `grid`. A missing or refused bitmap, or a file
// that could not be written, leaves the grid and the files of the previous run as they were and
// answers false.
bool generateTerrain(const TerrainJob& job, ElevationGrid& grid, Reporter& reporter, const TerrainHooks& hooks);

// RESAMPLE: writes the terrain INF again for the grid (unless LC ONLY; not at all before a grid
// was generated), pauses, and runs {directory}\resample.exe on it. Answers false when the INF
// could not be written or the resampler failed or wrote no terrain.tmf.
bool resampleTerrain(const TerrainJob& job, const ElevationGrid& grid, ProcessRunner& runner, Reporter& reporter,
                     const TerrainHooks& hooks);

// PLOT TERRAIN: each grid point as a grey point at (10 x, 10 y) on black.
void plotTerrain(Canvas& canvas, const ElevationGrid& grid);

} // namespace varnock
