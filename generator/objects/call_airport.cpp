/*
 * Runs airport.exe once for each .apt file, in order: the main file first, then continuations 1,
 * 2, and so on. With wait set, it waits for each run to finish; otherwise it only starts each one.
 * It stops at the first missing file, at a program that could not be started, or, when waiting, at
 * a run that did not finish cleanly. Each of these is reported on the status line. It returns true
 * only when every file was handled.
 */
#include "generator/objects/call_airport.h"

#include "generator/model/reporter.h"
#include "generator/writers/process_runner.h"

#include <algorithm>

namespace varnock {

std::filesystem::path aptFile(const std::filesystem::path& workingFolder, const std::string& output, int n) {
    // n = 1 is the main file and n ≥ 2 is continuation n - 1, matching AptFiles' names: n = 3
    // gives {output}_apt_2.apt.
    return workingFolder / (n <= 1 ? output + "_apt.apt" : output + "_apt_" + std::to_string(n - 1) + ".apt");
}

bool callAirport(const std::filesystem::path& airportFolder, const std::filesystem::path& workingFolder,
                 const std::string& output, int aptFiles, bool wait, ProcessRunner& runner,
                 Reporter& reporter) {
    const std::filesystem::path program = std::filesystem::absolute(airportFolder / "airport.exe");
    // A count of zero or less still runs the main file once.
    for (int n = 1; n <= std::max(aptFiles, 1); ++n) {
        const std::filesystem::path file = aptFile(workingFolder, output, n);
        std::error_code error;
        // The error_code overload makes an unreadable path count as not found instead of throwing.
        if (!std::filesystem::is_regular_file(file, error)) {
            reporter.status("**** Airport file not found: " + file.string());
            return false;
        }
        const std::string commandLine = program.string() + " " + file.string();
        reporter.diagnostic(commandLine);
        const ProcessCommand command{program, {file.string()}, WindowState::Normal};
        // Without wait, only the start is checked; the exit status is never looked at.
        const ProcessResult result = wait ? runner.run(command, reporter) : runner.start(command);
        if (!result.started()) {
            reporter.status("**** airport.exe could not be started (" + result.error + "): " + commandLine);
            return false;
        }
        if (wait && !result.ranCleanly()) {
            // The message gives the exit code when the program exited, and the runner's error text
            // otherwise.
            reporter.status("**** airport.exe refused " + file.string() +
                            (result.status == ProcessResult::Status::Exited
                                 ? " (exit code " + std::to_string(result.exitCode) + ")"
                                 : " (" + result.error + ")"));
            return false;
        }
    }
    return true;
}

} // namespace varnock
