/*
 * Turns an 8-bit grey terrain bitmap into a grid of 16-bit heights, writes that grid as a raw
 * little-endian file with an INF that describes it, runs the resampler on the pair, and plots the
 * grid. generateTerrain reads the bitmap. It passes the bitmap to buildElevationGrid, which calls
 * bitmapFileSize and then bitmapSizeError. It then writes the INF through writeInf and the raw
 * file through elevationRaw. Only after both writes succeed does it hand the grid back to the
 * caller. resampleTerrain and plotTerrain take that same caller-held grid, so GENERATE TERRAIN
 * must run first; otherwise RESAMPLE reuses whatever INF is already on disk and the plot is empty.
 */
#include "generator/terrain/elevation_mesh.h"

#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/whole_file.h"

#include <algorithm>

namespace varnock {

namespace {

// Pixel bytes start at this offset. It is the same offset landclass.cpp uses after its 256-entry
// palette at byte 54 (54 + 4 × 256 = 1078).
constexpr std::size_t kPixelOffset = 1078;

// Heights live in 16 bits; a large SCALE must not wrap a mountain into a trench.
std::int16_t clampedHeight(double v) {
    // The clamp is done in double, before the cast, because converting an out-of-range double to
    // an integer type is undefined. For example, scale 300 × grey 255 = 76500 comes out as 32767.
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// GENERATE TERRAIN lists the INF in a cleared diagnostics list; RESAMPLE writes it again without
// listing it, so the list still holds what the steps before it reported.
enum class Listing { Listed, Unlisted };

// With LC ONLY set, nothing is listed or written and the call still counts as success. When
// listed, the diagnostics list ends up holding the heading plus the 18 INF lines, 19 entries in
// all. The file is written with CRLF line ends.
bool writeInf(const TerrainJob& job, int width, int height, Reporter& reporter, Listing listing) {
    if (job.lcOnly)
        return true;
    const std::vector<std::string> lines = terrainInfLines(job, width, height);
    if (listing == Listing::Listed) {
        reporter.clearDiagnostics();
        reporter.diagnostic("**************** TERRAIN MESH INF FILE ***********************");
        for (const std::string& line : lines)
            reporter.diagnostic(line);
    }
    return writeTerrainFile(job.projectFile("terrain.inf"), crlfText(lines), reporter);
}

} // namespace

// Each bad dimension is rounded up to the next allowed multiple, and a good one is suggested
// unchanged. For example, 1601 × 1199 gives 1604, 1200, and 1600 × 1201 gives 1600, 1202.
std::optional<std::string> bitmapSizeError(int width, int height) {
    if (width % 4 == 0 && height % 2 == 0)
        return std::nullopt;
    const int w = width % 4 == 0 ? width : (width / 4 + 1) * 4;
    const int h = height % 2 == 0 ? height : (height / 2 + 1) * 2;
    return " ********* Bitmap size error ********** - suggest resizing to " + formatNumber(w) + ", " +
           formatNumber(h);
}

// Each size is read little-endian from two bytes (byte 18 low, 19 high; 22 low, 23 high), so both
// values lie in 0..65535.
std::optional<std::pair<int, int>> bitmapFileSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 24)
        return std::nullopt;
    return std::pair{bytes[18] + 256 * bytes[19], bytes[22] + 256 * bytes[23]};
}

// Refusals are checked in order: too short for a header, then a size that is not a multiple, then
// zero or truncated pixel data. Only the first refusal found is reported.
ElevationBuild buildElevationGrid(std::span<const std::uint8_t> bitmap, double scale) {
    const auto size = bitmapFileSize(bitmap);
    if (!size)
        return {std::nullopt, "File not found!"};
    const auto [w, h] = *size;
    if (auto error = bitmapSizeError(w, h))
        return {std::nullopt, *error};
    // Nothing is read past the file: a short or empty picture is refused, not read as garbage.
    if (w == 0 || h == 0 || bitmap.size() < kPixelOffset + std::size_t(w) * std::size_t(h))
        return {std::nullopt, " ********* Terrain bitmap holds fewer pixels than its size says **********"};

    // The grid is one column and one row larger than the picture, and starts zeroed. The fill
    // loops below never write the corner (w, h), which is why it stays 0.
    ElevationGrid grid{w, h, std::vector<std::int16_t>(std::size_t(w + 1) * std::size_t(h + 1))};
    // A grey byte has only 256 values; rounding each product once is cheaper than per pixel.
    std::array<std::int16_t, 256> heightOf{};
    // Example: at scale 20, grey 255 maps to 5100 and grey 1 maps to 20.
    for (int g = 0; g < 256; ++g)
        heightOf[std::size_t(g)] = clampedHeight(R(scale * g));
    // File rows are stored bottom first, so grid row y reads file row h − 1 − y. This makes y = 0
    // the north row.
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = bitmap.data() + kPixelOffset + std::size_t(h - 1 - y) * std::size_t(w);
        for (int x = 0; x < w; ++x)
            grid.at(x, y) = heightOf[row[x]];
    }
    // In place: the east and south neighbours are read before their own turn comes.
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x)
            grid.at(x, y) = clampedHeight(R((grid.at(x, y) + grid.at(x + 1, y) + grid.at(x, y + 1)) / 3.0));
    // The repeat runs after averaging. Column w − 1 and row h − 1 were never averaged, so the
    // copies are the raw scaled values.
    for (int y = 0; y < h; ++y)
        grid.at(w, y) = grid.at(w - 1, y);
    for (int x = 0; x < w; ++x)
        grid.at(x, h) = grid.at(x, h - 1);
    return {std::move(grid), {}};
}

// The cast to uint16 keeps the two's-complement bits, so −1 is written as bytes FF FF. Because
// `values` is row-major, rows come out north to south, each width + 1 values long.
std::string elevationRaw(const ElevationGrid& grid) {
    std::string raw(grid.values.size() * 2, '\0');
    for (std::size_t k = 0; k < grid.values.size(); ++k) {
        const auto v = static_cast<std::uint16_t>(grid.values[k]);
        raw[2 * k] = static_cast<char>(v & 0xFF);
        raw[2 * k + 1] = static_cast<char>(v >> 8);
    }
    return raw;
}

// NumOfCellsPerLine counts the repeated column (width + 1), but the cell sizes divide the bounds
// by the pixel count. For example, 1600 pixels give 1601 cells. Blanks are trimmed from the
// directory and project before quoting.
std::vector<std::string> terrainInfLines(const TerrainJob& job, int width, int height) {
    const std::string folder = quoted(trimmedBlanks(job.directory) + "\\" + trimmedBlanks(job.project));
    const GeoBounds& m = job.mesh;
    return {
        "[Destination]",
        "LOD = " + job.lod,
        "DestDir =" + folder,
        "DestBaseFileName = " + quoted("terrain"),
        "UseSourceDimensions = 1",
        "",
        "[Source]",
        "Type = ElevS16LSB",
        "SourceDir = " + folder,
        "SourceFile = " + quoted("terrain"),
        "Lat = " + formatNumber(m.north()),
        "Lon = " + formatNumber(m.west()),
        "NumOfCellsPerLine = " + formatNumber(width + 1),
        "NumOfLines = " + formatNumber(height + 1),
        "CellXdimensionDeg = " + formatNumber(m.sizeX / width),
        "CellYdimensionDeg = " + formatNumber(m.sizeY / height),
        "ScaleinMeters = 1.0",
        "",
    };
}

// Ordering matters: the INF is written, then the raw file, and only then is `grid` replaced and
// the redraw hook called. Any earlier return leaves the caller's grid untouched.
bool generateTerrain(const TerrainJob& job, ElevationGrid& grid, Reporter& reporter, const TerrainHooks& hooks) {
    reporter.status(" Generating terrain....");
    const std::string bitmapName = job.projectFile("terrain.bmp");
    const auto bytes = readWholeFile(nativePath(bitmapName));
    if (!bytes || bytes->empty()) {
        reporter.status("File not found!");
        reporter.diagnostic("File not found! " + bitmapName);
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    ElevationBuild build = buildElevationGrid({data, bytes->size()}, job.scale);
    if (!build.grid) {
        reporter.status(build.refusal);
        return false;
    }
    reporter.status(" Averaging points....");
    if (!writeInf(job, build.grid->width, build.grid->height, reporter, Listing::Listed))
        return false;
    const std::string rawName = job.projectFile("terrain");
    reporter.status(" Creating file " + rawName + "....");
    if (!writeTerrainFile(rawName, elevationRaw(*build.grid), reporter))
        return false;
    // The grid is moved in only after the raw file is safely written, so a failed write never
    // leaves a grid that has no matching file.
    grid = std::move(*build.grid);
    if (hooks.redraw)
        hooks.redraw();
    reporter.status("Terrain file generated   (" + rawName + ")");
    return true;
}

// With no grid yet, a note is logged and the resampler still runs on whatever INF already exists.
// The diagnostics list is never cleared here.
bool resampleTerrain(const TerrainJob& job, const ElevationGrid& grid, ProcessRunner& runner, Reporter& reporter,
                     const TerrainHooks& hooks) {
    reporter.status("Resample....");
    const std::string inf = job.projectFile("terrain.inf");
    if (grid.empty())
        reporter.diagnostic("**** No terrain generated yet: " + inf + " not written again");
    else if (!writeInf(job, grid.width, grid.height, reporter, Listing::Unlisted))
        return false;
    if (hooks.pause)
        hooks.pause(500, reporter);
    // Missing inputs are reported but do not stop the run. The outcome is judged by runTerrainTool
    // and terrain.tmf.
    reportMissingInputs("Resample", {inf, job.projectFile("terrain")}, reporter);
    if (!runTerrainTool(job.directoryFile("resample.exe"), {inf}, job.projectFile("terrain.tmf"), runner, reporter))
        return false;
    if (hooks.redraw)
        hooks.redraw();
    reporter.status("Resample completed.");
    return true;
}

// Brightness is height ÷ 8, with negatives treated as 0 and the result held at 255 (1000 → 125,
// 2040 → 255). Only the width × height pixels are drawn, never the repeated column or row.
void plotTerrain(Canvas& canvas, const ElevationGrid& grid) {
    canvas.clear({0, 0, 0});
    std::vector<PackedColour> row(std::size_t(grid.width));
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const auto g = static_cast<std::uint8_t>(std::min(255.0, R(0.125 * std::max<int>(0, grid.at(x, y)))));
            row[std::size_t(x)] = pack({g, g, g});
        }
        canvas.pointRow(10.0 * y, 0, 10, row, 2);
    }
}

} // namespace varnock
