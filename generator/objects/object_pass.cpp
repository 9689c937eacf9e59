/*
 * Runs one object pass over the map point store. It first builds, from the settings, an optional
 * culling grid, density map, .apt writer and dynamic source. It then walks the store's runs in
 * order and hands each run's assignment text, picked by the run's colour index, to placeRun.
 * RunContext bundles the references that placeRun and densityFactor share with runObjectPass,
 * including the single StaticPlacement used for every run. The .apt files are finished before the
 * dynamic file is written and compiled. Any failure returns the result at once, with succeeded
 * still false and whatever counts were gathered so far.
 */
#include "generator/objects/object_pass.h"

#include "generator/model/map_point_store.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"
#include "generator/model/whole_file.h"
#include "generator/objects/apt_files.h"
#include "generator/objects/culling_grid.h"
#include "generator/objects/density_map.h"
#include "generator/objects/dynamic_compile.h"
#include "generator/objects/object_definition.h"
#include "generator/objects/store_runs.h"

#include <optional>

namespace varnock {

namespace {

// Joins column and row with an underscore: column 3, row 7 gives "3_7". Both the dynamic source
// name and the installed name use it, so each tile's pair of files share a suffix.
std::string tileName(const DynamicTile& tile) {
    return std::to_string(tile.column) + "_" + std::to_string(tile.row);
}

// The pass culls with a copy of read-in's grid: the cells its own objects take are forgotten
// with the pass, so writing the files again places the same objects.
std::optional<CullingGrid> passGrid(const ObjectPassSettings& settings, const ObjectCulling& culling,
                                    Reporter& reporter) {
    // With CULL unchecked, or AMOUNT at 0, culling is off without any diagnostic.
    if (!settings.cull || settings.cullAmount == 0)
        return std::nullopt;
    if (culling.grid)
        return culling.grid;
    // Only reached when culling was asked for but read-in left no grid. The message tells whether
    // the grid was too large or never built.
    reporter.diagnostic(
        culling.tooLarge ? "Culling grid too large for QUALITY: objects are not culled."
                         : "No culling grid: READ DATA with CULL checked builds it; objects are not culled.");
    return std::nullopt;
}

// Holds references to runObjectPass's locals, so a context must not outlive that call. The
// optional writers stay disengaged when their checkbox is off, and placeRun checks them before
// each definition.
struct RunContext {
    const MapPointStore& store;
    const ObjectPassSettings& settings;
    const std::optional<DensityMap>& density;
    std::optional<AptFiles>& apt;
    std::optional<DynamicSource>& dynamic;
    StaticPlacement placement;
    ObjectPassResult& result;
    Reporter& reporter;
};

// Without a density map the factor is 1. Otherwise the map is sampled at the run's first point, so
// one factor holds for the whole run.
double densityFactor(const RunContext& c, const StoreRun& run) {
    if (!c.density)
        return 1;
    const std::size_t s = static_cast<std::size_t>(run.start);
    return c.density->factor(c.settings.frame, c.store.longitude[s], c.store.latitude[s]);
}

// The run's assignment, definition by definition. False when an .apt file failed.
bool placeRun(RunContext& c, const StoreRun& run, std::string_view assignment) {
    for (const DefinitionFields& fields : splitAssignment(assignment)) {
        // A dynamic definition is dropped when DYNAMIC OBJECTS is off. It never falls through to
        // static placement.
        if (isDynamicName(fields.front())) {
            if (c.dynamic)
                c.dynamic->addAssignment(c.store, run, dynamicDefinition(fields), c.placement.random);
            continue;
        }
        // Static definitions are skipped when STATIC OBJECTS is off.
        if (!c.apt)
            continue;
        const StaticDefinition definition = staticDefinition(fields);
        c.reporter.diagnostic(placementLine(run.polygon, definition));
        // A failed placement stops the remaining definitions, and runObjectPass then abandons the
        // whole pass.
        if (!placeStaticObjects(c.placement, run, definition, densityFactor(c, run), *c.apt,
                                c.result.marks, c.reporter))
            return false;
    }
    return true;
}

bool writeDynamicFile(const ObjectPassSettings& settings, const DynamicTile& tile, DynamicSource& dynamic,
                      ObjectPassResult& result, ProcessRunner& runner, Reporter& reporter) {
    const std::filesystem::path source = dynamicSourceFile(settings, tile);
    // The counts go into the result before the write, so they are reported even when the file
    // cannot be written.
    result.dynamicObjects = dynamic.objects();
    result.pathNodes = dynamic.pathNodes();
    std::error_code ignored;
    // A directory that cannot be created is not reported here. It shows up as the failed write
    // just below.
    std::filesystem::create_directories(source.parent_path(), ignored);
    if (!writeWholeFile(source, dynamic.finish())) {
        reporter.status(" ************ Could not write " + source.string() + " ****************");
        return false;
    }
    reporter.status(" Square " + std::to_string(tile.column) + ", " + std::to_string(tile.row) + ":  " +
                    formatNumberTrimmed(result.dynamicObjects) + " dynamic objects," +
                    formatNumber(result.pathNodes) + " path nodes.");
    reporter.diagnostic(" dynamic objects," + formatNumber(result.dynamicObjects) + " " +
                        formatNumberTrimmed(result.pathNodes) + " path nodes.");
    // A tile without dynamic objects still gets its source written, but nothing is compiled or
    // installed, and the pass counts as successful.
    if (result.dynamicObjects == 0)
        return true;
    return compileDynamicSource(settings.workingFolder, source, dynamicInstalledFile(settings, tile), runner,
                                reporter);
}

} // namespace

std::filesystem::path dynamicSourceFile(const ObjectPassSettings& settings, const DynamicTile& tile) {
    // For example, {working folder}/dynamic_objects/created_path_0_0.asm for tile (0, 0).
    return settings.workingFolder / "dynamic_objects" / ("created_path_" + tileName(tile) + ".asm");
}

std::filesystem::path dynamicInstalledFile(const ObjectPassSettings& settings, const DynamicTile& tile) {
    // For output "demo" and tile (0, 0), this gives {scenery folder}/demo_dyn_path_0_0.bgl.
    return settings.sceneryFolder / (settings.output + "_dyn_path_" + tileName(tile) + ".bgl");
}

ObjectPassResult runObjectPass(const MapPointStore& store, std::span<const std::string> assignments,
                               const ObjectPassSettings& settings, const DynamicTile& tile,
                               const ObjectCulling& culling, RandomSource& random, ProcessRunner& runner,
                               Reporter& reporter) {
    ObjectPassResult result;
    reporter.status("Creating objects....");
    // Disengaged when culling is off or no grid exists. The pass then places objects without
    // culling.
    std::optional<CullingGrid> grid = passGrid(settings, culling, reporter);
    std::optional<DensityMap> density;
    if (settings.densityBitmap)
        density = DensityMap::load(settings.densityBitmapFile, settings.frame, reporter);
    std::optional<AptFiles> apt;
    // The .apt writer gets a header built from the frame's centre and the scenery BGL path, typed
    // as the user entered it.
    if (settings.staticObjects)
        apt.emplace(
            settings.workingFolder, settings.output,
            aptHeader(settings.frame.centreLatitude, settings.frame.centreLongitude, settings.sceneryBglPath),
            settings.visRange);
    std::optional<DynamicSource> dynamic;
    if (settings.dynamicObjects)
        dynamic.emplace(settings.frame, tile, settings.dynamic);

    // The placement points into the local grid, or gets null when there is none, so the grid must
    // stay alive through the run loop below.
    RunContext c{
        store,
        settings,
        density,
        apt,
        dynamic,
        {store, settings.frame, settings.objectPath, grid ? &*grid : nullptr, settings.cullAmount, random},
        result,
        reporter};
    const std::vector<StoreRun> runs = storeRuns(store);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const StoreRun& run = runs[r];
        if (dynamic)
            dynamic->beginRun(run);
        // A negative colour, or one past the end of the assignment table, gives the run an empty
        // assignment. The dynamic source still sees beginRun and endRun for it.
        const bool hasAssignment =
            run.colour >= 0 && static_cast<std::size_t>(run.colour) < assignments.size();
        if (!placeRun(c, run,
                      hasAssignment ? assignments[static_cast<std::size_t>(run.colour)] : std::string_view()))
            return result;
        if (dynamic)
            dynamic->endRun(r + 1 < runs.size());
        // Lets the reporter handle pending events between runs of a long pass.
        reporter.pumpEvents();
    }

    if (apt) {
        // When the .apt files cannot be finished, the static counts are left at zero and the
        // dynamic file is not written.
        if (!apt->finish(reporter))
            return result;
        result.staticObjects = apt->objects();
        result.aptFiles = apt->files();
    }
    if (dynamic && !writeDynamicFile(settings, tile, *dynamic, result, runner, reporter))
        return result;
    result.succeeded = true;
    return result;
}

} // namespace varnock
