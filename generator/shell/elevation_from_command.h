#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"

#include <string>

namespace varnock {

// The TERRAIN panel's terrain bitmap {terrain directory}\{project}\terrain.bmp made from an
// elevation model (`file`, a name without a drive letter lies in the working folder): resampled
// onto the terrain mesh bounds at the size of the terrain bitmap already there (the Main panel's
// IMAGE SIZE when there is none), heights in grey steps of the panel's SCALE. MAKE TERRAIN then
// builds the grid from it. False, leaving the earlier bitmap, when the model cannot be used or the
// bitmap not written.
bool elevationFromCommand(GeneratorState& state, Reporter& reporter, const std::string& file);

} // namespace varnock
