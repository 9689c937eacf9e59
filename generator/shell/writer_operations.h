#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/batch_operations.h"
#include "generator/shell/generator_state.h"
#include "generator/writers/compile_install.h"
#include "generator/writers/lwm_writer.h"
#include "generator/writers/process_runner.h"
#include "generator/writers/run_fs.h"
#include "generator/writers/viewer_launch.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace varnock {

// The boxes each launch step reads, taken from the panels.
InstallSettings installSettings(const ProjectSettings& settings);
ViewerSettings viewerSettings(const ProjectSettings& settings);
RunFsSettings runFsSettings(const ProjectSettings& settings);

// What the window lends the writers: the map redraw (after the compiler and after read-in) and
// the dots that mark the cells written. The batch has no map and leaves both empty.
struct MapHooks {
    std::function<void()> redraw;
    std::function<void(const MapDot&)> drawDot;
};

// WRITE LWM or WRITE VTP: writes its source file with its own messages, runs `compileAndCopy`
// where its sequence has it, and answers false when the file was not written or the compile and
// copy failed.
using SourceWriter = std::function<bool(GeneratorState&, Reporter&, const MapHooks&,
                                        const std::function<bool()>& compileAndCopy)>;
struct SourceWriters {
    SourceWriter lwm;
    SourceWriter vtp;
    // AUTO RUN may make the VTP text on a second thread while WRITE LWM runs (the program's own
    // writers only: the VTP text is then made by them, not by `vtp`).
    bool vtpBesideLwm = false;
};

// The program's own LWM and VTP writers.
SourceWriters standardWriters();

// WRITE LWM or WRITE VTP with compile and copy when COMPILE is checked.
bool writeAndInstall(GeneratorState& state, SourceKind kind, const SourceWriters& writers,
                     ProcessRunner& runner, Reporter& reporter, const MapHooks& map = {});

// AUTO RUN on the state: READ DATA, redraw, WRITE LWM and WRITE VTP with their compile and copy.
bool autoRunCommand(GeneratorState& state, const SourceWriters& writers, ProcessRunner& runner,
                    Reporter& reporter, const MapHooks& map = {});

// The viewer button on the state's boxes.
bool openViewerCommand(const GeneratorState& state, ProcessRunner& runner, Reporter& reporter);

// RUN FS at a position: saves the default settings first, since the generator ends as soon as
// the simulator is started. A save that fails stops RUN FS with its own message, so that ending
// the generator cannot lose the settings.
RunFsOutcome runFsCommand(GeneratorState& state, double latitude, double longitude, ProcessRunner& runner,
                          Reporter& reporter);

// The TERRAIN panel's RUN FS position: its latitude box `Text14` and longitude box `Text15`.
std::pair<double, double> terrainRunFsPosition(const TerrainPanel& terrain);

// The OPs write-lwm, write-vtp and auto-run with the given writers; programs are spawned by the
// plain runner, since the batch has no window.
void addWriterOperations(std::map<std::string, BatchOperation>& operations, const SourceWriters& writers);

} // namespace varnock
