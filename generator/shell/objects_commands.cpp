/*
 * Connects the Objects panel to the object pass and to the airport program, and registers both as
 * batch operations. writeObjectsCommand checks FILE SPLIT, builds a tile read-in whose stages
 * include the object culling grid, runs writeObjectFiles over the store, and records the number of
 * .apt files in state.aptFiles. callAirportCommand later reads that count from the same state.
 * Both batch operations share one PosixProcessRunner.
 */
#include "generator/shell/objects_commands.h"

#include "generator/model/decimal_text.h"
#include "generator/model/native_path.h"
#include "generator/model/number_format.h"
#include "generator/model/reporter.h"
#include "generator/objects/call_airport.h"
#include "generator/objects/culling_grid.h"
#include "generator/objects/write_object_files.h"
#include "generator/shell/batch_operations.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/settings_paths.h"
#include "generator/writers/posix_process_runner.h"

#include <memory>

namespace varnock {

namespace {

// Only spaces are removed, from both ends. "  c:\\x " gives "c:\\x" and a box of spaces alone
// gives an empty string.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

ReadInStages readInStagesWithCulling(GeneratorState& state, bool autoCull) {
    ReadInStages stages = standardReadInStages(autoCull);
    // The grid is kept in state.objectCulling, which writeObjectFiles also receives. Its size
    // comes from the CULL BITMAP SIZE box, 0 when the box holds no number.
    addObjectCullingStage(stages, state.objectCulling, decimalOr0(state.settings.objects.cullBitmapSize));
    return stages;
}

ObjectPassSettings objectPassSettings(const ProjectSettings& settings, const ObjectsPanelBoxes& boxes) {
    const MainPanel& m = settings.main;
    const ObjectsPanel& o = settings.objects;
    ObjectPassSettings p;
    p.staticObjects = o.staticObjects;
    p.dynamicObjects = o.dynamicObjects;
    p.cull = o.cull;
    p.cullAmount = leadingInteger(o.cullAmount);
    p.densityBitmap = o.densityBitmap;
    p.visRange = boxes.visRange;
    p.objectPath = boxes.objectPath;
    p.sceneryBglPath = m.sceneryBglPath;
    p.dynamic.pathDensity = decimalOr0(o.density);
    p.dynamic.minimumLength = decimalOr0(o.minimumRoadLength);
    p.frame = bitmapFrame(m);
    p.output = trimmedProjectName(m.outputFile);
    p.workingFolder = nativePath(trimmed(m.workingFolder));
    // Example: working folder "c:\\varnock" and project "test" give
    // "c:\\varnock\\bitmaps\\test_obj.bmp", with the name passed through trimmedProjectName.
    p.densityBitmapFile =
        openablePath(m.workingFolder + "\\bitmaps\\" + trimmedProjectName(m.projectName) + "_obj.bmp");
    p.sceneryFolder = nativePath(trimmed(m.sceneryBglPath));
    return p;
}

ObjectPassResult writeObjectsCommand(GeneratorState& state, const ObjectsPanelBoxes& boxes,
                                     ProcessRunner& runner, Reporter& reporter) {
    ProjectSettings& s = state.settings;
    const int split = leadingInteger(s.objects.fileSplit);
    // The limit applies only with DYNAMIC OBJECTS. A split of 20, for example, is reported and a
    // default-constructed result is returned before anything is read or written.
    if (s.objects.dynamicObjects && split > kMaxFileSplit) {
        reporter.status(" FILE SPLIT " + formatNumberTrimmed(split) + " is too large - the largest is " +
                        formatNumberTrimmed(kMaxFileSplit) + ".");
        return {};
    }
    const ReadInParameters parameters = readInParameters(s);
    TileReadIn readIn{parameters, state.lineTypes, state.workspace,
                      readInStagesWithCulling(state, parameters.autoCull), *state.clock};
    const ObjectPassResult r =
        writeObjectFiles(state.store, state.lists.objectAssignments, objectPassSettings(s, boxes), split,
                         readIn, state.objectCulling, *state.random, runner, reporter);
    // The read-in box boxes are emptied only after the tiled write, with dynamic objects and a
    // split above 1.
    if (s.objects.dynamicObjects && split > 1)
        s.main.readInLeft = s.main.readInRight = s.main.readInTop = s.main.readInBottom = "";
    // The count is replaced after every pass, whether it succeeded or not.
    state.aptFiles = r.aptFiles;
    return r;
}

bool callAirportCommand(const GeneratorState& state, bool wait, ProcessRunner& runner, Reporter& reporter) {
    const MainPanel& m = state.settings.main;
    return callAirport(nativePath(trimmed(state.settings.objects.airportPath)),
                       nativePath(trimmed(m.workingFolder)), trimmedProjectName(m.outputFile),
                       std::max(state.aptFiles, 1), wait, runner, reporter);
}

void addObjectsOperations(std::map<std::string, BatchOperation>& operations) {
    // The shared pointer keeps the one runner alive for as long as either stored lambda is.
    auto runner = std::make_shared<PosixProcessRunner>();
    operations["write-objects"] = [runner](GeneratorState& state, Reporter& reporter) {
        // The batch has no panel, so VIS RANGE and the object path take ObjectsPanelBoxes'
        // defaults.
        return writeObjectsCommand(state, ObjectsPanelBoxes{}, *runner, reporter).succeeded;
    };
    operations["call-airport"] = [runner](GeneratorState& state, Reporter& reporter) {
        return callAirportCommand(state, true, *runner, reporter);
    };
}

} // namespace varnock
