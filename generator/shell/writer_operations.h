#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/batch_operations.h"
#include "generator/shell/generator_state.h"
#include "generator/writers/compile_install.h"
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

// WRITE LWM and WRITE VTP without their compile and copy: each writes its source file and shows
// its own messages, answering false when the file was not written.
using SourceWriter = std::function<bool(GeneratorState&, Reporter&)>;
struct SourceWriters {
    SourceWriter lwm;
    SourceWriter vtp;
};

// Called where the map is redrawn (after the compiler and after read-in); the batch has no map.
using RedrawMap = std::function<void()>;

// WRITE LWM or WRITE VTP: the writer, then compile and copy when COMPILE is checked. False when
// the file was not written or the compiler or the copy failed.
bool writeAndInstall(GeneratorState& state, SourceKind kind, const SourceWriters& writers,
                     ProcessRunner& runner, Reporter& reporter, const RedrawMap& redrawMap = {});

// AUTO RUN on the state: READ DATA, redraw, WRITE LWM and WRITE VTP with their compile and copy.
bool autoRunCommand(GeneratorState& state, const SourceWriters& writers, ProcessRunner& runner,
                    Reporter& reporter, const RedrawMap& redrawMap = {});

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
