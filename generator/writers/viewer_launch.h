#pragma once

#include "generator/model/reporter.h"
#include "generator/writers/process_runner.h"

#include <string>

namespace varnock {

// The boxes opening the viewer reads, used as they stand.
struct ViewerSettings {
    std::string workingFolder; // W
    std::string outputName;    // O
    bool fullScreen = false;   // FULL SCREEN
};

// The viewer button: starts W "\tarnbrook.exe" with W "\" O "_lwm.bgl" and W "\" O "_vtp.bgl",
// maximised with FULL SCREEN, and does not wait for it. The compiler writes "_LWM.bgl" and
// "_VTP.bgl"; the names are matched ignoring letter case before they are passed on, since the
// viewer runs on a system that does not. False, with the reason on the status line, when the
// viewer could not be started.
bool openViewer(const ViewerSettings& settings, ProcessRunner& runner, Reporter& reporter);

} // namespace varnock
