#pragma once

#include "generator/model/reporter.h"
#include "generator/writers/process_runner.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace varnock {

// A rectangle of the earth as the panels give it: centre and size in decimal degrees.
struct GeoBounds {
    double centreLatitude = 0;
    double centreLongitude = 0;
    double sizeX = 0; // degrees of longitude
    double sizeY = 0; // degrees of latitude

    double north() const { return centreLatitude + sizeY / 2; }
    double south() const { return centreLatitude - sizeY / 2; }
    double west() const { return centreLongitude - sizeX / 2; }
    double east() const { return centreLongitude + sizeX / 2; }
};

// What the terrain steps read from the TERRAIN panel, already taken out of its boxes.
struct TerrainJob {
    std::string directory; // terrain working folder, as typed (Windows form)
    std::string project;   // the terrain project's sub-folder
    GeoBounds mesh;
    std::string lod = "10"; // written to the INF as typed
    double scale = 20;      // metres per grey step
    GeoBounds landclass;
    bool tmOnly = false;
    bool lcOnly = false;
    bool copyToFs = false;
    std::string sceneryBglPath;
    std::string outputFile;

    // {directory}\{project}\{name}, the two names trimmed of blanks, as the user reads it.
    std::string projectFile(const std::string& name) const;
    // {directory}\{name}: where the SDK programs and transparent.raw lie.
    std::string directoryFile(const std::string& name) const;
};

// The window's and the tests' part in a step: the map redraw (left empty by the batch and while
// MAKE SCENERY runs, which redraws once at its end) and the pause before the resampler starts.
struct TerrainHooks {
    std::function<void()> redraw;
    std::function<void(int milliseconds, Reporter&)> pause;
};

// Text of a whole text file of the generator: each line followed by CR LF.
std::string crlfText(const std::vector<std::string>& lines);

// Writes a generator file whole and safely; a failure is reported on the status line and in the
// diagnostics list, and answers false.
bool writeTerrainFile(const std::string& windowsName, const std::string& bytes, Reporter& reporter);

// The outside program `program` (a Windows name in the terrain directory) run with its argument
// list in a maximised window, waited for, and judged by the file it must write: the step succeeds
// only when the program ran cleanly and `output` was written by this run. An earlier output is
// kept aside meanwhile and put back when the run fails, so nothing is lost and nothing stale is
// taken for new. A failure is reported on the status line and in the diagnostics list.
bool runTerrainTool(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& output, ProcessRunner& runner, Reporter& reporter);

// Lists in the diagnostics list every input of a step that does not exist, so a step that runs
// after a failed one says it ran on missing input. Answers false when one was missing.
bool reportMissingInputs(const std::string& step, const std::vector<std::string>& inputs, Reporter& reporter);

std::string trimmedBlanks(const std::string& text);

} // namespace varnock
