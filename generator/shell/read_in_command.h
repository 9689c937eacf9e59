#pragma once

#include "generator/model/clock.h"
#include "generator/model/random_source.h"
#include "generator/tracing/read_in.h"
#include "generator/model/reporter.h"
#include "generator/shell/batch_operations.h"
#include "generator/shell/generator_state.h"

namespace varnock {

// The read-in parameters as the panels hold them: reductions, search radii and check boxes of the
// Main panel, the store size of the Tools panel, the frame, the elevation-bitmap panel, the
// Objects panel's CULL box and the Editor's NO VTP colour. File names are built from the working
// folder and the project name the way the program shows them, and turned into paths of this
// machine.
ReadInParameters readInParameters(const ProjectSettings& settings);

// READ DATA: read-in on the state, then the bitmap's size written into the Main panel's IMAGE
// SIZE boxes. The workspace (pixel grid, current line type, junction list, elevation bitmap)
// lives as long as the state.
ReadInResult readData(GeneratorState& state, ReadInWorkspace& workspace, Reporter& reporter, Clock& clock,
                      RandomSource& random);

// FILL on the store of the last read-in. False when it stopped with the memory message.
bool fillData(GeneratorState& state, const ReadInWorkspace& workspace, Reporter& reporter);

} // namespace varnock
