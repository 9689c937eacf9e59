/*
 * Opens the terrain viewer from the working folder on the two compiled files named after the
 * output name. It opens maximised when FULL SCREEN is set, does not wait, and returns false with
 * the command on the status line when the viewer cannot start.
 */
#include "generator/writers/viewer_launch.h"

#include "generator/model/native_path.h"

#include <filesystem>

namespace varnock {

bool openViewer(const ViewerSettings& settings, ProcessRunner& runner, Reporter& reporter) {
    const std::string& w = settings.workingFolder;
    const std::string viewer = w + "\\tarnbrook.exe";
    const std::string lwm = w + "\\" + settings.outputName + "_lwm.bgl";
    const std::string vtp = w + "\\" + settings.outputName + "_vtp.bgl";
    // This is shown before starting, so it stays the last status when the viewer starts.
    reporter.status("  Tarnbrook - BGL terrain viewer");
    const ProcessResult started =
        runner.start({std::filesystem::absolute(nativePath(viewer)),
                      {nativePath(lwm).string(), nativePath(vtp).string()},
                      settings.fullScreen ? WindowState::Maximised : WindowState::Normal});
    if (!started.started()) {
        reporter.status("**** Tarnbrook could not be started (" + started.error + "): " + viewer + " " + lwm +
                        " " + vtp);
        return false;
    }
    return true;
}

} // namespace varnock
