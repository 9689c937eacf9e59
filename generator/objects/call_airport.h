#pragma once

#include <filesystem>
#include <string>

namespace varnock {

class ProcessRunner;
class Reporter;

// The .apt files of the last object pass, in the order CALL AIRPORT hands them on:
// {output}_apt.apt, then {output}_apt_1.apt ... {output}_apt_{k - 1}.apt.
std::filesystem::path aptFile(const std::filesystem::path& workingFolder, const std::string& output, int n);

// CALL AIRPORT: starts {airport folder}/airport.exe on each of the `aptFiles` files (at least
// the first), each in a normal window, with the file as its one argument. The window does not
// wait for Airport for Windows; the batch passes `wait` and learns whether each file was
// accepted. Each command line goes to the diagnostics list. False, with the reason on the status
// line, when a file is missing, airport.exe cannot be started, or (waiting) it refuses a file.
bool callAirport(const std::filesystem::path& airportFolder, const std::filesystem::path& workingFolder,
                 const std::string& output, int aptFiles, bool wait, ProcessRunner& runner,
                 Reporter& reporter);

} // namespace varnock
