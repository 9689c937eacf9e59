#pragma once

#include "generator/model/reporter.h"
#include "generator/shell/generator_state.h"
#include "generator/writers/lwm_writer.h"

#include <functional>
#include <string>

namespace varnock {

// The source file WRITE LWM writes, as the user knows it: the working folder, "\", the trimmed
// output base name and "_LWM.asm" (the same name the compiler is given).
std::string lwmSourceName(const ProjectSettings& settings);

// What WRITE LWM hands to the parts of the program around it.
struct LwmCommandHooks {
    // The map, which marks every LOD13 cell written; the batch has none.
    std::function<void(const MapDot&)> drawDot;
    // COMPILE and TO FS, run once the file is written and before the culling report; false when
    // they failed (they have said why), which ends WRITE LWM there.
    std::function<bool()> compileAndCopy;
};

// WRITE LWM on the state: the selected LOD8 cells written from the store into the LWM source
// file, its timing and warnings on the status line and the culling count in the diagnostics.
// False when the file could not be written (the status line says so and the previous file is
// left as it was) or the compile and copy failed; a cull error or too many points are warnings.
bool writeLwmCommand(GeneratorState& state, Reporter& reporter, const LwmCommandHooks& hooks = {});

} // namespace varnock
