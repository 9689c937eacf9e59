#pragma once

#include "generator/model/reporter.h"
#include "generator/writers/process_runner.h"

#include <string>

namespace varnock {

// The boxes RUN FS reads, used as they stand.
struct RunFsSettings {
    std::string workingFolder;   // W, WORKING DIRECTORY
    std::string simulatorFolder; // F, FLIGHT SIMULATOR PATH
};

enum class RunFsOutcome {
    Started,      // the simulator runs; the generator ends now
    FileNotFound, // the flight template is missing or empty: "File not found!"
    FlightFileNotWritten,
    SettingsNotSaved, // RUN FS stopped before the flight: the settings could not be saved
    SimulatorNotStarted,
};

// RUN FS after the settings were saved: writes the flight file W "\VarnockA.flt" from the template
// W "\Varnock.flt" with the position at its end, then starts F "\fs9.exe" on it maximised. Every
// outcome but Started leaves its reason on the status line.
RunFsOutcome runFs(const RunFsSettings& settings, double latitude, double longitude, ProcessRunner& runner,
                   Reporter& reporter);

} // namespace varnock
