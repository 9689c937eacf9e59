/*
 * Turns the TERRAIN panel's text boxes into the numbers a terrain job needs, copies the four
 * bounds between panels, and registers the terrain steps as batch operations. Every number box is
 * read through decimalOr0, so a box without a number becomes 0 and no step fails on it. The copy
 * functions move the strings unchanged, while elevationFromTerrain computes new strings through
 * formatNumber. Each registered lambda rebuilds the job from the state's settings at the moment it
 * runs, so a batch step that changes the settings earlier (copy-to-lc, read-ts) is seen by the
 * steps after it.
 */
#include "generator/shell/terrain_commands.h"

#include "generator/shell/elevation_from_command.h"

#include "generator/model/decimal_text.h"
#include "generator/model/number_format.h"
#include "generator/model/whole_file.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/settings_paths.h"
#include "generator/terrain/landclass_scenery.h"
#include "generator/terrain/terrascene.h"
#include "generator/writers/posix_process_runner.h"

#include <chrono>
#include <memory>
#include <thread>

namespace varnock {

namespace {

using P = TerrainPanel;

// The pause before the resampler starts, with the events pumped meanwhile.
void pauseWithEvents(int milliseconds, Reporter& reporter) {
    // The clock is checked only after a pump and a 10 ms sleep, so the pause can overrun its end
    // by about one sleep plus one pump. With zero or negative milliseconds the loop never runs and
    // nothing is pumped.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        reporter.pumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

// The four boxes hold a centre and whole sizes. For example, latitude 46.5, longitude 8, size X
// 1.5 and size Y 1 give north 46.5 + 1/2 = 47 and west 8 - 1.5/2 = 7.25, as the test checks.
GeoBounds meshBounds(const TerrainPanel& t) {
    return {decimalOr0(t.boxes[P::kMeshLatitude]), decimalOr0(t.boxes[P::kMeshLongitude]),
            decimalOr0(t.boxes[P::kMeshSizeX]), decimalOr0(t.boxes[P::kMeshSizeY])};
}

GeoBounds landclassBounds(const TerrainPanel& t) {
    return {decimalOr0(t.landclassLatitude), decimalOr0(t.landclassLongitude), decimalOr0(t.landclassSizeX),
            decimalOr0(t.landclassSizeY)};
}

LandclassBrush landclassBrush(const TerrainPanel& t) {
    return {t.drawLc, decimalOr0(t.lcType), decimalOr0(t.lcSize)};
}

// Folder, project, paths and the output file name are copied as typed; only the bounds and SCALE
// become numbers.
TerrainJob terrainJob(const ProjectSettings& s) {
    const TerrainPanel& t = s.terrain;
    TerrainJob job;
    job.directory = t.workingFolder;
    job.project = t.projectName;
    job.mesh = meshBounds(t);
    job.lod = t.lod;
    job.scale = decimalOr0(t.boxes[P::kScale]);
    job.landclass = landclassBounds(t);
    job.tmOnly = t.tmOnly;
    job.lcOnly = t.lcOnly;
    job.copyToFs = t.copyToFs;
    job.sceneryBglPath = t.sceneryBglPath;
    job.outputFile = t.boxes[P::kOutputFile];
    return job;
}

// The strings move as they stand, so the landclass boxes show exactly what the mesh boxes showed,
// blanks and all.
void copyMeshToLandclass(TerrainPanel& t) {
    t.landclassLatitude = t.boxes[P::kMeshLatitude];
    t.landclassLongitude = t.boxes[P::kMeshLongitude];
    t.landclassSizeX = t.boxes[P::kMeshSizeX];
    t.landclassSizeY = t.boxes[P::kMeshSizeY];
}

void copyLandclassToMesh(TerrainPanel& t) {
    t.boxes[P::kMeshLatitude] = t.landclassLatitude;
    t.boxes[P::kMeshLongitude] = t.landclassLongitude;
    t.boxes[P::kMeshSizeX] = t.landclassSizeX;
    t.boxes[P::kMeshSizeY] = t.landclassSizeY;
}

void copyLandclassToMain(const TerrainPanel& t, MainPanel& main) {
    main.centreLatitude = t.landclassLatitude;
    main.centreLongitude = t.landclassLongitude;
    main.sizeX = t.landclassSizeX;
    main.sizeY = t.landclassSizeY;
}

void copyToolsToMain(const ToolsPanel& tools, MainPanel& main) {
    main.centreLatitude = tools.centreLatitude;
    main.centreLongitude = tools.centreLongitude;
    main.sizeX = tools.sizeX;
    main.sizeY = tools.sizeY;
}

void elevationFromMain(const MainPanel& main, ElevationBitmapPanel& e) {
    e.centreLatitude = main.centreLatitude;
    e.centreLongitude = main.centreLongitude;
    e.sizeX = main.sizeX;
    e.sizeY = main.sizeY;
}

// Only this function computes its values, so its boxes are reformatted rather than copied.
void elevationFromTerrain(const TerrainPanel& t, ElevationBitmapPanel& e) {
    // The layout of the terrain INF: top latitude T, left longitude L, cells of a x b degrees,
    // m across and n down. The elevation bitmap is read-in's grey picture of the same area as the
    // terrain bitmap, so the mesh as one cell of its whole size (m = n = 1) gives its frame.
    const GeoBounds mesh = meshBounds(t);
    // For mesh centre 10, 40 and size 1.1743 x 0.8865, north is 10 + 0.8865/2 = 10.44325, and top
    // - b/2 gives back 10. The elevation centre therefore equals the mesh centre whenever m = n =
    // 1.
    const double top = mesh.north(), left = mesh.west(), a = mesh.sizeX, b = mesh.sizeY;
    const double m = 1, n = 1;
    e.centreLatitude = formatNumber(top - n * b / 2);
    e.centreLongitude = formatNumber(left + m * a / 2);
    e.sizeX = formatNumber(m * a);
    e.sizeY = formatNumber(n * b);
    // SCALE 20 becomes 20 x 255 = 5100, which formatNumber writes as " 5100".
    e.scale = formatNumber(decimalOr0(t.boxes[P::kScale]) * 255);
}

bool readTsTextCommand(ProjectSettings& settings, Reporter& reporter, const std::optional<std::string>& file) {
    // Blanks are trimmed from the folder and the project name, so " hills " looks for hills.txt.
    const std::string name = file ? *file
                                  : trimmedBlanks(settings.main.workingFolder) + "\\bitmaps\\" +
                                        trimmedProjectName(settings.main.projectName) + ".txt";
    // A missing or unreadable file is passed on as empty text, and the TerraScene reader decides
    // the failure and reports it.
    const std::string bytes = readWholeFile(openablePath(name)).value_or(std::string());
    const auto boxes = readTerraScene(bytes, settingsFileLines(bytes), reporter);
    if (!boxes)
        return false;
    // The four Main boxes are written only after a successful read, so a failed read leaves all of
    // them as they were.
    settings.main.centreLatitude = boxes->centreLatitude;
    settings.main.centreLongitude = boxes->centreLongitude;
    settings.main.sizeX = boxes->sizeX;
    settings.main.sizeY = boxes->sizeY;
    return true;
}

void addTerrainOperations(BatchOperations& operations) {
    // The three lambdas that start processes each copy this shared_ptr, so they share one runner
    // that lives as long as any of them.
    auto runner = std::make_shared<PosixProcessRunner>();
    const TerrainHooks hooks{nullptr, pauseWithEvents};
    auto& plain = operations.plain;
    // make-terrain gets no runner and empty hooks, so the pause between steps applies only to the
    // steps that start processes.
    plain["make-terrain"] = [](GeneratorState& state, Reporter& reporter) {
        return generateTerrain(terrainJob(state.settings), state.elevationGrid, reporter, {});
    };
    plain["resample"] = [runner, hooks](GeneratorState& state, Reporter& reporter) {
        return resampleTerrain(terrainJob(state.settings), state.elevationGrid, *runner, reporter, hooks);
    };
    plain["textures"] = [runner, hooks](GeneratorState& state, Reporter& reporter) {
        return makeTextures(terrainJob(state.settings), *runner, reporter, hooks);
    };
    plain["make-scenery"] = [runner, hooks](GeneratorState& state, Reporter& reporter) {
        return makeScenery(terrainJob(state.settings), state.elevationGrid, *runner, reporter, hooks);
    };
    // The landclass bounds have no line in the settings file; a batch takes them from the mesh
    // as the COPY TO LC button does.
    plain["copy-to-lc"] = [](GeneratorState& state, Reporter&) {
        copyMeshToLandclass(state.settings.terrain);
        return true;
    };
    // The file name comes from the batch argument. The test shows that read-ts without its
    // argument exits with 2 before this runs.
    operations.withArgument["read-ts"] = [](GeneratorState& state, Reporter& reporter, const std::string& file) {
        return readTsTextCommand(state.settings, reporter, file);
    };
    operations.withArgument["elevation-from"] = elevationFromCommand;
}

} // namespace varnock
