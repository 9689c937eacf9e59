#include "generator/shell/writer_operations.h"

#include "generator/model/decimal_text.h"
#include "generator/shell/lwm_command.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/vtp_command.h"
#include "generator/writers/auto_run.h"
#include "generator/writers/posix_process_runner.h"

namespace varnock {

InstallSettings installSettings(const ProjectSettings& s) {
    return {s.main.workingFolder, s.main.outputFile, s.main.sceneryBglPath, s.mainWindow.compile,
            s.mainWindow.toFs};
}

ViewerSettings viewerSettings(const ProjectSettings& s) {
    return {s.main.workingFolder, s.main.outputFile, s.mainWindow.fullScreen};
}

RunFsSettings runFsSettings(const ProjectSettings& s) {
    return {s.main.workingFolder, s.main.flightSimulatorPath};
}

SourceWriters standardWriters() {
    return {
        [](GeneratorState& state, Reporter& reporter, const MapHooks& map,
           const std::function<bool()>& compile) {
            return writeLwmCommand(state, reporter, {map.drawDot, compile});
        },
        [](GeneratorState& state, Reporter& reporter, const MapHooks& map,
           const std::function<bool()>& compile) {
            return writeVtpCommand(state, reporter, {map.drawDot}) && compile();
        },
    };
}

bool writeAndInstall(GeneratorState& state, SourceKind kind, const SourceWriters& writers,
                     ProcessRunner& runner, Reporter& reporter, const MapHooks& map) {
    const SourceWriter& write = kind == SourceKind::Lwm ? writers.lwm : writers.vtp;
    return write(state, reporter, map, [&] {
        return compileAndInstall(installSettings(state.settings), kind, runner, reporter, map.redraw);
    });
}

bool autoRunCommand(GeneratorState& state, const SourceWriters& writers, ProcessRunner& runner,
                    Reporter& reporter, const MapHooks& map) {
    const AutoRunSteps steps{
        [&] { return readData(state, state.workspace, reporter, *state.clock, *state.random).succeeded(); },
        map.redraw,
        [&] { return writeAndInstall(state, SourceKind::Lwm, writers, runner, reporter, map); },
        [&] { return writeAndInstall(state, SourceKind::Vtp, writers, runner, reporter, map); },
    };
    return autoRun(steps, *state.clock, reporter);
}

bool openViewerCommand(const GeneratorState& state, ProcessRunner& runner, Reporter& reporter) {
    return openViewer(viewerSettings(state.settings), runner, reporter);
}

RunFsOutcome runFsCommand(GeneratorState& state, double latitude, double longitude, ProcessRunner& runner,
                          Reporter& reporter) {
    if (!saveSettings(state.settings, state.lineTypes, state.lists, SettingsSource::Default, reporter))
        return RunFsOutcome::SettingsNotSaved;
    return runFs(runFsSettings(state.settings), latitude, longitude, runner, reporter);
}

std::pair<double, double> terrainRunFsPosition(const TerrainPanel& terrain) {
    return {decimalOr0(terrain.boxes[4]), decimalOr0(terrain.boxes[5])};
}

void addWriterOperations(std::map<std::string, BatchOperation>& operations) {
    addWriterOperations(operations, standardWriters());
}

void addWriterOperations(std::map<std::string, BatchOperation>& operations, const SourceWriters& writers) {
    auto runner = std::make_shared<PosixProcessRunner>();
    operations["write-lwm"] = [writers, runner](GeneratorState& state, Reporter& reporter) {
        return writeAndInstall(state, SourceKind::Lwm, writers, *runner, reporter);
    };
    operations["write-vtp"] = [writers, runner](GeneratorState& state, Reporter& reporter) {
        return writeAndInstall(state, SourceKind::Vtp, writers, *runner, reporter);
    };
    operations["auto-run"] = [writers, runner](GeneratorState& state, Reporter& reporter) {
        return autoRunCommand(state, writers, *runner, reporter);
    };
}

} // namespace varnock
