#include "generator/shell/writer_operations.h"

#include "generator/model/decimal_text.h"
#include "generator/shell/lwm_command.h"
#include "generator/shell/read_in_command.h"
#include "generator/shell/save_settings.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/vtp_command.h"
#include "generator/writers/auto_run.h"
#include "generator/writers/posix_process_runner.h"

#include <optional>
#include <thread>
#include <utility>
#include <vector>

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
        true,
    };
}

namespace {

// Messages kept in the order they came, to be shown later by the thread that owns the reporter.
class DeferredReporter : public Reporter {
public:
    void status(const std::string& text) override { add(&Reporter::status, text); }
    void diagnostic(const std::string& line) override { add(&Reporter::diagnostic, line); }
    void clearDiagnostics() override { add(nullptr, {}); }
    void print(const std::string& text) override { add(&Reporter::print, text); }
    void printContinued(const std::string& text) override { add(&Reporter::printContinued, text); }

    void replay(Reporter& to) const {
        for (const auto& [say, text] : messages_) {
            if (say)
                (to.*say)(text);
            else
                to.clearDiagnostics();
        }
    }

private:
    using Say = void (Reporter::*)(const std::string&);
    void add(Say say, const std::string& text) { messages_.emplace_back(say, text); }
    std::vector<std::pair<Say, std::string>> messages_;
};

// WRITE VTP's text made on a thread of its own while WRITE LWM runs, from a copy of the current
// line type. The LWM writer reads records into the current line type too, so the VTP text can
// be taken only when it never depended on the line type it started from; else WRITE VTP runs
// again in its turn. Until it is taken, the old VTP file stays as it was, and a draft not taken
// is removed with its temporary file.
class VtpAhead {
public:
    explicit VtpAhead(GeneratorState& state) : current_(state.workspace.current) {
        thread_ = std::thread([this, &state] {
            draft_ = draftVtp(state, current_, *state.clock, messages_);
            draft_.written = state.clock->secondsSinceMidnight();
        });
    }
    ~VtpAhead() { wait(); }
    VtpAhead(const VtpAhead&) = delete;
    VtpAhead& operator=(const VtpAhead&) = delete;

    // The draft with its messages shown and the line type WRITE VTP would have left, or nothing
    // when it cannot stand for WRITE VTP run now.
    VtpDraft* take(GeneratorState& state, Reporter& reporter) {
        wait();
        if (!draft_.file || draft_.source.usedStartingLineType)
            return nullptr;
        messages_.replay(reporter);
        // Reading records leaves the bridge flag alone: it stays the one WRITE LWM left.
        const bool noReduction = state.workspace.current.bridgeNoReduction;
        state.workspace.current = current_;
        state.workspace.current.bridgeNoReduction = noReduction;
        return &draft_;
    }

private:
    void wait() {
        if (thread_.joinable())
            thread_.join();
    }

    LineType current_;
    DeferredReporter messages_;
    VtpDraft draft_;
    std::thread thread_;
};

} // namespace

bool writeAndInstall(GeneratorState& state, SourceKind kind, const SourceWriters& writers,
                     ProcessRunner& runner, Reporter& reporter, const MapHooks& map) {
    const SourceWriter& write = kind == SourceKind::Lwm ? writers.lwm : writers.vtp;
    return write(state, reporter, map, [&] {
        return compileAndInstall(installSettings(state.settings), kind, runner, reporter, map.redraw);
    });
}

bool autoRunCommand(GeneratorState& state, const SourceWriters& writers, ProcessRunner& runner,
                    Reporter& reporter, const MapHooks& map) {
    // The two writers read the store, the line-type table and the settings, and write files of
    // their own: the VTP text is made beside WRITE LWM and its compiling. The system clock is
    // the only one that may be read from two threads.
    const bool ahead = writers.vtpBesideLwm && dynamic_cast<SystemClock*>(state.clock.get()) != nullptr;
    std::optional<VtpAhead> vtp;
    const AutoRunSteps steps{
        [&] { return readData(state, state.workspace, reporter, *state.clock, *state.random).succeeded(); },
        map.redraw,
        [&] {
            if (ahead)
                vtp.emplace(state);
            return writeAndInstall(state, SourceKind::Lwm, writers, runner, reporter, map);
        },
        [&] {
            VtpDraft* draft = vtp ? vtp->take(state, reporter) : nullptr;
            if (!draft)
                return writeAndInstall(state, SourceKind::Vtp, writers, runner, reporter, map);
            return finishVtp(state, *draft, reporter, {map.drawDot}) &&
                   compileAndInstall(installSettings(state.settings), SourceKind::Vtp, runner, reporter, map.redraw);
        },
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
