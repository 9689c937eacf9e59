/*
 * Builds the landclass half of the scenery chain and runs the chain's later steps. texturesRaw and
 * landclassInfLines turn textures.bmp into the resampler's raw and INF inputs, makeTextures writes
 * them and runs resample.exe, mergeTmf and compileScenery turn the TMF files into a .bgl, and
 * makeScenery runs every step in order. The steps share no state in memory, only files in the
 * project folder, so each step reads the previous step's output back from disk. They talk to the
 * user only through the Reporter and to outside programs only through the ProcessRunner, and the
 * TerrainHooks carry an optional redraw and a pause. makeLandclassBitmaps stands apart: it fills
 * the preview texture folder and starts the image tool.
 */
#include "generator/terrain/landclass_scenery.h"

#include "generator/model/bmp_file.h"
#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/whole_file.h"
#include "generator/terrain/landclass.h"

#include <algorithm>

namespace varnock {

namespace {

// Byte offset where a landclass file's pixel bytes begin; texturesRaw reads class bytes from here,
// and encodeLandclass writes the cells from the same byte.
constexpr std::size_t kPixelOffset = 1078;

// Wraps text in double quotes, the form the INF's SourceDir, SourceFile, DestDir and
// DestBaseFileName values take here.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Copies a file whole and safely; a missing source or a failed write is reported.
bool copyTerrainFile(const std::string& from, const std::string& to, Reporter& reporter) {
    // The whole source is read into memory and handed to writeTerrainFile, which reports a failed
    // write itself, so only a missing source is reported here.
    const auto bytes = readWholeFile(nativePath(from));
    if (!bytes) {
        reporter.status("**** Copy failed, file not found: " + from);
        reporter.diagnostic("**** Copy failed, file not found: " + from);
        return false;
    }
    return writeTerrainFile(to, *bytes, reporter);
}

} // namespace

std::string texturesRaw(std::span<const std::uint8_t> bitmap, int width, int height) {
    const std::size_t w = std::size_t(width), pixels = w * std::size_t(height);
    // The pixel count is cut to what the span holds past the header, so a short file yields zeros
    // instead of a read past its end; a 1080-byte file of a 4 x 2 bitmap gives held = 2.
    const std::size_t held = bitmap.size() > kPixelOffset ? std::min(pixels, bitmap.size() - kPixelOffset) : 0;
    // The output has one more row and one more column than the bitmap and starts zero-filled, so
    // any byte not copied stays 0.
    std::string raw((w + 1) * std::size_t(height + 1), '\0');
    // Each output row takes w + 1 consecutive pixel bytes starting at pixel row r, running one
    // byte into the next row, and lands at output row height - r, turning bottom-first into
    // north-first. For 4 x 2 with rows 5 6 7 8 (bottom) and 1 2 3 4: r = 0 gives 5 6 7 8 1 in row
    // 2, r = 1 gives 1 2 3 4 0 in row 1, and r = 2 starts at byte 8 = held, so row 0 stays zero.
    for (int r = 0; r <= height; ++r) {
        const std::size_t from = std::size_t(r) * w;
        if (from >= held)
            continue;
        // n stops at held, so the last partial row copies only the bytes that exist.
        const std::size_t n = std::min(w + 1, held - from);
        std::copy_n(bitmap.begin() + std::ptrdiff_t(kPixelOffset + from), n,
                    raw.begin() + std::ptrdiff_t(std::size_t(height - r) * (w + 1)));
    }
    return raw;
}

// The INF describes two sources, the project's textures.raw placed at the bounds' north-west
// corner and the shared transparent.raw, and one destination. Cells per line and lines are width +
// 1 and height + 1 to match texturesRaw, and the cell size is the extent over that count: 1.1743 /
// 81 = 0.0144975 for width 80.
std::vector<std::string> landclassInfLines(const TerrainJob& job, int width, int height) {
    // Directory and project are trimmed of blanks before joining; the one quoted folder is both
    // Source1's SourceDir and the DestDir.
    const std::string folder = quoted(trimmedBlanks(job.directory) + "\\" + trimmedBlanks(job.project));
    const GeoBounds& b = job.landclass;
    const double north = b.north(), south = b.south(), east = b.east(), west = b.west();
    // The destination rounds outward to the 2.8125-degree latitude and 3.75-degree longitude grid,
    // then adds a degree. North 10.44325 / 2.8125 = 3.71 gives Int 3, so 2.8125 * 4 + 1 = 12.25;
    // south 9.55675 gives 3, so 8.4375 - 1 = 7.4375; east 40.58715 gives 10, so 42.25; west
    // 39.41285 gives 10, so 36.5.
    return {
        "[Source]",
        "Type = Multisource",
        "NumberOfSources = 2",
        "",
        "[Source1]",
        "Type=ClassU8",
        "SourceDir = " + folder,
        "SourceFile = " + quoted("textures.raw"),
        "Lon = " + formatNumber(west),
        "Lat = " + formatNumber(north),
        "NumOfCellsPerLine = " + formatNumber(width + 1),
        "NumOfLines = " + formatNumber(height + 1),
        "CellXdimensionDeg = " + formatNumber(b.sizeX / (width + 1)),
        "CellYdimensionDeg = " + formatNumber(b.sizeY / (height + 1)),
        "ScaleinMeters = 1.0",
        "",
        "[Source2]",
        "Type = ClassU8",
        "SourceDir = " + quoted(trimmedBlanks(job.directory)),
        "SourceFile = " + quoted("transparent.raw"),
        "Lon = -180.0000",
        "Lat = 90.000",
        "NumOfCellsPerLine= 100",
        "NumOfLines = 100",
        "CellXdimensionDeg = 3.636363636363636363636363636",
        "CellYdimensionDeg = 1.818181818181818181818181818",
        "",
        "[Destination]",
        "DestDir =" + folder,
        "DestBaseFileName = " + quoted("textures"),
        "UseSourceDimensions = 0",
        "NorthLat = " + formatNumber(2.8125 * (Int(north / 2.8125) + 1) + 1),
        "SouthLat = " + formatNumber(2.8125 * Int(south / 2.8125) - 1),
        "EastLong = " + formatNumber(3.75 * (Int(east / 3.75) + 1) + 1),
        "WestLong = " + formatNumber(3.75 * Int(west / 3.75) - 1),
        "",
    };
}

bool makeTextures(const TerrainJob& job, ProcessRunner& runner, Reporter& reporter, const TerrainHooks& hooks) {
    const std::string bitmapName = job.projectFile("textures.bmp");
    const std::vector<std::uint8_t> bitmap = readFileBytes(nativePath(bitmapName));
    // No size means no usable bitmap was read; the status and the diagnostic then both say the
    // file was not found, the diagnostic with its name.
    const auto size = bitmapFileSize(bitmap);
    if (!size) {
        reporter.status("File not found!");
        reporter.diagnostic("File not found! " + bitmapName);
        return false;
    }
    const auto [w, h] = *size;
    if (!writeTerrainFile(job.projectFile("textures.raw"), texturesRaw(bitmap, w, h), reporter))
        return false;
    const std::string inf = job.projectFile("textures.inf");
    // With TM ONLY the INF is not rewritten, but the resampler still runs on whatever textures.inf
    // exists; otherwise the INF's lines are also echoed to the diagnostics list.
    if (!job.tmOnly) {
        const std::vector<std::string> lines = landclassInfLines(job, w, h);
        reporter.diagnostic("**************** LANDCLASS INF FILE ***********************");
        for (const std::string& line : lines)
            reporter.diagnostic(line);
        if (!writeTerrainFile(inf, crlfText(lines), reporter))
            return false;
    }
    // Missing inputs are only reported and are not fatal; the resampler's own result decides the
    // answer.
    reportMissingInputs("Textures", {inf, job.directoryFile("transparent.raw")}, reporter);
    if (!runTerrainTool(job.directoryFile("resample.exe"), {inf}, job.projectFile("textures.tmf"), runner, reporter))
        return false;
    // The redraw hook may be empty; makeScenery passes none here.
    if (hooks.redraw)
        hooks.redraw();
    reporter.status("Textures generated.");
    return true;
}

bool mergeTmf(const TerrainJob& job, ProcessRunner& runner, Reporter& reporter, const TerrainHooks& hooks) {
    const std::string merged = job.projectFile("TerrainAndTextures.tmf");
    const std::string terrain = job.projectFile("terrain.tmf"), textures = job.projectFile("textures.tmf");
    bool ok = false;
    // TM ONLY is checked first, so with both flags set the terrain TMF is the one copied.
    if (job.tmOnly)
        ok = copyTerrainFile(terrain, merged, reporter);
    else if (job.lcOnly)
        ok = copyTerrainFile(textures, merged, reporter);
    else {
        reportMissingInputs("TMF merge", {terrain, textures}, reporter);
        // tmfmerge.exe gets the output first and then the two inputs, and the merged file is the
        // output runTerrainTool expects.
        ok = runTerrainTool(job.directoryFile("tmfmerge.exe"), {merged, terrain, textures}, merged, runner, reporter);
    }
    if (!ok)
        return false;
    if (hooks.redraw)
        hooks.redraw();
    reporter.status("TMF merge completed.");
    return true;
}

bool compileScenery(const TerrainJob& job, ProcessRunner& runner, Reporter& reporter, const TerrainHooks& hooks) {
    const std::string merged = job.projectFile("TerrainAndTextures.tmf");
    // The bgl takes the trimmed project name, so a project "proj " gives proj.bgl.
    const std::string bgl = job.projectFile(trimmedBlanks(job.project) + ".bgl");
    reportMissingInputs("Compile", {merged}, reporter);
    const bool compiled = runTerrainTool(job.directoryFile("tmf2bgl.exe"), {merged, bgl}, bgl, runner, reporter);
    // ok starts as the compile result; a failed copy turns it false and leaves no success status.
    bool ok = compiled;
    if (compiled && job.copyToFs) {
        ok = copyTerrainFile(bgl, trimmedBlanks(job.sceneryBglPath) + "\\" + trimmedBlanks(job.outputFile) + ".bgl",
                             reporter);
        if (ok)
            reporter.status("Scenery bgl file generated and copied to Flight Simulator.");
    } else if (compiled) {
        reporter.status("Scenery bgl file generated.");
    }
    // The map is redrawn whether compile and copy worked or not; makeScenery relies on this for
    // its single redraw.
    if (hooks.redraw)
        hooks.redraw();
    return ok;
}

bool makeScenery(const TerrainJob& job, ElevationGrid& grid, ProcessRunner& runner, Reporter& reporter,
                 const TerrainHooks& hooks) {
    // No redraw between the steps; the compile step redraws once at the end.
    TerrainHooks quiet{nullptr, hooks.pause};
    std::string firstFailure;
    auto step = [&](bool ok, const char* name) {
        // Only the first failing step's name is kept.
        if (!ok && firstFailure.empty())
            firstFailure = name;
    };
    // Each step's call is evaluated before step sees its result, so every step runs even after a
    // failure; the later ones then meet missing inputs and report them.
    step(generateTerrain(job, grid, reporter, quiet), "generate terrain");
    step(resampleTerrain(job, grid, runner, reporter, quiet), "resample");
    step(makeTextures(job, runner, reporter, quiet), "textures");
    step(mergeTmf(job, runner, reporter, quiet), "TMF merge");
    // Compile alone gets the caller's redraw.
    step(compileScenery(job, runner, reporter, TerrainHooks{hooks.redraw, hooks.pause}), "compile");
    if (firstFailure.empty())
        return true;
    // Written last, so the status line ends on the failure even after compile has set its own
    // status.
    const std::string message = "**** MAKE SCENERY failed at " + firstFailure + "; see the diagnostics list";
    reporter.status(message);
    reporter.diagnostic(message);
    return false;
}

bool makeLandclassBitmaps(const std::string& fsPath, const std::string& workingFolder, ProcessRunner& runner,
                          Reporter& reporter) {
    bool ok = true;
    // Every texture number from 0 to 300 is tried, and the status line shows the number as it
    // goes.
    for (int n = 0; n <= 300; ++n) {
        reporter.status(formatNumber(n));
        const std::string name = previewFileName(n);
        const auto bytes = readWholeFile(nativePath(trimmedBlanks(fsPath) + "\\scenery\\world\\texture\\" + name));
        // Missing and empty files are passed over without a message.
        if (!bytes || bytes->empty())
            continue;
        // The write comes before && ok so every file is still written after an earlier write
        // failed, while any failure keeps the answer false.
        ok = writeTerrainFile(std::string(kPreviewTextureFolder) + "\\" + name, *bytes, reporter) && ok;
    }
    const std::string program = trimmedBlanks(workingFolder) + "\\terrain\\textures\\generic1\\imagetool.exe";
    // The program path is made absolute, and the tool is pointed at the preview folder.
    ProcessCommand command{std::filesystem::absolute(nativePath(program)),
                           {"-nomip", "-bmp", "-nogui", "-batch", "c:\\Varnock\\terrain\\textures\\generic1"},
                           WindowState::Normal};
    // start does not wait for the tool to finish.
    const ProcessResult started = runner.start(command);
    // A failed start returns false at once; otherwise the answer reflects only the copies.
    if (!started.started()) {
        reporter.status("**** imagetool.exe could not be started (" + started.error + "): " + program);
        return false;
    }
    return ok;
}

} // namespace varnock
