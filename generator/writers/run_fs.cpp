/*
 * Carries out RUN FS in three steps, each of which stops the rest when it fails: it reads the
 * template flight file from the working folder, writes VarnockA.flt with the position text added,
 * and starts the simulator on that file, maximised. Every failure puts its reason on the status
 * line and returns its own outcome.
 */
#include "generator/writers/run_fs.h"

#include "generator/model/native_path.h"
#include "generator/model/whole_file.h"
#include "generator/writers/flight_file.h"

#include <filesystem>

namespace varnock {

RunFsOutcome runFs(const RunFsSettings& settings, double latitude, double longitude, ProcessRunner& runner,
                   Reporter& reporter) {
    const std::string& w = settings.workingFolder;
    const std::string flightFile = w + "\\VarnockA.flt";
    // A missing template must not let an old flight file from an earlier run fly instead.
    const auto templateBytes = readWholeFile(nativePath(w + "\\Varnock.flt"));
    // An empty template counts the same as an unreadable one, so nothing is written and any
    // earlier VarnockA.flt stays as it was.
    if (!templateBytes || templateBytes->empty()) {
        reporter.status("File not found! " + describedPath(w + "\\Varnock.flt"));
        return RunFsOutcome::FileNotFound;
    }
    if (!writeWholeFile(nativePath(flightFile),
                        flightFileBytes(*templateBytes, flightPositionText(latitude, longitude)))) {
        reporter.status("**** Could not write the flight file " + flightFile);
        return RunFsOutcome::FlightFileNotWritten;
    }

    const std::string simulator = settings.simulatorFolder + "\\fs9.exe";
    const std::string argument = w + "\\varnockA.flt";
    // The program path is made absolute before the command is started, and the command is not
    // waited on.
    const ProcessResult started = runner.start({std::filesystem::absolute(nativePath(simulator)),
                                                {nativePath(argument).string()},
                                                WindowState::Maximised});
    if (!started.started()) {
        reporter.status("**** Flight Simulator could not be started (" + started.error + "): " + simulator +
                        " " + argument);
        return RunFsOutcome::SimulatorNotStarted;
    }
    return RunFsOutcome::Started;
}

} // namespace varnock
