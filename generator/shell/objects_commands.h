#pragma once

#include "generator/objects/object_pass.h"
#include "generator/shell/generator_state.h"
#include "generator/tracing/read_in.h"

#include <map>
#include <string>

namespace varnock {

class ProcessRunner;
class Reporter;

// The Objects panel's boxes that the settings file does not keep; the batch uses their defaults.
struct ObjectsPanelBoxes {
    std::string visRange = "8";                  // VIS RANGE, kilometres
    std::string objectPath = "c:\\airport\\api"; // where Airport for Windows finds the library objects
};

// Read-in's stages as READ DATA runs them: the standard ones, and with CULL checked the object
// culling grid built over the points read.
ReadInStages readInStagesWithCulling(GeneratorState& state, bool autoCull);

// What the object pass reads from the panels.
ObjectPassSettings objectPassSettings(const ProjectSettings& settings, const ObjectsPanelBoxes& boxes);

// WRITE FILES: the object pass over the store, or with DYNAMIC OBJECTS and FILE SPLIT above 1 the
// tiled write, whose READ-IN BOX boxes are emptied afterwards. The number of .apt files is kept
// for CALL AIRPORT. Not succeeded when a file could not be written, compiled or copied.
ObjectPassResult writeObjectsCommand(GeneratorState& state, const ObjectsPanelBoxes& boxes,
                                     ProcessRunner& runner, Reporter& reporter);

// CALL AIRPORT on the .apt files of the last WRITE FILES (the first one at least). The window
// does not wait for the program; the batch waits and learns whether each file was accepted.
bool callAirportCommand(const GeneratorState& state, bool wait, ProcessRunner& runner, Reporter& reporter);

// The largest FILE SPLIT: each of its n x n tiles reads the bitmap in again.
inline constexpr int kMaxFileSplit = 16;

} // namespace varnock
